/*
 * Gathers a level's touchable items into lists of handles and puts them to two uses: switching the
 * colliders of drop targets and pickables as a group, and a routine that gives one animator at a
 * time a turn. Awake fills the lists, Start puts the animators to rest and OnEnable starts the
 * routine. The routine pairs animator and collider by index, so whatever edits one of those two
 * lists must edit the other at the same place. The removal methods shorten the lists during play;
 * a later UpdateRefs gathers everything anew.
 */
#include "kit/controll_interactive_in_game.hpp"

#include <algorithm>

#include "core/level_base.hpp"
#include "engine/anim/animator.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered =
    eng::RegisterComponent<ControllInteractiveInGame>("ControllInteractiveInGame", [](auto& t) {
      t.Field("isShowAnimation", &ControllInteractiveInGame::isShowAnimation);
      t.Field("isShowAnimationOdds", &ControllInteractiveInGame::isShowAnimationOdds);
      t.Operation("UpdateStateDropBoxAndPickInteractive",
                  &ControllInteractiveInGame::UpdateStateDropBoxAndPickInteractive);
      t.Operation("ChangeStateAnimation", &ControllInteractiveInGame::ChangeStateAnimation);
      t.Operation("UpdateRefs", &ControllInteractiveInGame::UpdateRefs);
    });

// An attention animator at rest: off, and flat on z as the cycle leaves every item it is not showing.
void Rest(eng::Animator& animator) {
  animator.SetEnabled(false);
  animator.GetObject().SetLocalScale({1, 1, 0});
}

template <class T>
void Collect(const eng::Object& root, std::vector<eng::Handle<T>>& out) {
  std::vector<T*> found;
  root.GetAllInChildren(found, true);
  // Assigning replaces the old content, so calling UpdateRefs twice leaves no duplicates; the
  // lists filled one by one are cleared there for the same reason.
  out.assign(found.begin(), found.end());
}

template <class T>
void EraseAll(std::vector<eng::Handle<T>>& list, const T* item) {
  // Takes out every entry that points at the item. The callers pass the address of a live
  // collider, so entries whose handle is null never match and stay; the switch skips them.
  std::erase_if(list, [item](const eng::Handle<T>& h) { return h.get() == item; });
}
}  // namespace

void ControllInteractiveInGame::UpdateRefs() {
  // The level's items: below the level's root when the switch sits inside a level, else below itself.
  const eng::Object* level = &GetObject();
  // The walk starts at the switch's own object and stops at the nearest level above it.
  for (const eng::Object* o = &GetObject(); o; o = o->Parent())
    if (o->Get<LevelBase>()) {
      level = o;
      break;
    }
  const eng::Object& root = *level;
  Collect(root, touchSelectableByFingers);
  Collect(root, touchPickables);
  Collect(root, touchDrops);
  animatorsInteractive.clear();
  collider2DsInteractive.clear();
  collider2DsPickInteractive.clear();
  collider2DsDrop.clear();
  // An item gets attention turns only when its clip's animator is on, on an object that is on itself.
  auto keep = [this](const eng::Component& item) {
    eng::Animator* animator = item.GetObject().GetInChildren<eng::Animator>(true);
    if (!animator || !animator->Enabled() || !animator->GetObject().ActiveSelf()) return;
    // The collider may be null here. The pair is stored all the same, because leaving one half out
    // would shift the indexes of every later item; the cycle gives such an item no turn.
    animatorsInteractive.emplace_back(animator);
    collider2DsInteractive.emplace_back(item.GetObject().GetInChildren<eng::Collider>(true));
  };
  for (auto& s : touchSelectableByFingers) keep(*s);
  for (auto& p : touchPickables) {
    keep(*p);
    // A prop hidden when the level starts is still covered by the switch once it shows up.
    collider2DsPickInteractive.emplace_back(p->GetObject().GetInChildren<eng::Collider>(true));
  }
  // A drop target's collider is looked for on its own object only, not among its children as for
  // the other items; where it has none, a null entry is stored and skipped later.
  for (auto& d : touchDrops) collider2DsDrop.emplace_back(d->GetObject().Get<eng::Collider>());
}

void ControllInteractiveInGame::Start() {
  // With the cycle off, the animators are left as the template set them, since no turn would ever
  // switch them on again.
  if (!isShowAnimationOdds) return;
  for (auto& a : animatorsInteractive)
    if (a) Rest(*a);
}

