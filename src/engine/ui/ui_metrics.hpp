// What the UI needs to know of pictures and text without drawing them: a picture's own size, and the size
// a text block takes at a font size. The app answers from the renderer's picture cache and text rasteriser;
// tests answer with simple stand-ins. Sizes are in canvas units, with a font size also in canvas units.
#pragma once
#include <optional>
#include <string_view>

#include "engine/math/vec.hpp"

namespace eng {

struct TextQuery {
  std::string_view text;  // may hold inline sprites: <sprite name=coin>
  float fontSize = 48;
  float wrapWidth = 0;  // 0: break only at newlines
  float lineSpacing = 1;
  float outlineWidth = 0;
};

class UiMetrics {
 public:
  virtual ~UiMetrics() = default;
  // nullopt when there is no picture of that name.
  virtual std::optional<Vec2> PictureSize(std::string_view picture) const = 0;
  virtual Vec2 MeasureText(const TextQuery& query) const = 0;
};

}  // namespace eng
