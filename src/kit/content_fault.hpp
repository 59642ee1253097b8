// Loud faults for kit components whose template left out a part they cannot work without (a prop without its
// collider, a walker without its path): a ContentError naming the template file, the object and the part.
#pragma once
#include <initializer_list>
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

// A figure the owner cannot work without, and every act (named animation) the owner plays on it: a template
// that leaves out the figure, or gives it a skeleton without one of the acts, fails naming what is missing.
Character& RequiredFigure(const eng::Handle<Character>& figure, const eng::Component& owner,
                          const std::string& field, std::initializer_list<const char*> acts);

}  // namespace kit
