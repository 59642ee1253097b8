/*
 * Runs one hint at a time as a looping routine that moves and scales this object, with the hand
 * and a ghost of the prop shown on it. The Show methods turn down a second hint, prepare the
 * ghost, note what is shown and start DragHint or ClickHint. Both loops wait in UntilPlayable,
 * build their hand motion with Press, then hide everything and pause. A loop ends by itself when
 * its objects are gone, but only StopHint clears isShowingHint, so it has to be called before the
 * next hint.
 */
#include "kit/hint_controll.hpp"

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/game_links.hpp"
#include "kit/world_scale.hpp"

namespace {
const bool registered = [] {
  eng::EnumNames<TypeHint>::Set(
      {{"SpriteRendererType", TypeHint::SpriteRendererType}, {"SkeletonType", TypeHint::SkeletonType}});
  return eng::RegisterComponent<HintControll>("HintControll", [](auto& t) {
    t.Field("isIgnoreShowHint", &HintControll::isIgnoreShowHint);
    t.Field("handMain", &HintControll::handMain);
    t.Field("pivotHand", &HintControll::pivotHand);
    t.Field("handSprite", &HintControll::handSprite);
    t.Field("resultSpriteRenderer", &HintControll::resultSpriteRenderer);
    t.Field("resultCharacter", &HintControll::resultCharacter);
    t.Field("timeDelayShowTutorialFirst", &HintControll::timeDelayShowTutorialFirst);
    t.Field("timeDelayShowTutorialAfter", &HintControll::timeDelayShowTutorialAfter);
    t.Field("timeDelayNextHint", &HintControll::timeDelayNextHint);
    t.Field("timeHoldClick", &HintControll::timeHoldClick);
    t.Field("durationRotateHand", &HintControll::durationRotateHand);
    t.Field("speedMoveHint", &HintControll::speedMoveHint);
    t.Operation("ShowHintClick", &HintControll::ShowHintClick);
    t.Operation("StopHint", &HintControll::StopHint);
  });
}();

// Two ids let StopHint treat the phases differently: tweens that bring the hint in are killed,
// those that take it out are completed.
constexpr const char* kShow = "Hint Show";
constexpr const char* kHide = "Hint Hide";

// A fade of a sprite's own colour, tied to the sprite so that it ends with it.
eng::Tween FadeSprite(eng::TweenSystem& tweens, eng::SpriteRenderer& sprite, float to, float duration) {
  const eng::Handle<eng::SpriteRenderer> h(sprite);
  return tweens
      .Fade([h] { return h ? h->color.a : 0.f; },
            [h](float a) {
              if (h) h->color.a = a;
            },
            to, duration)
      .Target(sprite)
      .Ease(eng::Ease::Linear);
}

// Accepts null so that optional parts can be passed without a check, and switches the whole
// object, not just the component.
void Show(eng::Component* c, bool on) {
  if (c) c->GetObject().SetActive(on);
}
}  // namespace

void HintControll::Start() {
  // The root is hidden by zero scale and stays active, because the hint's routines run on this
  // component.
  GetObject().SetLocalScale({0, 0, 0});
  Show(resultSpriteRenderer.get(), false);
  if (resultCharacter) {
    resultCharacter->GetRefs();
    Show(resultCharacter.get(), false);
  }
  if (handMain) handMain->SetActive(false);
}

void HintControll::HideAll() {
  Show(resultSpriteRenderer.get(), false);
  Show(resultCharacter.get(), false);
  if (handMain) handMain->SetActive(false);
}

void HintControll::ShowHintSpriteRenderer(eng::SpriteRenderer& source, eng::Object& pointTarget) {
  if (isShowingHint) return;
  isShowingHint = true;
  eng::SpriteRenderer& ghost = kit::Required(resultSpriteRenderer, *this, "resultSpriteRenderer");
  ghost.sprite = source.sprite;
  ghost.drawSize = source.drawSize;
  ghost.flipX = source.flipX;
  ghost.flipY = source.flipY;
  // The root has scale 1 while a hint shows, so the ghost takes the prop's world scale as its
  // local one: a prop of 0.5 under a parent of 2 gives a ghost of 1. Colour is not copied;
  // DragHint fades the ghost's alpha.
  const eng::Vec2 s = kit::WorldScale(source.GetObject());
  ghost.GetObject().SetLocalScale({s.x, s.y, 1});
  ghost.GetObject().SetRotation(source.GetObject().Rotation());
  shown_ = {source.GetObject(), pointTarget};
  running_ = StartRoutine(DragHint(source.GetObject(), pointTarget, TypeHint::SpriteRendererType));
}

void HintControll::ShowHintSkeleton(Character& character, eng::Object& pointTarget) {
  if (isShowingHint) return;
  isShowingHint = true;
  Character& ghost = kit::Required(resultCharacter, *this, "resultCharacter");
  character.CopyToCharacter(ghost, {.localPosition = true, .angle = true, .scale = true});
  shown_ = {character.GetObject(), pointTarget};
  running_ = StartRoutine(DragHint(character.GetObject(), pointTarget, TypeHint::SkeletonType));
}

void HintControll::ShowHintClick(eng::Object& pointClickObject) {
  if (isShowingHint) return;
  isShowingHint = true;
  shown_ = {pointClickObject, {}};
  running_ = StartRoutine(ClickHint(pointClickObject));
}

void HintControll::StopHint() {
  // The routines go first: ending a tween while one still waits on it could let that routine run
  // on into its next step.
  running_.Stop();
  StopAllRoutines();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(kShow);
  tweens.Complete(kHide, eng::Callbacks::Skip);
  // The carrying move in DragHint has no id, so it is reached through the object it moves.
  tweens.Complete(GetObject(), eng::Callbacks::Skip);
  isShowingHint = false;
  shown_ = {};
  GetObject().SetLocalScale({0, 0, 0});
  HideAll();
}

