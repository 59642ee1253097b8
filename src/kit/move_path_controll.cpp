/*
 * Runs an endless cycle of walking and standing as a routine that is started on each activation.
 * Start looks up the figure and the path tween among the object's children, and the routine then
 * drives both together, so the walk animation runs while the path plays and the idle one while it
 * is paused.
 */
#include "kit/move_path_controll.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/path_tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered = eng::RegisterComponent<MovePathControll>("MovePathControll", [](auto& t) {
  t.Field("durationMove", &MovePathControll::durationMove);
  t.Field("timeDelayStart", &MovePathControll::timeDelayStart);
  t.Field("timeDelayBetween", &MovePathControll::timeDelayBetween);
  t.Field("nameAnimMove", &MovePathControll::nameAnimMove);
  t.Field("nameAnimIdle", &MovePathControll::nameAnimIdle);
});
}  // namespace

void MovePathControll::Start() {
  character = GetObject().GetInChildren<Character>(true);
  tweenPath = GetObject().GetInChildren<eng::PathTween>(true);
  kit::Required(character, *this, "Character");
  kit::Required(tweenPath, *this, "PathTween");
}

eng::Routine MovePathControll::Walking() {
  // Start fills the two handles the routine works with, and the routine first uses them after this
  // wait.
  co_await eng::Wait(0.05);
  // The object may have been switched off again during the wait.
  if (!GetObject().ActiveInHierarchy()) co_return;
  eng::World& world = GetWorld();
  co_await eng::WaitWhile([&world] { return kit::IsNextingLevel(world); });
  co_await eng::Wait(timeDelayStart);
  // With durationMove 2 and timeDelayBetween 1 a round takes 3 seconds; timeDelayStart is spent
  // only once, before the first round.
  for (;;) {
    kit::Required(character, *this, "Character")
        .SetActionCharacter(nameAnimMove, eng::Loop::Yes, Restart::Yes);
    kit::Required(tweenPath, *this, "PathTween").Play();
    co_await eng::Wait(durationMove);
    kit::Required(character, *this, "Character")
        .SetActionCharacter(nameAnimIdle, eng::Loop::Yes, Restart::Yes);
    kit::Required(tweenPath, *this, "PathTween").Pause();
    co_await eng::Wait(timeDelayBetween);
  }
}
