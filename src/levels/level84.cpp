// Level 84: a print-shop worker trims reams on a paper guillotine, run after run - up for the lever, down
// with the blade. Hand him the scissors and he cuts a chain of paper dolls instead, and gets back to the
// machine. Drop the banana skin at his feet: he steps up for the lever onto it, pitches onto the bed with
// his head under the blade and pulls the lever as he falls. Not a sound in the whole level.
#include "core/level_script.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level84 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the worker, with his guillotine
  eng::Handle<ObjectDrag> cutDrag;           // the scissors
  float timeNextAction = 0;                  // the pause between two runs of the machine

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
  // A template that leaves out the worker, one of his acts or the scissors is a fault when the level is
  // built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"May_Cat", "Cat_Keo", "Die"});
    kit::Required(cutDrag, *this, "cutDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      co_await gameplayCharacter->SetActionCharacter("May_Cat", eng::Loop::No, Restart::Yes);  // the machine
      co_await eng::Wait(timeNextAction);
    }
  }

 private:
  // The scissors: a chain of paper dolls (cat keo: cutting with scissors), and back to the machine.
  eng::Routine HandleFail() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Cat_Keo", eng::Loop::No, Restart::Yes);
    StartActionGame();
    PutBack(*cutDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level84>("Level84", [](auto& t) {
  t.Field("gameplayCharacter", &Level84::gameplayCharacter);
  t.Field("cutDrag", &Level84::cutDrag);
  t.Field("timeNextAction", &Level84::timeNextAction);
  t.Operation("CaseFail", &Level84::CaseFail);
  t.Operation("CaseTrue", &Level84::CaseTrue);
});
}  // namespace
