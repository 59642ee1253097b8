// Loud faults for kit components whose template left out a part they cannot work without (a prop without its
// collider, a walker without its path, a figure without an animation its level waits for): a ContentError
// naming the template file, the object and the part.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/assets/content_error.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

class Character;

namespace kit {

[[noreturn]] void MissingPart(const eng::Component& owner, const std::string& part);

// The figure of `owner`'s field `field`, which must be set and have every one of the animations named: a
// level that waits for an animation its figure lacks would wait for ever.
Character& RequiredFigure(const eng::Handle<Character>& figure, const eng::Component& owner,
                          const std::string& field, std::initializer_list<const char*> animations);

template <class T>
T& Required(const eng::Handle<T>& part, const eng::Component& owner, const std::string& what) {
  if (T* p = part.get()) return *p;
  MissingPart(owner, what);
}

}  // namespace kit
