// One frame's drawing, gathered in any order and drawn back to front: by sorting layer, then order within
// the layer, then the order of adding. Cleared each frame; its storage is kept, so a steady frame allocates
// nothing.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/clip.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class Renderer;

struct DrawOrder {
  int layer = 0;  // sorting layer index: higher layers are drawn over lower ones
  int order = 0;  // order within the layer, likewise
};

enum class DrawKind : std::uint8_t { Quad, Fill };

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  DrawOrder sort;
  std::uint32_t sequence = 0;  // set by the list: the n-th item added this frame
  TextureId texture;           // for a quad
  Affine quad;                 // for a quad: unit square to target pixels (see Renderer::DrawQuad)
  Rect rect;                   // for a fill, in target pixels
  Color tint;                  // a quad's tint, or a fill's colour
  Clip clip;
};

class DrawList {
 public:
  explicit DrawList(std::size_t expectedItems = 512);

  void Clear();
  void AddQuad(DrawOrder sort, TextureId texture, const Affine& quad, Color tint = {}, const Clip& clip = {});
  void AddFill(DrawOrder sort, Rect rect, Color colour, const Clip& clip = {});

  // Back to front; ties in layer and order keep the order of adding.
  void Sort();
  // Sorts, then draws every item.
  void Submit(Renderer& renderer);

  std::span<const DrawItem> items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace eng
