// A picture on the UI: drawn over its rectangle (or the largest part of it with the picture's aspect), as a
// nine-slice panel, or filled part way (a loading bar, a clock-hand reveal). No picture draws a plain
// rectangle in the colour. Animators may move "fillAmount" and the colour.
#pragma once
#include <string>

#include "engine/ui/image_mesh.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

class UiImage : public UiGraphic {
 public:
  std::string picture;  // empty: a plain rectangle in `color`
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  // Sliced: borders in picture pixels, and how many canvas units one picture pixel is.
  Borders borders;
  float unitsPerPixel = 1;
  bool fillCentre = true;
  // Filled.
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool clockwise = true;

  void Draw(UiDrawContext& ctx) const override;
  // The picture's own size, in canvas units.
  std::optional<Vec2> PreferredSize(const UiMetrics& metrics) const override;

  std::string_view AnimatableName() const override { return "Image"; }
  void ListAnimatable(std::vector<AnimatableProperty>& out) override;

 private:
  Vec2 PictureSizeOrThrow(const UiMetrics& metrics) const;
};

}  // namespace eng