void ControllInteractiveInGame::UpdateStateDropBoxAndPickInteractive(bool isEnable) {
  for (auto& c : collider2DsDrop)
    if (c) c->SetEnabled(isEnable);
  for (auto& c : collider2DsPickInteractive)
    if (c) c->SetEnabled(isEnable);
  // The hint hand polls this flag before each showing, so it follows the last request even when
  // both lists are empty.
  isActivePickInteractiveAndDrop = isEnable;
}

void ControllInteractiveInGame::ChangeStateAnimation(bool isState) { isShowAnimation = isState; }

void ControllInteractiveInGame::RemoveItemDropBox(eng::Collider& collider2D, bool hasDisable) {
  if (hasDisable) collider2D.SetEnabled(false);
  // Once out of the list, the collider keeps its state: a later switch back on does not revive an
  // item that was removed and disabled.
  EraseAll(collider2DsDrop, &collider2D);
}

void ControllInteractiveInGame::RemoveItemPickInteractive(eng::Collider& collider2D, bool hasDisable) {
  if (hasDisable) collider2D.SetEnabled(false);
  EraseAll(collider2DsPickInteractive, &collider2D);
}

// Searches twice, by collider and then by animator. UpdateRefs records one collider per item, so
// the one passed in may be another of the same item's; the animator then still leads to the pair.
void ControllInteractiveInGame::RemoveItemInteractive(eng::Collider& collider2D, bool hasDisable) {
  eng::Animator* animator = collider2D.GetObject().GetInChildren<eng::Animator>();
  if (hasDisable) {
    collider2D.SetEnabled(false);
    if (animator) Rest(*animator);
  }
  // The two lists stay parallel: the item's place goes from both at once.
  for (size_t i = collider2DsInteractive.size(); i-- > 0;)
    if (collider2DsInteractive[i].get() == &collider2D) {
      // Going from the back keeps the places still to visit valid: erasing place 2 of three leaves
      // 0 and 1 where they were.
      collider2DsInteractive.erase(collider2DsInteractive.begin() + long(i));
      if (i < animatorsInteractive.size()) animatorsInteractive.erase(animatorsInteractive.begin() + long(i));
    }
  if (animator) {
    for (size_t i = animatorsInteractive.size(); i-- > 0;)
      if (animatorsInteractive[i].get() == animator) {
        animatorsInteractive.erase(animatorsInteractive.begin() + long(i));
        if (i < collider2DsInteractive.size())
          collider2DsInteractive.erase(collider2DsInteractive.begin() + long(i));
      }
  }
}

eng::Routine ControllInteractiveInGame::AttentionCycle() {
  eng::World& world = GetWorld();
  for (;;) {
    // Read once a round, so clearing the flag during a round lets that round finish.
    if (!isShowAnimationOdds) co_return;
    // This wait also keeps the loop from spinning: with an empty list, or one of null handles
    // only, the inner loop never suspends.
    co_await eng::Wait(0.05);
    if (!GetObject().ActiveInHierarchy()) co_return;
    co_await eng::WaitWhile([&world] { return kit::IsNextingLevel(world); });
    // The size is read again for each turn and the handles are resolved afresh, because items can
    // be removed or destroyed while the routine waits.
    for (size_t i = 0; i < animatorsInteractive.size(); ++i) {
      eng::Animator* animator = animatorsInteractive[i].get();
      eng::Collider* collider = i < collider2DsInteractive.size() ? collider2DsInteractive[i].get() : nullptr;
      if (!animator) continue;
      if (!collider || !collider->Enabled()) {
        // Out of reach now: no turn, and the next item follows a frame later.
        Rest(*animator);
        co_await eng::NextFrame();
        continue;
      }
      // Rests all the others, not just the previous one, so that a single clip shows even if
      // another animator was switched on from elsewhere.
      for (auto& other : animatorsInteractive)
        if (other && other.get() != animator) Rest(*other);
      if (const eng::AnimatorController* c = animator->Controller(); c && !c->defaultState.empty())
        animator->PlayState(c->defaultState);
      // With the clips turned off the item still uses up its turn, so a change of the flag shows
      // from the next turn on.
      if (isShowAnimation) animator->SetEnabled(true);
      // Five reachable items make a round of 5 x 0.8 + 0.05 = 4.05 s, give or take a frame.
      co_await eng::Wait(timeDelayNextInteractive);
    }
  }
}
