// The frame every level script is written in: the idle routine started on activation while the level is not
// won, its prologue (a short wait, then the end of the previous level's sequence), reaction routines that the
// idle routine never talks over, and the small pieces for loops that are played or resumed and props that
// are put back.
//
//   eng::Routine Level5::ActionGame() {
//     if (!co_await Prologue()) co_return;
//     humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
//     ...
//   }
//   void Level5::CaseFail() { Lose(); StartReaction(HandleFail()); }
//   eng::Routine Level5::HandleFail() {
//     SetInteractive(false);
//     PlaySound(Clips().tucGianAudioClip);
//     co_await humanCharacter->SetActionCharacter("Angry", Loop::No, Restart::Yes);
//     co_await MoveLocalTo(humanCharacter->GetObject(), *pointDoor, speedHumanMove);
//     PutBack(*wrenchDrag);
//     SetInteractive(true);
//   }
#pragma once
#include <coroutine>
#include <memory>

#include "core/level_base.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"

class LevelScript : public LevelBase {
 public:
  eng::RoutineHandle actionGameCoroutine;

  // A reaction (the routine a case starts) is running; the idle routine waits for it before it sets its
  // scene.
  bool Reacting() const { return reactionsRunning_ > 0; }

 protected:
  // Whether the level has an idle routine; levels without one leave their first animation standing.
  virtual bool HasActionGame() const { return true; }
  virtual eng::Routine ActionGame() { co_return; }

  // Activation: the idle routine starts while the level is not won. Scripts that override this call it first.
  void OnEnable() override;
  // Deactivation: the base's clean-up, then every loop started through PlayOrResume is stopped.
  void OnDisable() override;

  // Starts (or starts again) the idle routine and keeps its handle.
  void StartActionGame();
  void StopActionGame() { actionGameCoroutine.Stop(); }

  // The prologue of an idle routine: wait 0.05 s; give up when the level is no longer active; wait until the
  // monster's sequence has ended; then wait until no reaction is running, and give up once the level is won,
  // so that an outcome that arrived meanwhile keeps the animation it waits for. True: go on with the cycle.
  class PrologueAwaiter;
  PrologueAwaiter Prologue();
  // The prologue of a routine that runs beside the outcomes (a level's weather, its journey, its night, or a
  // cycle that its reactions wait on): wait 0.05 s; give up when the level is no longer active; wait until
  // the monster's sequence has ended. It never waits for an outcome, so the routine runs under one that
  // came first, won or not.
  PrologueAwaiter PrologueBesideOutcomes();

  // Runs a reaction routine, counted as running until it ends or is stopped.
  eng::RoutineHandle StartReaction(eng::Routine reaction);

  // Interaction off / on: every drop target and pickable collider of the level. On unless won does nothing
  // once the level is won.
  void SetInteractive(bool on);
  void SetInteractiveUnlessWon() {
    if (!isWined) SetInteractive(true);
  }

  // A flag set when the animation entry completes its first pass, for a wait further on than the next line
  // (an empty entry: set at once).
  static eng::Flag Completion(const eng::Handle<eng::TrackEntry>& entry) {
    eng::Flag done;
    if (entry)
      entry->OnComplete(done.Setter());
    else
      done.Set();
    return done;
  }

  // The world's tweens, for the moves and sequences a reaction builds itself.
  eng::TweenSystem& Tweens() { return GetWorld().Get<eng::TweenSystem>(); }

  // Pauses the music under the level's own bed of sound. Shown from the home screen, a level starts while the
  // gameplay track is still fading in, and that switch would undo a pause made before it ends: the pause
  // waits for it (at once when no switch is under way).
  eng::Routine PauseMusicForTheLevel();
  // The music back on in the deactivation of a level that paused it, whatever happened; when the game is
  // torn down the sound system has gone first and there is nothing to resume.
  static void ResumeMusic();

  // The sound catalogue and its one-shots.
  static AudioManager& Audio();
  static const AudioClipData& Clips() { return Audio().Clips(); }
  static void PlaySound(const eng::AudioClipRef& clip, float volume = 1, float delay = 0) {
    Audio().PlayOneShot(clip, volume, delay);
  }

  // A run or flight to a point's local position (z 0): linear at `speed` units a second, replacing the move
  // the object was making. co_await it to wait for the arrival.
  static eng::Tween MoveLocalTo(eng::Object& object, eng::Vec2 to, float speed);
  static eng::Tween MoveLocalTo(eng::Object& object, const eng::Object& point, float speed) {
    return MoveLocalTo(object, point.LocalPosition().xy(), speed);
  }

  // A loop player of the level: started with the clip when the field is empty (kept there), else resumed
  // when paused. The frame keeps hold of every loop started here and stops it when the level is deactivated,
  // paused ones too: a paused loop left in the pool would start again at the next resume of all sounds (the
  // game coming back to the foreground), long after its level is gone.
  void PlayOrResume(AudioPlayerRef& player, const eng::AudioClipRef& clip, float volume = 1) {
    if (player) {
      player.UnPause();
      return;
    }
    player = Audio().PlayLoopSound(clip, volume, 0);
    loops_.push_back(player);
  }
  static void PauseLoop(const AudioPlayerRef& player) {
    if (player) player.Pause();
  }
  // Stops a loop that is playing; the field keeps the reference (a stopped player belongs to the pool).
  static void StopIfPlaying(const AudioPlayerRef& player) {
    if (player && player.State() == StateAudio::Playing) player.Stop();
  }
  // Stops a loop and clears its field.
  static void StopLoop(AudioPlayerRef& player) {
    if (player) player.Stop();
    player.reset();
  }

  // Put-back after a fail: the prop is shown, allowed back, and reset to its start at once (or glides back).
  template <class Drag>
  static void PutBack(Drag& drag) {
    drag.SetActive();
    drag.CanMoveBack();
    drag.EndDragInstant();
  }
  // The glide back; co_await the flag it returns to wait for the arrival.
  template <class Drag>
  static eng::Flag GlideBack(Drag& drag) {
    eng::Flag home;
    drag.SetActive();
    drag.CanMoveBack();
    drag.EndDragEvent(home.Setter());
    return home;
  }
  // The busy guard: a true drop that arrives while the figure is busy glides back 0.1 s later.
  template <class Drag>
  void ReturnWhileBusy(Drag& drag) {
    const eng::Handle<Drag> h(drag);
    GetWorld().template Get<eng::TweenSystem>().Sequence().AppendInterval(0.1f).AppendCallback([h] {
      if (h) GlideBack(*h);
    });
  }

 private:
  eng::Routine PrologueSteps(std::shared_ptr<bool> goOn, bool waitForOutcomes);
  eng::Routine Counted(eng::Routine reaction);
  int reactionsRunning_ = 0;
  std::vector<AudioPlayerRef> loops_;
};

class LevelScript::PrologueAwaiter {
 public:
  PrologueAwaiter(eng::Routine steps, std::shared_ptr<bool> goOn)
      : steps_(std::move(steps)), goOn_(std::move(goOn)) {}
  bool await_ready() const noexcept { return steps_.await_ready(); }
  std::coroutine_handle<> await_suspend(eng::Routine::Handle parent) noexcept {
    return steps_.await_suspend(parent);
  }
  bool await_resume() {
    steps_.await_resume();
    return *goOn_;
  }

 private:
  eng::Routine steps_;
  std::shared_ptr<bool> goOn_;
};
