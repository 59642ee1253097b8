/*
 * Lays posed frames out as a grid and paints them into one image. A first pass over the rows joins
 * the frames' bounds to fix a single scale and cell size, and a second adds up the image height,
 * since the off-screen display needs its size before anything is drawn. The last pass paints
 * titles, cells, figures and captions. Pictures are loaded on first use, then turned into textures
 * at one fixed scale; both steps are cached by key.
 */
#include "model_sheet.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/display.hpp"
#include "engine/render/render_error.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_rasteriser.hpp"

namespace rigview {

const eng::SvgDocument& PictureBank::Get(std::string_view key) {
  auto it = documents_.find(key);
  if (it == documents_.end()) {
    // The cache is keyed by the name as asked for, so "hat" and "hat.svg" read the same file but
    // take an entry each.
    const std::string file =
        std::string(key).ends_with(".svg") ? std::string(key) : std::string(key) + ".svg";
    const std::string path = (root_ / file).string();
    it = documents_.emplace(std::string(key), eng::SvgDocument::Load(path)).first;
  }
  return it->second;
}

eng::TextureId TextureBank::Get(std::string_view key) {
  auto it = textures_.find(key);
  // Rasterised once at the bank's scale, so a bank serves one drawing scale; another scale needs
  // another bank.
  if (it == textures_.end())
    it = textures_.emplace(std::string(key), renderer_.CreateTexture(pictures_.Get(key).Rasterise(scale_)))
             .first;
  return it->second.id();
}

void DrawPose(eng::Renderer& renderer, PictureBank& pictures, TextureBank& textures, const PosedFrame& frame,
              const eng::Affine& toTarget, const eng::Clip& clip) {
  for (const eng::SkeletonDrawItem& item : frame.items) {
    const eng::Vec2 size = pictures.Size(item.image);
    // Read right to left: the unit square grows to the picture's size in design pixels, the item's
    // transform takes that into the world, and `toTarget` takes the world to pixels. Changing the
    // order would scale the placement too.
    const eng::Affine quad = toTarget * item.transform * eng::Affine{size.x, 0, 0, size.y, 0, 0};
    renderer.DrawQuad(textures.Get(item.image), quad, item.tint, clip);
  }
}

namespace {

constexpr eng::Color kPaper{0.93f, 0.94f, 0.96f, 1};
constexpr eng::Color kCell{0.98f, 0.97f, 0.95f, 1};
constexpr eng::Color kNightCell{0.176f, 0.208f, 0.380f, 1};
constexpr eng::Color kCream{1.0f, 0.957f, 0.863f, 1};
constexpr eng::Color kGround{0.55f, 0.45f, 0.38f, 1};
constexpr eng::Color kBox{0.12f, 0.71f, 0.66f, 0.9f};
constexpr eng::Color kInk{0.17f, 0.13f, 0.21f, 1};
constexpr eng::Color kEvent{0.94f, 0.28f, 0.44f, 1};
constexpr int kTitleHeight = 34;
constexpr int kCaptionHeight = 44;
constexpr int kPad = 10;

struct Text {
  eng::Texture texture;
  eng::Vec2 size;
};

Text MakeText(eng::Renderer& renderer, eng::TextRasteriser& fonts, const std::string& text, float size,
              eng::Color colour, float width, int lines = 1) {
  eng::TextStyle style;
  style.size = size;
  style.fill = colour;
  style.align = eng::TextAlign::Left;
  // The box height follows from the font size: a title of size 20 gets 27 pixels, which, drawn 6
  // down, ends at 33 of its 34-pixel strip. Longer text is shrunk to fit.
  eng::TextImage image =
      fonts.Rasterise(text, style, eng::TextBox{width, size * 1.35f * float(lines), eng::TextFit::Shrink});
  return {renderer.CreateTexture(image.image), {float(image.image.width()), float(image.image.height())}};
}

// The right and bottom edges are pulled in by a pixel so that the outline stays inside the box.
void Outline(eng::Renderer& r, eng::Rect box, eng::Color colour) {
  r.FillRect({box.x, box.y, box.w, 1}, colour);
  r.FillRect({box.x, box.y + box.h - 1, box.w, 1}, colour);
  r.FillRect({box.x, box.y, 1, box.h}, colour);
  r.FillRect({box.x + box.w - 1, box.y, 1, box.h}, colour);
}

}  // namespace

eng::Image RenderSheet(const std::vector<SheetRow>& rows, const SheetLayout& layout, PictureBank& pictures) {
  // One scale and one placement of the ground for the whole sheet, from the union of every frame's bounds.
  Bounds all;
  size_t widest = 1;
  for (const SheetRow& row : rows) {
    widest = std::max(widest, row.frames.size());
    for (const SheetFrame& f : row.frames) all.Add(f.pose.bounds);
  }
  if (all.empty) all.Add(eng::Vec2{0, 0});
  if (!layout.cropped) all.Add(eng::Vec2{0, 0});  // the origin (the figure's feet) always shows
  // No more columns than the longest row fills, so short sheets aren't padded with blank cells,
  // and at least one, since the count is divided by below.
  const int columns = std::max(1, std::min(layout.columns, int(widest)));
  const float drawHeight = float(layout.cellHeight - kCaptionHeight - 2 * kPad);
  // World units to sheet pixels.
  const float unitPixels =
      layout.scale > 0 ? layout.scale * 100.f : drawHeight / std::max(all.Height(), 0.01f);
  // With a fixed scale the cell grows to suit the figures instead of the figures shrinking to suit
  // the cell.
  const int cellHeight = layout.scale > 0
                             ? int(std::ceil(all.Height() * unitPixels)) + kCaptionHeight + 2 * kPad
                             : layout.cellHeight;
  const int cellWidth = std::max(160, int(std::ceil(all.Width() * unitPixels)) + 2 * kPad);

  int height = kPad;
  for (const SheetRow& row : rows) {
    // Rounds up: 7 frames in 3 columns take (7 + 2) / 3 = 3 lines. A row without frames still
    // takes one. The drawing loop must advance by this same sum, or rows would run past the
    // image's end.
    const int lines = std::max(1, int((row.frames.size() + size_t(columns) - 1) / size_t(columns)));
    height += kTitleHeight + lines * (cellHeight + kPad);
  }
  const int width = columns * (cellWidth + kPad) + kPad;

  eng::Display display = eng::Display::OffScreen({width, height});
  eng::Renderer renderer(display, eng::VSync::Off);
  eng::TextRasteriser fonts;
  // Back from world units to design pixels, so pictures are rasterised at the size the sheet shows
  // them.
  TextureBank textures(renderer, pictures, unitPixels / 100.f);
  renderer.Clear(kPaper);
  const bool dark = layout.backdrop == Backdrop::Dark;
  const eng::Color cell = dark ? kNightCell : kCell;
  const eng::Color cellInk = dark ? kCream : kInk;

  float y = kPad;
  for (const SheetRow& row : rows) {
    Text title = MakeText(renderer, fonts, row.title, 20, kInk, float(width - 2 * kPad));
    renderer.DrawQuad(title.texture.id(), eng::Affine{title.size.x, 0, 0, title.size.y, float(kPad), y + 6});
    y += kTitleHeight;
    for (size_t i = 0; i < row.frames.size(); ++i) {
      const SheetFrame& frame = row.frames[i];
      const float cx = float(kPad + int(i % size_t(columns)) * (cellWidth + kPad));
      const float cy = y + float(int(i / size_t(columns)) * (cellHeight + kPad));
      renderer.FillRect({cx, cy, float(cellWidth), float(cellHeight)}, cell);
      // World (y up) to sheet pixels: the union's top-left lands at the cell's padded corner.
      const eng::Affine toSheet{
          unitPixels, 0, 0, -unitPixels, cx + kPad - all.left * unitPixels, cy + kPad + all.top * unitPixels};
      if (layout.cropped) {
        // a close-up: the rest of the figure stays out of the neighbouring cells and the caption
        DrawPose(renderer, pictures, textures, frame.pose, toSheet,
                 eng::Clip{.inside = eng::Rect{cx, cy, float(cellWidth), float(cellHeight - kCaptionHeight)}});
      } else {
        // As every cell shares one scale and one joint box, the ground line falls at the same
        // height in each, and poses can be compared across cells. It is painted before the figure
        // so that the feet cover it.
        const eng::Vec2 origin = toSheet.Apply({0, 0});
        renderer.FillRect({cx, origin.y, float(cellWidth), 2}, kGround);
        // the figure's origin on the ground line, a guide in the box colour under the figure
        renderer.FillRect({origin.x - 4, origin.y - 1, 9, 4}, kBox);
        DrawPose(renderer, pictures, textures, frame.pose, toSheet);
      }
      if (!frame.pose.bounds.empty && !layout.cropped) {
        // The y axis flips on the way to the sheet, so the box's top edge gives the smaller y and
        // the height below comes out positive.
        const eng::Vec2 a = toSheet.Apply({frame.pose.bounds.left, frame.pose.bounds.top});
        const eng::Vec2 b = toSheet.Apply({frame.pose.bounds.right, frame.pose.bounds.bottom});
        Outline(renderer, {a.x, a.y, b.x - a.x, b.y - a.y}, kBox);
      }
      const bool hasEvents = !frame.pose.events.empty();
      // Captions of frames with events take the event colour. Two lines are allowed for, as a
      // caption may hold a time and, under it, the event names.
      Text caption = MakeText(renderer, fonts, frame.caption, 15, hasEvents ? kEvent : cellInk,
                              float(cellWidth - 2 * kPad), 2);
      renderer.DrawQuad(caption.texture.id(), eng::Affine{caption.size.x, 0, 0, caption.size.y, cx + kPad,
                                                          cy + float(cellHeight - kCaptionHeight) + 4});
    }
    const int lines = std::max(1, int((row.frames.size() + size_t(columns) - 1) / size_t(columns)));
    y += float(lines * (cellHeight + kPad));
  }
  return renderer.ReadPixels();
}

}  // namespace rigview
