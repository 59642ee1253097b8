// Level 71: a man in his office suit is caught in a thunderstorm in the park, soaked and shivering, the rain
// pouring without end. On the bench beside him hang a yellow poncho and a big black umbrella with a long
// steel spike. Hand him the poncho and he pulls it on, smug - until a bolt strikes the lawn beside him and
// the blast blows it off him. Hand him the umbrella and he holds it up high, spike to the sky, and the next
// bolt comes straight down onto it.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level71 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man in the rain, with the storm's bolts
  eng::Handle<ObjectDrag> aoMuaDrag;         // the poncho (ao mua), the wrong prop
  AudioPlayerRef tiengMuaAudioPlayer;        // the rain (tieng mua), looping while the level is shown

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the man, one of his acts or the poncho is a fault when the level is built, not
  // a stall after the drop.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "Ao_Mua", "Die"});
    kit::Required(aoMuaDrag, *this, "aoMuaDrag");
  }

  // The storm is the weather, not the puzzle: the rain starts (and comes back each time the level is shown
  // again) even when a prop was handed over first, so the routine waits only for the monster of the level
  // before, never for an outcome. It sets the man's idle only when no outcome has set his act.
  eng::Routine ActionGame() override {
    if (!co_await PrologueBesideOutcomes()) co_return;
    co_await PauseMusicForTheLevel();
    PlayOrResume(tiengMuaAudioPlayer, Clips().tiengMuaAudioClip);
    if (!isWined && !Reacting()) gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(tiengMuaAudioPlayer);
    ResumeMusic();
  }

 private:
  // He pulls the poncho on; a bolt strikes beside him and the blast blows it away.
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto coat = gameplayCharacter->SetActionCharacter("Ao_Mua", eng::Loop::No, Restart::Yes);
    if (coat)
      coat->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "set_danh") PlaySound(Clips().setDanhAudioClip);  // the lightning strikes (set danh)
      });
    co_await Completion(coat);

    PutBack(*aoMuaDrag);
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  // A bolt beside him, then the one that finds the umbrella's spike.
  eng::Routine HandleTrue() {
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "set_danh") {
          PlaySound(Clips().setDanhAudioClip);
        } else if (e.name == "set_danh_trung_nguoi") {  // the lightning hits him (trung nguoi)
          PlaySound(Clips().namLaHetAudioClip);         // his scream (nam la het)
        }
      });
    co_await Completion(die);

    // He is left lying as the act ends.
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level71>("Level71", [](auto& t) {
  t.Field("gameplayCharacter", &Level71::gameplayCharacter);
  t.Field("aoMuaDrag", &Level71::aoMuaDrag);
  t.Operation("CaseFail", &Level71::CaseFail);
  t.Operation("CaseTrue", &Level71::CaseTrue);
});
}  // namespace
