// Display text on the UI: a string (with inline sprites, <sprite name=coin>), its size, fill and outline
// colours, alignment in its rectangle, wrapping, and auto-size: the largest size between a floor and a
// ceiling at which it stays inside the rectangle, so a long translation never spills over a button.
#pragma once
#include <string>

#include "engine/ui/ui_graphic.hpp"

namespace eng {

class UiText : public UiGraphic {
 public:
  std::string text;
  float fontSize = 48;
  float outlineWidth = 0;
  Color outline{0.169f, 0.129f, 0.208f, 1};  // the ink colour
  HorizontalAlign horizontal = HorizontalAlign::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;
  bool autoSize = false;
  float minSize = 18;
  float maxSize = 72;

  // The size it is drawn at in a box of that size: `fontSize`, or the auto-size choice.
  float ResolvedFontSize(const UiMetrics& metrics, Vec2 box) const;
  void Draw(UiDrawContext& ctx) const override;
  // Its unwrapped size at its (largest) font size.
  std::optional<Vec2> PreferredSize(const UiMetrics& metrics) const override;

  std::string_view AnimatableName() const override { return "Text"; }

 private:
  struct Fitted {
    std::string text;
    Vec2 box;
    float minSize = 0, maxSize = 0, lineSpacing = 0, outlineWidth = 0;
    bool wrap = false;
    float size = 0;
  };
  mutable std::optional<Fitted>
      fitted_;  // the last auto-size choice, reused while nothing it depends on changes
};

}  // namespace eng