// Waits for three conditions in turn; one that has been met is not asked again while the later
// ones are pending.
eng::Routine HintControll::UntilPlayable() {
  eng::World& world = GetWorld();
  co_await eng::WaitUntil([&world] { return kit::TouchInputActive(world); });
  co_await eng::WaitUntil([&world] {
    // Looked up at every poll, so a level that becomes current during the wait is noticed; with no
    // level the wait goes on.
    const ControllInteractiveInGame* level = kit::LevelCurrentInteraction(world);
    return level && level->isActivePickInteractiveAndDrop;
  });
  co_await eng::WaitWhile([this] { return isIgnoreShowHint; });
}

// The hand's press (to 42 degrees, shown) or release (to 19, faded out), on one timeline.
eng::Sequence HintControll::Press(float angle, float alpha) {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // The hand's parts are optional: a scene without them still runs the hint's timing.
  eng::Sequence s = tweens.Sequence();
  // Turn and fade run side by side for the same time, so the step lasts durationRotateHand
  // whichever parts exist; with neither, an empty interval fills in.
  if (pivotHand) s.Append(tweens.Rotate(*pivotHand, angle, durationRotateHand).Ease(eng::Ease::Linear));
  if (handSprite) s.Join(FadeSprite(tweens, *handSprite, alpha, durationRotateHand));
  if (!pivotHand && !handSprite) s.AppendInterval(durationRotateHand);
  return s;
}

eng::Routine HintControll::DragHint(eng::Handle<eng::Object> objectResult,
                                    eng::Handle<eng::Object> pointTarget, TypeHint type) {
  // Waited once per hint, before the loop. With tutorial 1 unfinished the first delay applies,
  // with only tutorial 2 unfinished the other one, and with both done there is none. Tap hints
  // have no such delay.
  if (PlayerPrefs::GetInt(DataGame::completeTutorial1, 0) == 0)
    co_await eng::Wait(timeDelayShowTutorialFirst);
  else if (PlayerPrefs::GetInt(DataGame::completeTutorial2, 0) == 0)
    co_await eng::Wait(timeDelayShowTutorialAfter);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  eng::Object& root = GetObject();
  for (;;) {
    co_await UntilPlayable();
    // Checked after the waits, since the prop or its target may have gone in the meantime.
    if (!objectResult || !pointTarget) co_return;
    if (handMain) handMain->SetActive(true);
    root.SetPosition(objectResult->Position());
    root.SetLocalScale({1, 1, 1});
    if (pivotHand) pivotHand->SetRotation(kAngleRest);
    eng::Sequence press = Press(kAnglePress, 1).Id(kShow);
    // A figure's ghost has no fade: it appears whole with the press and goes with HideAll after
    // the release. A sprite's ghost fades in over the same time as the press, so waiting for the
    // press covers both.
    if (type == TypeHint::SkeletonType) {
      Show(resultCharacter.get(), true);
    } else if (resultSpriteRenderer) {
      Show(resultSpriteRenderer.get(), true);
      FadeSprite(tweens, *resultSpriteRenderer, 1, durationRotateHand).Id(kShow);
    }
    co_await press;

    // Being speed-based, the move takes longer the farther it goes: 6 units at speed 3 take 2 s.
    // The target's position is read once, at the start, so a target that moves meanwhile is not
    // followed.
    co_await tweens.Move(root, pointTarget->Position(), speedMoveHint).SpeedBased().Ease(eng::Ease::Linear);

    // Turns the hand back and fades it out; the sprite ghost's fade shares the id, so StopHint
    // ends both together.
    eng::Sequence release = Press(kAngleRest, 0).Id(kHide);
    if (type == TypeHint::SpriteRendererType && resultSpriteRenderer)
      FadeSprite(tweens, *resultSpriteRenderer, 0, durationRotateHand).Id(kHide);
    co_await release;

    HideAll();
    root.SetLocalScale({0, 0, 0});
    co_await eng::Wait(timeDelayNextHint);
  }
}

eng::Routine HintControll::ClickHint(eng::Handle<eng::Object> pointClickObject) {
  eng::Object& root = GetObject();
  for (;;) {
    co_await UntilPlayable();
    if (!pointClickObject) co_return;
    root.SetPosition(pointClickObject->Position());
    if (handMain) handMain->SetActive(true);
    root.SetLocalScale({1, 1, 1});
    if (pivotHand) pivotHand->SetRotation(kAngleRest);
    // Press, hold and release form one sequence: with a turn of 0.3 s and a hold of 0.5 s it lasts
    // 0.3 + 0.5 + 0.3 = 1.1 s. The id goes on the whole, so StopHint ends all of it at once.
    eng::Sequence tap = Press(kAnglePress, 1);
    tap.AppendInterval(timeHoldClick);
    tap.Append(Press(kAngleRest, 0)).Id(kShow);
    // A target on the move (a prop riding a scrolling street) keeps the hand on it while it presses.
    while (tap.IsActive()) {
      // If the target vanishes during the press, the hand finishes at the last spot, and the check
      // at the top of the next pass ends the routine.
      if (pointClickObject) root.SetPosition(pointClickObject->Position());
      co_await eng::NextFrame();
    }
    HideAll();
    root.SetLocalScale({0, 0, 0});
    // The pause comes before UntilPlayable, so the next tap needs both the delay over and the
    // player able to act.
    co_await eng::Wait(timeDelayNextHint);
  }
}
