#include "engine/scene/camera.hpp"

#include "engine/assets/type_registry.hpp"

namespace eng {

namespace {
const bool registered = RegisterComponent<Camera>("Camera", [](auto& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("depth", &Camera::depth);
  t.Field("background", &Camera::background);
  t.Field("clearBackground", &Camera::clearBackground);
});
}  // namespace

}  // namespace eng
