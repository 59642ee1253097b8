// One per level: the level's interaction switch and its attention cycle. Switched off, every drop target and
// every pickable prop of the level is out of the finger's reach (items that are only tapped stay reachable);
// the hint hand shows hints only while it is on. Meanwhile, one touchable item after the other plays its
// attention clip for 0.8 s, skipping items whose collider is off at the moment, for as long as the level is
// active and the monster's end-of-level sequence does not run. It gathers the items of the level it sits in
// (below its own object when it is in none).
#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class Animator;
class Collider;
class DropTarget;
class Pickable;
class Selectable;
}  // namespace eng

class ControllInteractiveInGame : public eng::Component {
 public:
  static constexpr float timeDelayNextInteractive = 0.8f;  // seconds of each item's attention turn

  std::vector<eng::Handle<eng::Selectable>> touchSelectableByFingers;
  std::vector<eng::Handle<eng::Pickable>> touchPickables;
  std::vector<eng::Handle<eng::DropTarget>> touchDrops;
  // One per item with an attention clip: first the selectables', then the pickables'; colliders parallel.
  std::vector<eng::Handle<eng::Animator>> animatorsInteractive;
  std::vector<eng::Handle<eng::Collider>> collider2DsInteractive;
  std::vector<eng::Handle<eng::Collider>> collider2DsDrop;
  std::vector<eng::Handle<eng::Collider>> collider2DsPickInteractive;
  bool isShowAnimation = true;
  bool isActivePickInteractiveAndDrop = true;
  // Clear in a template: the level has no attention cycle at all.
  bool isShowAnimationOdds = true;

  void UpdateStateDropBoxAndPickInteractive(bool isEnable);
  void ChangeStateAnimation(bool isState);
  // Takes an item out of the switch (and, with `hasDisable`, switches its collider off first).
  void RemoveItemDropBox(eng::Collider& collider2D, bool hasDisable);
  void RemoveItemPickInteractive(eng::Collider& collider2D, bool hasDisable);
  // Takes an item out of the attention cycle (and, with `hasDisable`, switches it off first).
  void RemoveItemInteractive(eng::Collider& collider2D, bool hasDisable);
  // Gathers the level's touchable items as the template holds them.
  void UpdateRefs();

 protected:
  void Awake() override { UpdateRefs(); }
  void Start() override;
  void OnEnable() override { StartRoutine(AttentionCycle()); }

 private:
  eng::Routine AttentionCycle();
};
