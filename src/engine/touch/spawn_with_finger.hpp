// Puts an item under a finger and drags it at once: a finger going down on the spawner's own collider spawns
// one, and code may spawn for a finger that is already down (`Spawn`). The item comes from a provider the
// game hands in (a pool, a copy of a template); the spawner parents it under itself, places it at the finger
// at the spawner's depth (plus the pixel and world offsets), activates it and, with `dragAfterSpawn`, starts
// dragging it through its Pickable. With `selectOnSpawn` it also selects the item's Selectable, through
// `selector` when one is set.
#pragma once
#include <functional>

#include "engine/assets/event.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/handle.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class Object;
class SelectorBase;

class SpawnWithFinger : public FingerHandler {
 public:
  // Returns the item to place (inactive or active), or nullptr when there is none to give.
  std::function<Object*(SpawnWithFinger&)> provideItem;
  Vec2 pixelOffset;
  Vec2 worldOffset;
  bool dragAfterSpawn = true;
  bool selectOnSpawn = false;
  Handle<SelectorBase> selector;
  Event onSpawned;  // object: the item; finger: the finger it was spawned under

  // Spawns an item under a finger that is down; returns it, or nullptr when the finger is not down or the
  // provider had nothing. Throws TouchError when no provider is set, or when the item must be dragged and has
  // no Pickable.
  Object* Spawn(int finger);

 protected:
  bool WouldTakeDown() const override { return IsActiveAndEnabled(); }
  bool OnFingerDown(const Finger& f) override;
};

}  // namespace eng
