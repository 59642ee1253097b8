// Level 73: late at night a man glares up at his bedroom ceiling while a racket breaks out in the empty attic
// over him, again and again. Hand him the broom and he rams it into the ceiling: quiet, for a moment, and
// then it starts again. Hand him the old mirror: the ghost of the house shows up in the glass, right behind
// him, and he dies of fright.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kFirstBurst = 0.5f;  // seconds of quiet after the prologue before the first burst
}  // namespace

class Level73 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man
  eng::Handle<Character> tiengOnCharacter;   // the noise (tieng on) from the ceiling: the attic over him
  eng::Handle<ObjectDrag> choiDrag;          // the broom (choi), the wrong prop
  float timeDelayShowTiengOn = 0;            // quiet seconds between two bursts of noise
  float timeWaitChocTranNha = 0;             // seconds he keeps the broom to the ceiling (choc tran nha)

  // Neither case stops the noise: the broom silences it when it hits the ceiling, and in the true case it
  // rackets on until he lies dead.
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
  // A template that leaves out the man, the noise, one of their acts or the broom is a fault when the level
  // is built, not a racket that never stops.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "Choc_Tran_Nha", "Choc_Tran_Nha_Loop", "Die"});
    kit::RequireActs(tiengOnCharacter, *this, "tiengOnCharacter", {"Idle", "Action"});
    kit::Required(choiDrag, *this, "choiDrag");
  }

  // A burst of noise, a spell of quiet, for ever. An "Idle" the man already plays goes on without a restart.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::No);
    tiengOnCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(kFirstBurst);
    for (;;) {
      const auto burst = tiengOnCharacter->SetActionCharacter("Action", eng::Loop::Yes, Restart::Yes);
      if (burst)
        burst->OnEvent([](const eng::AnimationEvent& e) {
          if (e.name == "tieng_on") PlaySound(Clips().tiengOnTuTranNhaAudioClip);
        });
      co_await Completion(burst);

      tiengOnCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeDelayShowTiengOn);
    }
  }

 private:
  // The broom: the noise goes on until the handle hits the ceiling, and comes back with the idle routine.
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto poke = gameplayCharacter->SetActionCharacter("Choc_Tran_Nha", eng::Loop::No, Restart::Yes);
    if (poke)
      poke->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name != "choc_tran_nha") return;
        PlaySound(Clips().camChoiTrocTranNhaAudioClip);
        StopActionGame();
        tiengOnCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);  // quiet falls
      });
    co_await Completion(poke);

    gameplayCharacter->SetActionCharacter("Choc_Tran_Nha_Loop", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitChocTranNha);

    StartActionGame();  // after its prologue he is back to glaring, and the racket starts up again
    PutBack(*choiDrag);
    SetInteractive(true);
  }

  // The mirror: the noise rackets on under his fright and falls silent only when he lies dead.
  eng::Routine HandleTrue() {
    const auto fright = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (fright)
      fright->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "nv_trong_guong_xh")  // the ghost shows up in the glass
          PlaySound(Clips().laHetNhinVaoGuongAudioClip);
      });
    co_await Completion(fright);

    StopActionGame();
    bloodHumanDieArray.at(0).SetActive();
    tiengOnCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level73>("Level73", [](auto& t) {
  t.Field("gameplayCharacter", &Level73::gameplayCharacter);
  t.Field("tiengOnCharacter", &Level73::tiengOnCharacter);
  t.Field("choiDrag", &Level73::choiDrag);
  t.Field("timeDelayShowTiengOn", &Level73::timeDelayShowTiengOn);
  t.Field("timeWaitChocTranNha", &Level73::timeWaitChocTranNha);
  t.Operation("CaseFail", &Level73::CaseFail);
  t.Operation("CaseTrue", &Level73::CaseTrue);
});
}  // namespace
