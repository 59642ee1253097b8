/*
 * Puts a figure's animation, facing, sorting, opacity and visibility behind one set of calls.
 * GetRefs fills in the references that content left unset, and the animation calls reach the
 * skeleton through Skeleton(), which throws when there is none. SetActionCharacter and
 * AddActionCharacter drive track 0, keep animAction in step and pass their entry through Started;
 * PlayOver and EndOver work on the track they are given and leave animAction alone. Delayed
 * showing and hiding go through the world's tween system.
 */
#include "kit/character.hpp"

#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "kit/turn_slot_skeleton_animation.hpp"
#include "kit/world_scale.hpp"

namespace {
const bool registered = eng::RegisterComponent<Character>("Character", [](auto& t) {
  t.Field("animAction", &Character::animAction);
  t.Field("skeletonAnimation", &Character::skeletonAnimation);
  t.Field("meshRenderer", &Character::meshRenderer);
  t.Field("renderer", &Character::renderer);
  t.Field("turnOffSlotSkeletonAnimation", &Character::turnOffSlotSkeletonAnimation);
  t.Field("isDirectRight", &Character::isDirectRight);
  t.Field("defaultLayer", &Character::defaultLayer);
  t.Operation("SetEmptyCharacter", &Character::SetEmptyCharacter);
  t.Operation("SetActionCharacterEvent", &Character::SetActionCharacterEvent);
  t.Operation("SetActive", &Character::SetActive);
  t.Operation("SetInActive", &Character::SetInActive);
  t.Operation("SetDirectRight", &Character::SetDirectRight);
  t.Operation("SetDirectLeft", &Character::SetDirectLeft);
  t.Operation("SetDirectFlip", &Character::SetDirectFlip);
  t.Operation("SetTimeScale", &Character::SetTimeScale);
  t.Operation("SetOpacity", &Character::SetOpacity);
  t.Operation("SortLayer", &Character::SortLayer);
  t.Operation("SortDefaultLayer", &Character::SortDefaultLayer);
});
}  // namespace

void Character::Awake() {
  GetRefs();
  ratioAlphaColor = 1;
}

eng::SkeletonAnimation& Character::Skeleton() const {
  if (!skeletonAnimation)
    throw std::logic_error("the figure '" + GetObject().Path() + "' has no skeleton to animate");
  return *skeletonAnimation;
}

// Can be called repeatedly: references already set are kept, and only the stored name is refreshed
// each time. The skeleton is looked up first because the mesh renderer falls back to it.
void Character::GetRefs() {
  if (!skeletonAnimation) skeletonAnimation = GetObject().GetInChildren<eng::SkeletonAnimation>(true);
  if (!meshRenderer) meshRenderer = skeletonAnimation.get();
  if (!turnOffSlotSkeletonAnimation)
    turnOffSlotSkeletonAnimation = GetObject().GetInChildren<TurnOffSlotSkeletonAnimation>(true);
  // The stored name follows what really plays, so that a request for the animation already on screen is seen
  // as such; a figure cleared on purpose keeps its empty name.
  if (!(emptied_ && animAction.empty()) && skeletonAnimation && skeletonAnimation->skeletonData)
    animAction = std::string(skeletonAnimation->State().CurrentName(0));
  // 0 stands for not set, so a default given by content, or taken on an earlier call, is kept even
  // if the renderers have been re-sorted since.
  if (defaultLayer == 0) defaultLayer = GetLayer();
}

// An order of 0 on the mesh renderer counts as unset: with 0 there and 7 on the first extra
// renderer, the result is 7. Later extra renderers are not consulted.
int Character::GetLayer() const {
  if (meshRenderer && meshRenderer->orderInLayer != 0) return meshRenderer->orderInLayer;
  if (!renderer.empty() && renderer[0]) return renderer[0]->orderInLayer;
  return 0;
}

void Character::SortLayer(int layer) {
  if (meshRenderer) meshRenderer->orderInLayer = layer;
  for (auto& r : renderer)
    if (r) r->orderInLayer = layer;
}

// The ratio is kept so that CopyToCharacter can hand it on. Each tint is replaced by white at that
// alpha, not multiplied into the tint already there.
void Character::SetOpacity(float ratio) {
  ratioAlphaColor = ratio;
  mpb = eng::Color{1, 1, 1, ratio};
  if (meshRenderer) meshRenderer->tint = *mpb;
  for (auto& r : renderer)
    if (r) r->tint = *mpb;
}

// Facing is a mirror on x, written as a whole new local scale, so a scale set on this object
// before is replaced as well.
void Character::SetDirectRight() {
  isDirectRight = true;
  GetObject().SetLocalScale({1, 1, 1});
}

void Character::SetDirectLeft() {
  isDirectRight = false;
  GetObject().SetLocalScale({-1, 1, 1});
}

void Character::SetDirectFlip() { isDirectRight ? SetDirectLeft() : SetDirectRight(); }

void Character::SetTimeScale(float timeScale) { Skeleton().SetTimeScale(timeScale); }

// The flag and the empty name together stop GetRefs from filling the name in again; the next
// SetActionCharacter or AddActionCharacter clears the flag.
void Character::SetEmptyCharacter() {
  animAction.clear();
  emptied_ = true;
  Skeleton().State().SetEmptyAnimation(0, 0);
}

void Character::SetActionCharacterEvent(const std::string& name) {
  animAction = name;
  SetActionCharacter(name, eng::Loop::Yes, Restart::Yes);
}

