// Level 46: a snake charmer sits on his stool in the market square, his cobra asleep in its basket and a fat
// fly buzzing about them. Hand him his flute and he plays: the cobra rises and sways to the tune, then
// snatches the flute, bonks him with its hood and plays on itself while he sits dazed. Hand him the fly
// swatter and he goes after the fly; it settles on the sleeping cobra's head, he swats it, the fly gets away,
// and the cobra wakes up furious and bites him on the nose.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level46 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the charmer, with his basket, his cobra and the fly
  eng::Handle<ObjectDrag> saoDrag;           // the gourd flute (sao)
  float durationThoiSao = 0;                 // how long he plays the flute (thoi sao) before he gives up
  AudioPlayerRef thoiSaoAudioPlayer;         // the flute tune, looping while he plays

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template that leaves out the figure, the flute or the blood, or a figure without an act the script
  // plays, is a fault as the level is first shown, not a stall halfway through a reaction.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "ThoiSao", "RoiMu", "Die_Loop"});
    kit::Required(saoDrag, *this, "saoDrag");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray");
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(thoiSaoAudioPlayer);
  }

 private:
  // He plays, the cobra takes the flute off him and plays on; when the time is up the tune stops, the cobra
  // sinks back to sleep and the flute goes back.
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlayOrResume(thoiSaoAudioPlayer, Clips().thoiSaoAudioClip);
    gameplayCharacter->SetActionCharacter("ThoiSao", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(durationThoiSao);

    StopLoop(thoiSaoAudioPlayer);
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*saoDrag);
    SetInteractive(true);
  }

  // After the fly with the swatter: the swat lands on the cobra, and the cobra bites back.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto swat = gameplayCharacter->SetActionCharacter("RoiMu", eng::Loop::No, Restart::Yes);
    if (swat)
      swat->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name != "Can") return;  // the bite (can)
        bloodHumanDieArray.at(0).SetActive();
        PlaySound(Clips().lahetAudioClip);
      });
    PlaySound(Clips().tiengRuoiAudioClip);
    co_await Completion(swat);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level46>("Level46", [](auto& t) {
  t.Field("gameplayCharacter", &Level46::gameplayCharacter);
  t.Field("saoDrag", &Level46::saoDrag);
  t.Field("durationThoiSao", &Level46::durationThoiSao);
  t.Operation("CaseFail", &Level46::CaseFail);
  t.Operation("CaseTrue", &Level46::CaseTrue);
});
}  // namespace
