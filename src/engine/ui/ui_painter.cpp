/*
 * Draws the UI's command list through the renderer and measures text with the same rasteriser.
 * Paint goes through the commands in order: pictures become quads or triangles, solids become
 * untextured triangles, and text is rasterised once to a texture and drawn as a quad. Picture
 * textures are kept by name until ForgetPictures, while text textures are kept by a key of what
 * shapes their pixels and dropped when they go undrawn. The frame counter that Paint advances is
 * what dates them.
 */
#include "engine/ui/ui_painter.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/content_error.hpp"
#include "engine/render/clip.hpp"
#include "engine/render/text_rasteriser.hpp"

namespace eng {

namespace {

// Counted in calls to Paint, not in time.
constexpr std::int64_t kKeepTextFrames = 30;

TextAlign ToAlign(HorizontalAlign a) {
  switch (a) {
    case HorizontalAlign::Left:
      return TextAlign::Left;
    case HorizontalAlign::Right:
      return TextAlign::Right;
    case HorizontalAlign::Centre:
      break;
  }
  return TextAlign::Centre;
}

SpriteLookup Sprites(UiPictureSource& pictures) {
  return [&pictures](std::string_view name) { return pictures.Picture(name); };
}

// A quad's Affine is exact when its two axes stay at right angles (no shear); only then may a quad be used.
bool Upright(const Affine& m) {
  // The x axis is (a, b) and the y axis (c, d), so this tests their dot product against a
  // tolerance that grows with the scale. A plain rotation gives 0 and passes. With a = 100, b = 0,
  // c = 50, d = 100 the product is 5000 against about 0.2, so the shear is caught.
  return std::abs(m.a * m.c + m.b * m.d) < 1e-3f * (std::abs(m.a) + std::abs(m.d) + 1);
}

}  // namespace

Vec2 RasterUiMetrics::MeasureText(const TextQuery& q) const {
  // The key holds all five fields of the query, so a change to any of them measures anew.
  const std::string key = fmt::format("{:.2f}|{:.2f}|{:.2f}|{:.2f}|{}", q.fontSize, q.wrapWidth,
                                      q.lineSpacing, q.outlineWidth, q.text);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  TextStyle style;
  style.size = q.fontSize;
  style.outlineWidth = q.outlineWidth;
  style.lineSpacing = q.lineSpacing;
  const TextImage t = text_.Rasterise(q.text, style, {q.wrapWidth, 0, TextFit::Overflow}, Sprites(pictures_));
  return measured_[key] = t.size;
}

UiPainter::UiPainter(Renderer& renderer, TextRasteriser& text, UiPictureSource& pictures)
    : renderer_(renderer), text_(text), pictures_(pictures) {}

UiPainter::~UiPainter() = default;

TextureId UiPainter::PictureTexture(const std::string& picture) {
  if (auto it = pictureTextures_.find(picture); it != pictureTextures_.end()) return it->second.id();
  // A missing picture throws before anything is stored, so a later call asks the source again.
  const Image* image = pictures_.Picture(picture);
  if (!image)
    throw ContentError("", 0, picture,
                       fmt::format("the UI draws a picture '{}' that does not exist", picture));
  return pictureTextures_.emplace(picture, renderer_.CreateTexture(*image)).first->second.id();
}

const UiPainter::TextPicture& UiPainter::Text(const UiDrawCommand& c) {
  const float scale = c.pixelScale;
  const UiTextLook& l = c.look;
  const Vec2 box = c.boxSize * scale;
  // Two things are left out of the key because they are applied when drawing: the tint's alpha and
  // the vertical alignment. Fading a text or moving it therefore reuses its texture. Font size
  // appears both scaled and unscaled, as the line breaks depend on the unscaled one.
  const std::string key = fmt::format(
      "{:.1f}|{:.0f}|{:.0f}|{:.2f}|{:.3f},{:.3f},{:.3f}|{:.3f},{:.3f},{:.3f},{:.3f}|{}|{}|{:.2f}|{:.2f}|{:.0f}|{}",
      l.fontSize * scale, box.x, box.y, l.outlineWidth * scale, c.tint.r, c.tint.g, c.tint.b, l.outline.r,
      l.outline.g, l.outline.b, l.outline.a, int(l.horizontal), l.wrap, l.lineSpacing, l.fontSize, c.boxSize.x,
      c.text);
  auto it = textPictures_.find(key);
  if (it == textPictures_.end()) {
    TextStyle style;
    style.size = l.fontSize * scale;
    style.fill = {c.tint.r, c.tint.g, c.tint.b, 1};  // the command's alpha fades the whole block when drawn
    style.outlineWidth = l.outlineWidth * scale;
    style.outline = l.outline;
    style.align = ToAlign(l.horizontal);
    style.lineSpacing = l.lineSpacing;
    // The UI chose a size that fits; shrinking here only guards against the last fraction of a pixel. The
    // lines break as they were measured, at one pixel per canvas unit, whatever the scale it is drawn at.
    TextImage t = text_.Rasterise(c.text, style, {l.wrap ? box.x : 0, box.y, TextFit::Shrink, scale},
                                  Sprites(pictures_));
    TextPicture p;
    // A text with no pixels is cached with an empty texture, which DrawText skips, so it is not
    // rasterised every frame.
    if (!t.image.empty()) p.texture = renderer_.CreateTexture(t.image);
    p.size = {float(t.image.width()), float(t.image.height())};
    it = textPictures_.emplace(key, std::move(p)).first;
  }
  it->second.lastFrame = frame_;
  return it->second;
}

void UiPainter::DrawText(const UiDrawCommand& c) {
  // Text scaled down below a pixel (a banner growing in from nothing) has nothing to show yet.
  const Vec2 box = c.boxSize * c.pixelScale;
  // At 48 units and a scale of 0.02 the text would be 0.96 pixels high and is skipped. The box
  // test also protects the divisions by box.x and box.y below.
  if (box.x <= 0 || box.y <= 0 || c.look.fontSize * c.pixelScale < 1) return;
  const TextPicture& t = Text(c);
  if (t.texture.empty()) return;
  // hx and vy are the share of the spare room placed before the text. In a box 200 pixels wide, a
  // right-aligned picture of 120 starts at (200 - 120) * 1 / 200 = 0.4 and spans 0.6 of the unit
  // square.
  const float hx = c.look.horizontal == HorizontalAlign::Left    ? 0.f
                   : c.look.horizontal == HorizontalAlign::Right ? 1.f
                                                                 : 0.5f;
  const float vy = c.look.vertical == VerticalAlign::Top      ? 0.f
                   : c.look.vertical == VerticalAlign::Bottom ? 1.f
                                                              : 0.5f;
  // The text's picture within the box's unit square.
  const Affine inBox{t.size.x / box.x,
                     0,
                     0,
                     t.size.y / box.y,
                     (box.x - t.size.x) * hx / box.x,
                     (box.y - t.size.y) * vy / box.y};
  // The fill and outline colours are already in the texture, so the quad is tinted white and
  // carries just the alpha.
  renderer_.DrawQuad(t.texture.id(), c.box * inBox, {1, 1, 1, c.tint.a}, Clip{c.clip, std::nullopt});
}

void UiPainter::Paint(std::span<const UiDrawCommand> commands) {
  // Advanced before any drawing, so that Text stamps what it uses with the current frame.
  ++frame_;
  for (const UiDrawCommand& c : commands) {
    const Clip clip{c.clip, std::nullopt};
    switch (c.kind) {
      case UiDrawKind::Picture: {
        const TextureId id = PictureTexture(c.picture);
        if (c.wholePicture && Upright(c.box)) {
          renderer_.DrawQuad(id, c.box, c.tint, clip);
          break;
        }
        vertices_.clear();
        for (const UiVertex& v : c.triangles) vertices_.push_back({v.position, v.uv});
        renderer_.DrawTriangles(id, vertices_, c.tint, clip);
        break;
      }
      case UiDrawKind::Solid:
        vertices_.clear();
        for (const UiVertex& v : c.triangles) vertices_.push_back({v.position, v.uv});
        renderer_.DrawTriangles({}, vertices_, c.tint, clip);
        break;
      case UiDrawKind::Text:
        DrawText(c);
        break;
    }
  }
  // Done after the loop, so no text picture is dropped while it is in use. One last drawn in frame
  // 100 survives frame 130 (difference 30) and goes in frame 131.
  std::erase_if(textPictures_,
                [this](const auto& e) { return frame_ - e.second.lastFrame > kKeepTextFrames; });
}

}  // namespace eng
