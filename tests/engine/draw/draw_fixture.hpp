// A world that can draw: sorting layers, an off-screen target, a picture library over the test pictures, and
// a camera showing the design screen (10.8 x 19.2 units around the origin).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/draw/scene_renderer.hpp"
#include "engine/draw/sorting_layers.hpp"
#include "engine/render/display.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"

namespace eng::testing {

inline std::string DrawData() { return std::string(GT_SOURCE_DIR) + "/tests/engine/draw/data"; }

inline std::string Describe(Rgba8 c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
         std::to_string(c.a);
}

class DrawWorld {
 public:
  // `size` is the target in pixels; art is rasterised to fit its height. Pictures come from `pictureRoot`.
  explicit DrawWorld(PixelSize size = {108, 192}, const std::string& pictureRoot = DrawData())
      : display_(Display::OffScreen(size)),
        renderer_(display_),
        pictures_(pictureRoot, queue_, &renderer_, float(size.height) / 1920.f),
        scene_(world_, renderer_) {
    world_.Provide(&layers_);
    world_.Provide(&pictures_);
    world_.CreateScene("Test");
    Object& cam = world_.CreateObject("Camera");
    camera_ = &cam.Add<Camera>();
    camera_->orthographicSize = 9.6f;
    camera_->background = {0, 0, 0, 1};
  }

  World& world() { return world_; }
  Renderer& renderer() { return renderer_; }
  PictureLibrary& pictures() { return pictures_; }
  SceneRenderer& scene() { return scene_; }
  Camera& camera() { return *camera_; }

  // Builds an object tree from YAML text named `file` in messages.
  Object& Build(const std::string& yaml, const std::string& file = "test.yaml") {
    auto tmpl = std::make_shared<ObjectTemplate>(ReadYamlText(yaml, file), file);
    return BuildFromTemplate(world_, tmpl, {});
  }

  // Finishes the pictures, draws a frame and reads it back.
  Image Shot() {
    pictures_.Finish();
    scene_.Draw();
    return renderer_.ReadPixels();
  }

  // The pixel at a world point.
  static Rgba8 At(const Image& shot, Vec2 world) {
    const float ppu = float(shot.height()) / 19.2f;
    return shot.At(int(float(shot.width()) * 0.5f + world.x * ppu),
                   int(float(shot.height()) * 0.5f - world.y * ppu));
  }

 private:
  World world_;
  SortingLayers layers_{{"Default", "Background", "SceneNext", "SceneCurrent", "Foreground", "Effects"},
                        "layers"};
  Display display_;
  Renderer renderer_;
  RasterQueue queue_{2};
  PictureLibrary pictures_;
  SceneRenderer scene_;
  Camera* camera_ = nullptr;
};

}  // namespace eng::testing
