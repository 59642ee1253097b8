// The UI's pictures from SVG files under the asset root, rasterised at the screen's scale the first time they
// are drawn and again after the scale changes, so panels stay sharp at every window size.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/svg_document.hpp"
#include "engine/ui/ui_painter.hpp"

namespace eng {

class SvgUiPictures : public UiPictureSource {
 public:
  SvgUiPictures(std::filesystem::path root, float scale) : root_(std::move(root)), scale_(scale) {}

  // Pictures drawn from now on are rasterised at the new scale.
  void SetScale(float scale);
  float Scale() const { return scale_; }
  // Rasterises ahead of time, so the first frame that shows a picture does not wait for it.
  void Prepare(const std::string& picture) { Picture(picture); }

  std::optional<Vec2> DesignSize(std::string_view picture) const override;
  const Image* Picture(std::string_view picture) override;

 private:
  const SvgDocument* Document(std::string_view picture) const;

  std::filesystem::path root_;
  float scale_;
  mutable std::map<std::string, std::unique_ptr<SvgDocument>, std::less<>> documents_;
  std::map<std::string, Image, std::less<>> images_;
};

}  // namespace eng
