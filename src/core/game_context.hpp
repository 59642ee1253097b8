// The world the game runs in, for the few static helpers that are reached without an object at hand (the shared
// random generator, the date-time store). The app sets it while a game runs; tests set it around each world.
#pragma once
#include <stdexcept>

#include "engine/scene/world.hpp"

class GameContext {
 public:
  static void Set(eng::World* world) { world_ = world; }
  static eng::World* Find() { return world_; }
  static eng::World& World() {
    if (!world_) throw std::logic_error("no game world is running");
    return *world_;
  }

 private:
  static inline eng::World* world_ = nullptr;
};
