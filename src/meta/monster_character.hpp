// Stands in for the monster until its own unit lands: the end-of-level flag, the fade-in and the start of the
// eating sequence, as the level flow calls them.
#pragma once
#include <functional>

#include "engine/log/trace.hpp"
#include "core/audio_manager.hpp"
#include "kit/character.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/hint_controll.hpp"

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
