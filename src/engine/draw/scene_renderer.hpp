// Draws one frame of the world: for each enabled camera in order of depth, clears to its background (when it
// clears), has every live renderer add its quads, sorts them and draws them; then the screen-space pass (the
// UI) draws over the whole target. The game calls it every frame; tools only when they want a picture.
// Presenting the frame is the caller's.
#pragma once
#include <functional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {

class Camera;
class Renderer;
class World;

class SceneRenderer {
 public:
  using ScreenPass = std::function<void(Renderer& renderer, PixelSize target)>;

  // Both must outlive the scene renderer.
  SceneRenderer(World& world, Renderer& renderer);

  void SetScreenPass(ScreenPass pass) { screenPass_ = std::move(pass); }
  void Draw();

  struct FrameStats {
    int cameras = 0;
    std::size_t quads = 0;  // before masks split them
    std::size_t items = 0;  // drawn
  };
  const FrameStats& LastFrame() const { return stats_; }

 private:
  World& world_;
  Renderer& renderer_;
  DrawList list_;
  std::vector<Camera*> cameras_;
  std::vector<Rect> masks_;
  ScreenPass screenPass_;
  FrameStats stats_;
};

}  // namespace eng
