// Puts the UI's draw commands on screen with the renderer: pictures as textures (whole quads where they can
// be, textured triangles for fills and slices), text through the text rasteriser, cached while it stays the
// same. Also answers the UI's questions about pictures and text sizes from the same sources, so what is
// measured is what is drawn. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_draw.hpp"
#include "engine/ui/ui_metrics.hpp"

namespace eng {

class TextRasteriser;

// Where the UI's pictures come from (the game's picture cache, a test's few pictures).
class UiPictureSource {
 public:
  virtual ~UiPictureSource() = default;
  // The picture's size as authored, in design pixels (= canvas units); nullopt when there is no such picture.
  virtual std::optional<Vec2> DesignSize(std::string_view picture) const = 0;
  // The picture rasterised for drawing (at any resolution), or nullptr when there is none.
  virtual const Image* Picture(std::string_view picture) = 0;
};

// Text sizes measured with the rasteriser (at one pixel per canvas unit) and picture sizes from the source.
class RasterUiMetrics : public UiMetrics {
 public:
  RasterUiMetrics(TextRasteriser& text, UiPictureSource& pictures) : text_(text), pictures_(pictures) {}
  std::optional<Vec2> PictureSize(std::string_view picture) const override {
    return pictures_.DesignSize(picture);
  }
  Vec2 MeasureText(const TextQuery& query) const override;

 private:
  TextRasteriser& text_;
  UiPictureSource& pictures_;
  mutable std::unordered_map<std::string, Vec2> measured_;
};

class UiPainter {
 public:
  UiPainter(Renderer& renderer, TextRasteriser& text, UiPictureSource& pictures);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Draws the commands in order over whatever is on the target. Text pictures not drawn for a few frames are
  // let go afterwards.
  void Paint(std::span<const UiDrawCommand> commands);
  // Lets go of every picture texture, so that pictures are taken anew from the source (after a resize).
  void ForgetPictures() { pictureTextures_.clear(); }

 private:
  struct TextPicture {
    Texture texture;
    Vec2 size;  // pixels
    std::int64_t lastFrame = 0;
  };
  TextureId PictureTexture(const std::string& picture);
  const TextPicture& Text(const UiDrawCommand& c);
  void DrawText(const UiDrawCommand& c);

  Renderer& renderer_;
  TextRasteriser& text_;
  UiPictureSource& pictures_;
  std::unordered_map<std::string, Texture> pictureTextures_;
  std::unordered_map<std::string, TextPicture> textPictures_;
  std::vector<TexturedVertex> vertices_;
  std::int64_t frame_ = 0;
};

}  // namespace eng
