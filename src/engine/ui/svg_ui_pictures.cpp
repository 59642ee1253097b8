/*
 * Looks pictures up through two caches: parsed documents, kept as long as this object lives, and
 * images rasterised from them at the current scale.
 */
#include "engine/ui/svg_ui_pictures.hpp"

#include "engine/assets/content_error.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

void SvgUiPictures::SetScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Pointers returned earlier by Picture end here. The parsed documents stay, as they do not
  // depend on the scale.
  images_.clear();
}

const SvgDocument* SvgUiPictures::Document(std::string_view picture) const {
  if (auto it = documents_.find(picture); it != documents_.end()) return it->second.get();
  const auto path = root_ / std::string(picture);
  // A missing file is not remembered, so it is found once it appears.
  if (!std::filesystem::exists(path)) return nullptr;
  try {
    auto doc = std::make_unique<SvgDocument>(SvgDocument::Load(path.string()));
    return documents_.emplace(std::string(picture), std::move(doc)).first->second.get();
  } catch (const RenderError& e) {
    throw ContentError(std::string(picture), e.line(), std::string(picture), e.what());
  }
}

std::optional<Vec2> SvgUiPictures::DesignSize(std::string_view picture) const {
  const SvgDocument* doc = Document(picture);
  if (!doc) return std::nullopt;
  return doc->size();
}

const Image* SvgUiPictures::Picture(std::string_view picture) {
  if (auto it = images_.find(picture); it != images_.end()) return &it->second;
  const SvgDocument* doc = Document(picture);
  if (!doc) return nullptr;
  return &images_.emplace(std::string(picture), doc->Rasterise(scale_)).first->second;
}

}  // namespace eng
