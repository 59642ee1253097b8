/*
 * Keeps two pointer lists current as renderers and masks come and go. A renderer carries its own
 * registry pointer and serial, so adding it twice or removing it from a registry it isn't in does
 * nothing; masks are searched for instead.
 */
#include "engine/draw/draw_registry.hpp"

#include <algorithm>

#include "engine/draw/renderer_component.hpp"
#include "engine/scene/world.hpp"

namespace eng {

DrawRegistry& DrawRegistry::Of(World& world) {
  if (DrawRegistry* r = world.Find<DrawRegistry>()) return *r;
  return world.Install<DrawRegistry>();
}

void DrawRegistry::Add(RendererComponent& renderer) {
  if (renderer.registry_ == this) return;
  // The serial is given once and survives Remove; 0 means never listed, which is why counting
  // starts at 1.
  if (renderer.serial_ == 0) renderer.serial_ = nextSerial_++;
  renderer.registry_ = this;
  // Kept in order of first listing, so a renderer switched off and on again keeps its place among equals.
  const auto at =
      std::upper_bound(renderers_.begin(), renderers_.end(), renderer.serial_,
                       [](std::uint64_t s, const RendererComponent* r) { return s < r->serial_; });
  renderers_.insert(at, &renderer);
}

void DrawRegistry::Remove(RendererComponent& renderer) {
  if (renderer.registry_ != this) return;
  renderer.registry_ = nullptr;
  std::erase(renderers_, &renderer);
}

void DrawRegistry::Add(SpriteMask& mask) {
  if (std::find(masks_.begin(), masks_.end(), &mask) == masks_.end()) masks_.push_back(&mask);
}

void DrawRegistry::Remove(SpriteMask& mask) { std::erase(masks_, &mask); }

}  // namespace eng
