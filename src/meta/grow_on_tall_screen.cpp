#include "meta/grow_on_tall_screen.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
const bool registered = eng::RegisterComponent<GrowOnTallScreen>("GrowOnTallScreen", [](auto& t) {
  t.Field("referenceHeight", &GrowOnTallScreen::referenceHeight);
  t.Field("contentWidth", &GrowOnTallScreen::contentWidth);
  t.Field("growMax", &GrowOnTallScreen::growMax);
});
}  // namespace

float GrowOnTallScreen::Factor(float width, float height) const {
  if (referenceHeight <= 0 || contentWidth <= 0 || width <= 0 || height <= 0) return 1;
  return std::clamp(std::min(height / referenceHeight, width / contentWidth), 1.f, std::max(growMax, 1.f));
}

void GrowOnTallScreen::Fit() {
  eng::Object& o = GetObject();
  auto* rt = o.Get<eng::RectTransform>();
  eng::Object* parent = o.Parent();
  if (!rt || !parent) return;
  const eng::Rect p = eng::LocalRectOf(*parent);
  // It fits again only when the screen's shape changes.
  if (fitted_ && p.w == fittedFor_.x && p.h == fittedFor_.y) return;
  fitted_ = true;
  fittedFor_ = {p.w, p.h};
  const float s = Factor(p.w, p.h);
  // Stretched over the parent, its rectangle is the parent's divided by the factor: scaled back up, it covers
  // the parent exactly.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {p.w / s - p.w, p.h / s - p.h};
  o.SetLocalScale({s, s, 1});
}
