// Stands in for the monster until its own unit lands: the end-of-level flag, the fade-in and the start of the
// eating sequence, as the level flow calls them.
#pragma once
#include <functional>

#include "engine/log/trace.hpp"
#include "meta/kit_stand_in.hpp"

class MonsterCharacter : public Character {
 public:
  // Set while the end-of-level sequence runs; level routines wait for it to clear.
  bool isNextingLevel = false;

  void Show(std::function<void()> callbackFinish) {
    GetObject().SetActive(true);
    eng::Trace::Emit("animation", "MonsterShow");
    if (callbackFinish) callbackFinish();
  }
  void SetAnimEat() {
    isNextingLevel = true;
    eng::Trace::Emit("animation", "MonsterEat");
  }
};
