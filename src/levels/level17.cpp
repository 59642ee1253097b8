// Level 17: a boxer trains bare-handed on a heavy bag that hangs from a big hook on a chain, panting after
// every punch. The glove only softens his punch, and he shakes it off in disgust; the syringe of power
// serum swells him up for one enormous punch that blasts the bag off its hook, and the hook, swinging
// back, runs him through.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level17 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the boxer and his bag
  eng::Handle<ObjectDrag> baoTayDrag;        // the boxing glove (bao tay)

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the figure or the prop is a fault when the level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(gameplayCharacter, *this, "gameplayCharacter");
    kit::Required(baoTayDrag, *this, "baoTayDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    TrainBareHanded();
  }

 private:
  // "Attack_TayKo": bare-handed (tay ko) punches, each landing with a thump and followed by his panting.
  void TrainBareHanded() {
    const auto training = gameplayCharacter->SetActionCharacter("Attack_TayKo", eng::Loop::Yes, Restart::Yes);
    if (training)
      training->OnEvent([](const eng::AnimationEvent&) {
        PlaySound(Clips().cuDamBocAudioClip);
        PlaySound(Clips().thoDocAudioClip, 1, 0.6f);
      });
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto gloved = gameplayCharacter->SetActionCharacter("Attack_GangTay", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().cuDamBocAudioClip, 1, 0.1f);
    PlaySound(Clips().thoDocAudioClip, 1, 0.6f);
    co_await Completion(gloved);

    TrainBareHanded();
    PutBack(*baoTayDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await Completion(gameplayCharacter->SetActionCharacter("Attack_Tiem", eng::Loop::No, Restart::Yes));

    PlaySound(Clips().powerUpAudioClip);
    const auto power = gameplayCharacter->SetActionCharacter("Attack_Power", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().donLucDamManh1PhatAudioClip, 1, 1.3f);  // all his strength in one punch
    co_await Completion(power);

    PlaySound(Clips().mocTreoDamXuyenQuaNguoiAudioClip);  // the hook runs him through
    bloodHumanDieArray.at(0).SetActive();
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level17>("Level17", [](auto& t) {
  t.Field("gameplayCharacter", &Level17::gameplayCharacter);
  t.Field("baoTayDrag", &Level17::baoTayDrag);
  t.Operation("CaseFail", &Level17::CaseFail);
  t.Operation("CaseTrue", &Level17::CaseTrue);
});
}  // namespace
