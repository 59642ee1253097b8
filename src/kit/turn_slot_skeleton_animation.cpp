/*
 * Writes the alpha of named skeleton slots for two components, one working from a list to hide,
 * the other from a list to show. Each takes its figure from its own object in Awake, which has to
 * come before the switching that Start triggers. Public calls first test the figure with Ready,
 * then look names up through SlotOrThrow, so a missing figure is passed over quietly while an
 * unknown name throws.
 */
#include "kit/turn_slot_skeleton_animation.hpp"

#include "engine/assets/content_error.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace {
// One initialiser makes both registrations during static initialisation; the flag keeps only the
// second result.
const bool registered = [] {
  eng::RegisterComponent<TurnOffSlotSkeletonAnimation>("TurnOffSlotSkeletonAnimation", [](auto& t) {
    t.Field("slotsHide", &TurnOffSlotSkeletonAnimation::slotsHide);
    t.Operation("HideSlotsPicked", &TurnOffSlotSkeletonAnimation::HideSlotsPicked);
    // Content shows one slot by name; showing the whole list is for code.
    t.Operation("ShowSlotHided", static_cast<void (TurnOffSlotSkeletonAnimation::*)(const std::string&)>(
                                     &TurnOffSlotSkeletonAnimation::ShowSlotHided));
  });
  return eng::RegisterComponent<TurnOnSlotSkeletonAnimation>("TurnOnSlotSkeletonAnimation", [](auto& t) {
    t.Field("slotsShow", &TurnOnSlotSkeletonAnimation::slotsShow);
    t.Operation("ShowSlotsPicked", &TurnOnSlotSkeletonAnimation::ShowSlotsPicked);
  });
}();

// Has to pass before SlotOrThrow is called, since that reads skeletonData->source to build its
// error.
bool Ready(const eng::Handle<eng::SkeletonAnimation>& figure) { return figure && figure->skeletonData; }
}  // namespace

eng::Slot& SlotOrThrow(eng::SkeletonAnimation& figure, const std::string& name, const char* askedBy) {
  if (eng::Slot* slot = figure.FindSlot(name)) return *slot;
  throw eng::ContentError(figure.skeletonData->source, 0, name,
                          "no slot '" + name + "' in the figure '" + figure.GetObject().Path() +
                              "' (asked for by " + askedBy + ")");
}

void TurnOffSlotSkeletonAnimation::Awake() { skeletonAnimation = GetObject().Get<eng::SkeletonAnimation>(); }

// Serves showing as well as hiding. The name is stored before the lookup, so after a throw
// slotHide holds the name that failed.
void TurnOffSlotSkeletonAnimation::SetAlpha(const std::string& name, float alpha) {
  slotHide = name;
  SlotOrThrow(*skeletonAnimation, name, "its slot switch").SetAlpha(alpha);
}

void TurnOffSlotSkeletonAnimation::HideSlotsPicked() {
  if (!Ready(skeletonAnimation)) return;
  for (const std::string& name : slotsHide) SetAlpha(name, 0);
}

void TurnOffSlotSkeletonAnimation::ShowSlotHided() {
  if (!Ready(skeletonAnimation)) return;
  for (const std::string& name : slotsHide) SetAlpha(name, 1);
}

void TurnOffSlotSkeletonAnimation::ShowSlotHided(const std::string& nameSlot) {
  if (!Ready(skeletonAnimation)) return;
  SetAlpha(nameSlot, 1);
}

void TurnOnSlotSkeletonAnimation::Awake() { skeletonAnimation = GetObject().Get<eng::SkeletonAnimation>(); }

void TurnOnSlotSkeletonAnimation::ShowSlotsPicked() {
  if (!Ready(skeletonAnimation)) return;
  // Clearing comes first, or it would undo the listed slots: with slots A, B, C and slotsShow {B},
  // all go to 0, then B to 1. An empty list leaves the whole figure hidden.
  for (eng::Slot& slot : skeletonAnimation->GetSkeleton().Slots()) slot.SetAlpha(0);
  for (const std::string& name : slotsShow) {
    slotShow = name;
    SlotOrThrow(*skeletonAnimation, name, "its slot switch").SetAlpha(1);
  }
}
