// What the UI draws, in the order it is to be drawn: pictures as textured triangles, solid shapes, and text
// blocks for the text rasteriser, each with its tint (alpha of the canvas groups above included) and the clip
// of the masks above. Positions are screen pixels, y down. The app turns these into the renderer's draw list.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace eng {

class Object;

enum class UiDrawKind {
  Picture,  // `picture` over `triangles`
  Solid,    // `triangles` in the tint alone
  Text,     // `text` laid out in `box`
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct UiVertex {
  Vec2 position;  // screen pixels
  Vec2 uv;        // 0..1 across the picture, (0, 0) at its top left
};

struct UiTextLook {
  float fontSize = 48;  // canvas units: multiply by `pixelScale` for pixels
  float outlineWidth = 0;
  Color outline{0, 0, 0, 1};
  HorizontalAlign horizontal = HorizontalAlign::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = true;
};

struct UiDrawCommand {
  UiDrawKind kind = UiDrawKind::Solid;
  int canvasOrder = 0;
  std::string picture;
  std::vector<UiVertex> triangles;  // three vertices a triangle
  // The unit square (0, 0 top left) onto the element's box in screen pixels: a picture's whole rectangle
  // (`wholePicture` says the triangles cover exactly that), or a text block's box.
  Affine box;
  bool wholePicture = false;
  std::string text;
  UiTextLook look;
  Vec2 boxSize;              // canvas units
  float pixelScale = 1;      // screen pixels per unit of the element's own space
  Color tint;                // a text's fill colour; a picture's multiplier
  std::optional<Rect> clip;  // screen pixels
  const Object* source = nullptr;
};

}  // namespace eng
