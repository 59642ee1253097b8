// Loud faults for kit components whose template left out a part they cannot work without (a prop without its
// collider, a walker without its path): a ContentError naming the template file, the object and the part.
#pragma once
#include <initializer_list>
#include <span>
#include <string>

#include "engine/assets/content_error.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

class Character;

namespace kit {

[[noreturn]] void MissingPart(const eng::Component& owner, const std::string& part);

template <class T>
T& Required(const eng::Handle<T>& part, const eng::Component& owner, const std::string& what) {
  if (T* p = part.get()) return *p;
  MissingPart(owner, what);
}

// The figure `field` of `owner`, with every animation of `acts` in its rig: a missing figure or act is a
// MissingPart naming it. Reads the rig off the figure's skeleton, so a figure that is not awake yet (its
// object hidden until its moment) is checked all the same.
void RequireActs(const eng::Handle<Character>& figure, const eng::Component& owner, const std::string& field,
                 std::span<const char* const> acts);
inline void RequireActs(const eng::Handle<Character>& figure, const eng::Component& owner,
                        const std::string& field, std::initializer_list<const char*> acts) {
  RequireActs(figure, owner, field, std::span<const char* const>(acts.begin(), acts.size()));
}

}  // namespace kit
