/*
 * Runs a level's idle routine and its reactions side by side without letting them clash.
 * Activation starts the idle routine, whose prologue holds it back while the monster's sequence or
 * a counted reaction is running. StartReaction wraps each reaction so that the count follows the
 * life of its coroutine frame, and Reacting reads that count. Deactivation runs the base clean-up
 * and then stops the loops the level started.
 */
#include "core/level_script.hpp"

#include "core/tween_extension.hpp"

namespace {
const bool registered =
    eng::RegisterComponent<LevelScript>("LevelScript", [](auto& t) { t.template Base<LevelBase>(); });

// Counts a reaction while its frame lives; the level may be gone first.
class ReactionCount {
 public:
  // The count is a reference into the level itself, so the destructor tests the handle before
  // touching it.
  ReactionCount(eng::Handle<LevelScript> level, int& count) : level_(std::move(level)), count_(count) {
    ++count_;
  }
  ~ReactionCount() {
    if (level_) --count_;
  }
  ReactionCount(const ReactionCount&) = delete;
  ReactionCount& operator=(const ReactionCount&) = delete;

 private:
  eng::Handle<LevelScript> level_;
  int& count_;
};
}  // namespace

void LevelScript::SetInteractive(bool on) {
  if (!controllInteractiveInGame)
    throw std::logic_error(GetObject().Path() + ": the level has no ControllInteractiveInGame");
  controllInteractiveInGame->UpdateStateDropBoxAndPickInteractive(on);
}

eng::Routine LevelScript::PauseMusicForTheLevel() {
  if (Audio().IsSwitchingMusic()) co_await eng::WaitWhile([] { return Audio().IsSwitchingMusic(); });
  Audio().Pause(TypeAudio::Music);
}

void LevelScript::ResumeMusic() {
  if (AudioManager* audio = AudioManager::Instance()) audio->UnPause(TypeAudio::Music);
}

AudioManager& LevelScript::Audio() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) throw std::logic_error("the scene has no AudioManager");
  return *audio;
}

// With SpeedBased the number is a speed, not a duration: 6 units at speed 3 take 2 seconds.
eng::Tween LevelScript::MoveLocalTo(eng::Object& object, eng::Vec2 to, float speed) {
  return TweenExtension::DoLocalMoveAutoKill(object, {to.x, to.y, 0}, speed)
      .Ease(eng::Ease::Linear)
      .SpeedBased();
}

void LevelScript::OnEnable() {
  if (!isWined && HasActionGame()) StartActionGame();
}

void LevelScript::OnDisable() {
  LevelBase::OnDisable();
  for (const AudioPlayerRef& loop : loops_)
    if (loop) loop.Stop();  // a reference whose player went on to another sound reads empty
  loops_.clear();
}

void LevelScript::StartActionGame() {
  // The old routine is stopped first, so two idle routines never drive the level together.
  actionGameCoroutine.Stop();
  actionGameCoroutine = StartRoutine(ActionGame());
}

LevelScript::PrologueAwaiter LevelScript::Prologue() {
  // The flag starts false and only the last line of PrologueSteps sets it, so every early return
  // there reads as giving up.
  auto goOn = std::make_shared<bool>(false);
  return PrologueAwaiter(PrologueSteps(goOn, true), goOn);
}

LevelScript::PrologueAwaiter LevelScript::PrologueBesideOutcomes() {
  auto goOn = std::make_shared<bool>(false);
  return PrologueAwaiter(PrologueSteps(goOn, false), goOn);
}

eng::Routine LevelScript::PrologueSteps(std::shared_ptr<bool> goOn, bool waitForOutcomes) {
  co_await eng::Wait(0.05);
  if (!GetObject().ActiveInHierarchy()) co_return;
  // A wait costs a frame even when its condition already holds, so each is entered only when needed.
  if (MonsterIsNexting()) co_await eng::WaitWhile([] { return MonsterIsNexting(); });
  if (waitForOutcomes) {
    if (Reacting()) co_await eng::WaitWhile([this] { return Reacting(); });
    // Read after the wait because the reaction just waited for may belong to a win.
    if (isWined) co_return;
  }
  *goOn = true;
}

eng::RoutineHandle LevelScript::StartReaction(eng::Routine reaction) {
  return StartRoutine(Counted(std::move(reaction)));
}

// The reaction is taken by value and so lives in this frame. Destroying the frame also destroys
// the counter, which lowers the count on a normal end, an exception or a stop alike.
eng::Routine LevelScript::Counted(eng::Routine reaction) {
  const ReactionCount count(eng::Handle<LevelScript>(this), reactionsRunning_);
  co_await reaction;
}
