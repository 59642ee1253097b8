/*
 * Resolves a path from the scene's roots, leaving what follows the first slash to Object::Find.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/object.hpp"

namespace eng {

Scene::~Scene() = default;

Object* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->Destroyed() || r->Name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    // A miss below this root moves on to another root of the same name.
    if (Object* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace eng
