// Level 72: a glutton stands at his kitchen table stuffing himself with sausages from a heaped plate,
// chomping loudly, a big carving knife lying by the plate. Beside him wait a red party balloon with a present
// on its string and a pink balloon dog. Hand him the balloon and the present floats down to him: an old
// sock, nothing to eat, and glumly he gets back to his sausages. Hand him the balloon dog and he takes it for
// more sausages: he bites, it bursts in his face, he jumps and lands against the table, and the knife flips
// up off it and comes down in his head.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kGiftHeld = 1.5f;  // seconds he hugs the present before he eats on
}  // namespace

class Level72 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the eater, with his table, the knife and the present
  eng::Handle<ObjectDrag> bongBayDrag;       // the party balloon (bong bay), the wrong prop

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
  // A template that leaves out the eater, one of his acts, the balloon or the blood is a fault when the level
  // is built, not a stall after the drop.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Eat", "Gift_Box_Start", "Gift_Box_Loop", "Die"});
    kit::Required(bongBayDrag, *this, "bongBayDrag");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Eat();
  }

 private:
  // He eats on, each bite a chomp. Only the eating carries the chomps: the present's acts are silent.
  void Eat() {
    const auto eat = gameplayCharacter->SetActionCharacter("Eat", eng::Loop::Yes, Restart::Yes);
    if (eat)
      eat->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "an") PlaySound(Clips().ngoamAudioClip);  // a bite (an), a chomp (ngoam)
      });
  }

  // The present floats down on the balloon's string: an old sock, looked at glumly.
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Gift_Box_Start", eng::Loop::No, Restart::Yes);
    gameplayCharacter->SetActionCharacter("Gift_Box_Loop", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(kGiftHeld);

    PutBack(*bongBayDrag);
    Eat();
    SetInteractive(true);
  }

  // The balloon dog bursts in his face, and the knife comes down.
  eng::Routine HandleTrue() {
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "bong_no") {  // the balloon bursts (bong no)
          PlaySound(Clips().bongBayNoAudioClip);
        } else if (e.name == "dao_dam") {  // the knife stabs (dao dam)
          bloodHumanDieArray.at(0).SetActive();
          PlaySound(Clips().xienDamXuyenAudioClip);
        }
      });
    co_await Completion(die);

    // He is left face down on the table as the act ends.
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level72>("Level72", [](auto& t) {
  t.Field("gameplayCharacter", &Level72::gameplayCharacter);
  t.Field("bongBayDrag", &Level72::bongBayDrag);
  t.Operation("CaseFail", &Level72::CaseFail);
  t.Operation("CaseTrue", &Level72::CaseTrue);
});
}  // namespace