// Takes an empty handle too and returns it unchanged, so callers can pass on whatever the skeleton
// gave them.
eng::Handle<eng::TrackEntry> Character::Started(eng::Handle<eng::TrackEntry> entry) {
  // Traced so that playthroughs can wait for what a figure is told to act.
  if (entry) eng::Trace::Emit("animation", entry->AnimationName(), {{"object", GetObject().Name()}});
  // The hider's slots go again whenever a queued animation begins; an entry that is current at once has
  // reported its start before this listener exists, so a prop a level just showed stays in view through it.
  if (entry)
    entry->OnStart([self = eng::Handle<Character>(this)] {
      // The listener holds a handle, not a bare pointer, because the figure may be gone by the
      // time a queued entry starts.
      if (self && self->turnOffSlotSkeletonAnimation) self->turnOffSlotSkeletonAnimation->HideSlotsPicked();
    });
  return entry;
}

eng::Handle<eng::TrackEntry> Character::SetActionCharacter(const std::string& name, eng::Loop loop,
                                                           Restart isSetNew) {
  // The comparison is with the last name asked for, not with what is on screen: after "walk" is
  // queued behind "idle", asking for "walk" without restart returns an empty handle and "idle"
  // plays on.
  if (isSetNew == Restart::No && name == animAction) return {};
  animAction = name;
  emptied_ = false;
  return Started(Skeleton().State().SetAnimation(0, name, loop));
}

eng::Handle<eng::TrackEntry> Character::AddActionCharacter(const std::string& name, eng::Loop loop,
                                                           float delay, Restart isSetNew, float mixDuration) {
  if (isSetNew == Restart::No && name == animAction) return {};
  // The name changes at the moment of queueing, before the animation itself begins.
  animAction = name;
  emptied_ = false;
  eng::Handle<eng::TrackEntry> entry = Skeleton().State().AddAnimation(0, name, loop, delay);
  if (entry) entry->SetMixDuration(mixDuration);
  return Started(entry);
}

eng::Handle<eng::TrackEntry> Character::PlayOver(int track, const std::string& name, float fadeOut) {
  eng::AnimationState& state = Skeleton().State();
  eng::Handle<eng::TrackEntry> entry = state.SetAnimation(track, name, eng::Loop::No);
  // The empty animation queued behind the gesture makes the fade: a gesture of 1 second with a
  // fadeOut of 0.2 starts fading at 0.8. This entry does not go through Started, so a gesture is
  // not traced and does not hide the slots.
  if (entry) state.AddEmptyAnimation(track, fadeOut, 0);
  return entry;
}

void Character::EndOver(int track, float fadeOut) {
  eng::AnimationState& state = Skeleton().State();
  // Without this test, an idle track would be given an empty animation to fade to.
  if (!state.Current(track)) return;
  if (fadeOut > 0)
    state.SetEmptyAnimation(track, fadeOut);
  else
    state.ClearTrack(track);
}

// Each call makes its own sequence and cancels none before it: a show after 2 seconds and a hide
// after 5 both happen, in that order.
void Character::ShowAfter(float seconds, bool active) {
  // A sequence rather than a routine: the show or hide still happens when the figure's level is switched off
  // meanwhile, and acts on whatever the figure is then.
  GetWorld().Get<eng::TweenSystem>().Sequence().AppendInterval(seconds).AppendCallback(
      [object = eng::Handle<eng::Object>(GetObject()), active] {
        if (object) object->SetActive(active);
      });
}

void Character::SetActive(float timeWait) {
  GetRefs();
  ShowAfter(timeWait, true);
}

void Character::SetInActive(float timeWait) { ShowAfter(timeWait, false); }

// Both skeletons are fetched first, so a figure without one throws before anything on the copy has
// changed.
void Character::CopyToCharacter(Character& characterCopy, CopyParts parts) {
  eng::SkeletonAnimation& mine = Skeleton();
  eng::SkeletonAnimation& theirs = characterCopy.Skeleton();
  theirs.skins = mine.skins;
  // The rig is set before the animation is started, since the name has to be found in the same
  // data as this figure's.
  theirs.SetSkeletonData(mine.skeletonData);
  const eng::Handle<eng::TrackEntry> current = mine.State().Current(0);
  if (current && !current->IsEmptyAnimation()) {
    // The copy loops as the figure was set up to, not as the playing entry happens to.
    eng::Handle<eng::TrackEntry> entry = characterCopy.SetActionCharacter(
        current->AnimationName(), mine.loop ? eng::Loop::Yes : eng::Loop::No, Restart::Yes);
    // Starting the animation begins it at 0, so the time is carried over afterwards: a figure 1.3
    // seconds into its track puts the copy at 1.3 too.
    if (entry) entry->SetTrackTime(current->TrackTime());
  } else {
    // An empty track 0 and one playing the empty animation are treated alike; the copy is cleared,
    // so it does not go on with an animation of its own.
    characterCopy.SetEmptyCharacter();
  }
  characterCopy.SetOpacity(ratioAlphaColor);
  if (parts.position) characterCopy.GetObject().SetPosition(GetObject().Position());
  if (parts.localPosition) theirs.GetObject().SetLocalPosition(mine.GetObject().LocalPosition());
  if (parts.angle) characterCopy.GetObject().SetRotation(GetObject().Rotation());
  if (parts.scale) {
    // The scale is read from the skeleton's object, so scaling by its parents is included, and is
    // written to the copy's root as a local scale.
    const eng::Vec2 s = kit::WorldScale(mine.GetObject());
    characterCopy.GetObject().SetLocalScale({s.x, s.y, 1});
  }
}
