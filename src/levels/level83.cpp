// Level 83: a stage magician does his hat trick over and over - passes over the top hat on his table, a dip
// inside, and up comes the white rabbit, to his own titter. Hand him his wand and he turns it into a bouquet
// with a "ta-da!" and goes back to his routine. Stand the sword of his sword-box trick in the hat: on with
// the act, and up out of the hat comes the sword, straight through his belly; the rabbit peeks out, baffled.
#include <memory>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level83 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the magician, with his table, the hat on it and its rabbit
  eng::Handle<ObjectDrag> duaDrag;           // his wand (dua: the stick)
  float timeNextAction = 0;                  // the pause between two hat tricks

  void CaseFail() {
    StopActionGame();
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    StopActionGame();
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the magician, one of his acts or the wand is a fault when the level is built,
  // not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Ao_Thuat_1", "Ao_Thuat_2", "Die"});
    kit::Required(duaDrag, *this, "duaDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      // The rabbit trick (ao thuat: a magic trick). He titters at the first rabbit of each trick only, however
      // many times the act cues it.
      auto giggled = std::make_shared<bool>(false);
      const auto trick = gameplayCharacter->SetActionCharacter("Ao_Thuat_1", eng::Loop::No, Restart::Yes);
      if (trick)
        trick->OnEvent([giggled](const eng::AnimationEvent& e) {
          if (e.name != "boss_hien" || *giggled) return;  // the rabbit shows up
          *giggled = true;
          PlaySound(Clips().nhanVatCuoiHiHiAudioClip);
        });
      co_await Completion(trick);
      co_await eng::Wait(timeNextAction);
    }
  }

 private:
  // The wand: the big finish of his act, and then straight back to the hat trick.
  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto flourish = gameplayCharacter->SetActionCharacter("Ao_Thuat_2", eng::Loop::No, Restart::Yes);
    if (flourish)
      flourish->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "bien") PlaySound(Clips().taDaAudioClip);  // the wand turns into flowers (bien: change)
      });
    co_await Completion(flourish);

    StartActionGame();
    PutBack(*duaDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto death = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (death)
      death->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "dam_trung_bung") {  // the sword through his belly
          PlaySound(Clips().daoDamQuaNguoiAudioClip);
          bloodHumanDieArray.at(0).SetActive();
        } else if (e.name == "chu_hien") {  // the rabbit peeks out at him
          PlaySound(Clips().khoHieuAudioClip);
        }
      });
    co_await Completion(death);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level83>("Level83", [](auto& t) {
  t.Field("gameplayCharacter", &Level83::gameplayCharacter);
  t.Field("duaDrag", &Level83::duaDrag);
  t.Field("timeNextAction", &Level83::timeNextAction);
  t.Operation("CaseFail", &Level83::CaseFail);
  t.Operation("CaseTrue", &Level83::CaseTrue);
});
}  // namespace
