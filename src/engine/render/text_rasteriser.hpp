// Turns display text into a picture: one font, a fill and an outline, alignment, wrapping into a box,
// shrinking until the text fits the box, and small pictures inline (<sprite name=coin>) sized to the line.
// Main thread only: the font library keeps per-font state.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/render/image.hpp"

namespace eng {

enum class TextAlign { Left, Centre, Right };
enum class TextFit { Overflow, Shrink };

struct TextStyle {
  float size = 64;  // font size in pixels
  Color fill{1, 1, 1, 1};
  float outlineWidth = 0;  // pixels at `size`; it shrinks with the text
  Color outline{0, 0, 0, 1};
  TextAlign align = TextAlign::Centre;
  float lineSpacing = 1;  // times the font's own line distance
};

struct TextBox {
  float width = 0;                // pixels; lines wrap at spaces to stay within it. 0: break only at newlines
  float height = 0;               // pixels; 0: no limit
  TextFit fit = TextFit::Shrink;  // shrink the font until the text lies within width and height
  // Pixels per unit of the text's own size: text drawn scaled (a banner growing in) breaks its lines where it
  // breaks them at style.size / breakScale in a box breakScale times narrower, so that they stay put.
  float breakScale = 1;
};

// The picture for an inline sprite's name, or null when there is none (an error).
using SpriteLookup = std::function<const Image*(std::string_view name)>;

struct TextImage {
  Image image;     // the block's pixels, outline included, transparent around the glyphs
  Vec2 size;       // the laid-out block in pixels, outline included; the image is this rounded up
  float fontSize;  // the size used, after any shrinking
  int lines;
};

class TextRasteriser {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

  // Throws RenderError naming the file when the font cannot be opened.
  explicit TextRasteriser(const std::string& fontPath = kDefaultFont);
  ~TextRasteriser();
  TextRasteriser(const TextRasteriser&) = delete;
  TextRasteriser& operator=(const TextRasteriser&) = delete;

  // Throws RenderError for a malformed sprite tag or a sprite the lookup does not know.
  TextImage Rasterise(std::string_view text, const TextStyle& style, const TextBox& box = {},
                      const SpriteLookup& sprites = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
