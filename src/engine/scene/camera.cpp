/*
 * Registers the camera's fields by name and keeps one list of enabled cameras across all worlds.
 * Enabling adds a handle, disabling removes it, and queries filter that list by world and active
 * state.
 */
#include "engine/scene/camera.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"

namespace eng {

namespace {
std::vector<Handle<Camera>>& Live() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}
const bool registered = RegisterComponent<Camera>("Camera", [](auto& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("depth", &Camera::depth);
  t.Field("background", &Camera::background);
  t.Field("clearBackground", &Camera::clearBackground);
});
}  // namespace

void Camera::OnEnable() { Live().emplace_back(this); }

void Camera::OnDisable() {
  std::erase_if(Live(), [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

std::vector<Camera*> Camera::Enabled(const World& world) {
  std::vector<Camera*> out;
  for (auto& h : Live())
    if (Camera* c = h.get(); c && &c->GetWorld() == &world && c->IsActiveAndEnabled()) out.push_back(c);
  // Equal depths keep the order of enabling, so with depths 0, 1, 1 the later enabled of the last
  // two is the main camera.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::Main(const World& world) {
  auto cams = Enabled(world);
  return cams.empty() ? nullptr : cams.back();
}

}  // namespace eng
