// What tools may ask of the objects on screen: where an object is in screen pixels and what text it shows.
// Components that know their own screen shape (colliders, UI rectangles, text labels) register a locator; the
// developer tool uses them to aim the pointer at an object by name and to print the tree.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace eng {

class Object;
class World;

struct ObjectView {
  std::optional<Rect> screenRect;  // pixels, y down
  std::string text;                // what it shows, if it is a label
  bool touchable = false;          // a finger can act on it here
};

class Inspector {
 public:
  using Locator = std::function<void(const Object&, ObjectView&)>;
  // Locators add what they know to the view; later ones may refine earlier ones.
  static void AddLocator(Locator locator) { Locators().push_back(std::move(locator)); }
  static ObjectView View(const Object& object) {
    ObjectView v;
    for (const auto& l : Locators()) l(object, v);
    return v;
  }

 private:
  static std::vector<Locator>& Locators() {
    static std::vector<Locator> list;
    return list;
  }
};

}  // namespace eng
