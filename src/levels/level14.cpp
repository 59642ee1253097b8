// Level 14: a truck rolls down a country road, its driver whistling at the wheel, a plank rocking on a log on
// its bed with a loose brick on its low end. Drop the big crate of pillows on the plank and he only brakes
// and drives on; drop the small crate with the anvil in it and the plank flings the brick onto his head. Both
// outcomes are acted by the truck's own figure, which shows its crates while it brakes.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"
#include "kit/turn_slot_skeleton_animation.hpp"

using eng::Loop;

class Level14 : public LevelScript {
 public:
  eng::Handle<Character> carCharacter;     // the truck (xe) with its driver and load
  eng::Handle<ObjectDrag> thungTruocDrag;  // the front crate (thung truoc): pillows, on the hood
  eng::Handle<ObjectDrag> thungSauDrag;    // the back crate (thung sau): the anvil, at the tailgate
  // The truck's own crates, hidden while it drives and the crate props lie over them.
  eng::Handle<TurnOffSlotSkeletonAnimation> carTurnOffSlotSkeletonAnimation;
  eng::Handle<BGScrollMovement> bGScrollMovement;  // the road going by
  float timeDelayStopMovementBG = 0;               // from the start of a braking to the road standing still
  AudioPlayerRef xeDiChuyenAudioPlayer;            // the engine humming (xe di chuyen: the truck driving)

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a truck without one of its animations, fails as the level loads
  // rather than halfway through a braking.
  void Start() override {
    kit::Required(thungTruocDrag, *this, "thungTruocDrag");
    kit::Required(thungSauDrag, *this, "thungSauDrag");
    kit::Required(carTurnOffSlotSkeletonAnimation, *this, "carTurnOffSlotSkeletonAnimation");
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");
    kit::RequireActs(carCharacter, *this, "carCharacter",
                     {"Idle", "Phanh_ThungT", "Phanh_ThungS", "Phanh_ThungS_Loop"});
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(xeDiChuyenAudioPlayer, Clips().xeDiChuyenAudioClip, 0.3f);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(xeDiChuyenAudioPlayer);
  }

 private:
  eng::Routine HandleFail() {
    StartBraking();
    const eng::Flag braked =
        Completion(carCharacter->SetActionCharacter("Phanh_ThungT", Loop::No, Restart::Yes));
    co_await eng::Wait(timeDelayStopMovementBG);

    bGScrollMovement->PauseMovement();
    co_await braked;

    carCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    carTurnOffSlotSkeletonAnimation->HideSlotsPicked();
    bGScrollMovement->ResumeMovement();
    thungTruocDrag->SetActive();
    thungSauDrag->SetActive();
    SetInteractive(true);
    if (xeDiChuyenAudioPlayer) xeDiChuyenAudioPlayer.UnPause();
  }

  eng::Routine HandleTrue() {
    bGScrollMovement->PauseMovement();
    StartBraking();
    const eng::Flag braked =
        Completion(carCharacter->SetActionCharacter("Phanh_ThungS", Loop::No, Restart::Yes));
    PlaySound(Clips().gachDapVaoDauAudioClip, 1, 0.4f);  // the brick lands on his head
    co_await eng::Wait(timeDelayStopMovementBG);

    bGScrollMovement->PauseMovement();
    co_await braked;

    carCharacter->SetActionCharacter("Phanh_ThungS_Loop", Loop::Yes, Restart::Yes);
    co_await eng::Wait(1);

    CompleteLevel();
    ShowItemCollectEndLevel1();
    StopLoop(xeDiChuyenAudioPlayer);
  }

  // The start of either braking: the truck's crates take the place of the props, nothing can be dropped,
  // the engine falls silent under the screech.
  void StartBraking() {
    carTurnOffSlotSkeletonAnimation->ShowSlotHided();
    thungTruocDrag->SetInActive();
    thungSauDrag->SetInActive();
    SetInteractive(false);
    PauseLoop(xeDiChuyenAudioPlayer);
    PlaySound(Clips().phanhXeAudioClip);  // the brakes screech
  }
};

namespace {
const bool registered = RegisterLevel<Level14>("Level14", [](auto& t) {
  t.Field("carCharacter", &Level14::carCharacter);
  t.Field("thungTruocDrag", &Level14::thungTruocDrag);
  t.Field("thungSauDrag", &Level14::thungSauDrag);
  t.Field("carTurnOffSlotSkeletonAnimation", &Level14::carTurnOffSlotSkeletonAnimation);
  t.Field("bGScrollMovement", &Level14::bGScrollMovement);
  t.Field("timeDelayStopMovementBG", &Level14::timeDelayStopMovementBG);
  t.Operation("CaseFail", &Level14::CaseFail);
  t.Operation("CaseTrue", &Level14::CaseTrue);
});
}  // namespace
