// Visits the live, active objects of every scene depth first, in hierarchy order (the order in which they are
// drawn when nothing else decides), and finds components of a kind on them.
#pragma once
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace eng::touch_detail {

template <class F>
void VisitActive(Object& o, F& fn) {
  if (o.Destroyed() || !o.ActiveInHierarchy()) return;
  fn(o);
  for (size_t i = 0; i < o.Children().size(); ++i) VisitActive(*o.Children()[i], fn);
}

template <class F>
void ForEachActiveObject(const World& world, F&& fn) {
  for (auto& scene : world.Scenes())
    for (size_t i = 0; i < scene->Roots().size(); ++i) VisitActive(*scene->Roots()[i], fn);
}

// Components of type T on one object (alive ones, in the order they were added).
template <class T>
std::vector<T*> ComponentsOf(const Object& o) {
  std::vector<T*> out;
  for (auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
  return out;
}

template <class T>
std::vector<Handle<T>> ActiveComponents(const World& world) {
  std::vector<Handle<T>> out;
  ForEachActiveObject(world, [&](Object& o) {
    for (T* t : ComponentsOf<T>(o))
      if (t->Enabled()) out.emplace_back(t);
  });
  return out;
}

inline bool IsInSubtree(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->Parent())
    if (p == &root) return true;
  return false;
}

}  // namespace eng::touch_detail
