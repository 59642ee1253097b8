// Switches single slots of a figure on and off (a ball the figure holds only once the player gave it one). A
// slot is hidden by its colour's alpha 0 and shown by alpha 1; nothing else of it changes. The hider hides
// its list at start and again whenever its Character starts a queued animation; the shower shows only its
// list. A listed name the figure's rig lacks is a content error: a misspelt slot would leave a prop floating
// in view.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class SkeletonAnimation;
class Slot;
}  // namespace eng

class TurnOffSlotSkeletonAnimation : public eng::Component {
 public:
  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
  std::vector<std::string> slotsHide;
  // The slot last looked up.
  std::string slotHide;

  void HideSlotsPicked();
  void ShowSlotHided();
  // Shows one listed or unlisted slot (the prop the player just dropped into the figure's hand).
  void ShowSlotHided(const std::string& nameSlot);

 protected:
  void Awake() override;
  void Start() override { HideSlotsPicked(); }

 private:
  void SetAlpha(const std::string& name, float alpha);
};

class TurnOnSlotSkeletonAnimation : public eng::Component {
 public:
  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
  std::vector<std::string> slotsShow;
  std::string slotShow;

  // Hides every slot of the figure, then shows the listed ones.
  void ShowSlotsPicked();

 protected:
  void Awake() override;
  void Start() override { ShowSlotsPicked(); }
};

// The slot of that name, or a ContentError naming the figure's rig, the figure and the slot.
eng::Slot& SlotOrThrow(eng::SkeletonAnimation& figure, const std::string& name, const char* askedBy);
