// Level 25: a driver sits whistling in his little open-top car before an old plank bridge over a gorge, a
// weight-limit sign at its end. Drop the football in his car and he drives happily across and back, light
// enough for the bridge; the ball bounces out as he swings round over a stone and sails back onto his head;
// drop the bowling ball in and the car, weighed down, creeps onto the bridge in a panic: the bridge shakes,
// sags, its sign flashes red, and it snaps under him. Each ball is drawn in the car by a slot of his figure.
#include "core/level_script.hpp"
#include "engine/anim/animator.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"
#include "kit/turn_slot_skeleton_animation.hpp"

using eng::Loop;

class Level25 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the driver in his car
  eng::Handle<Character> cauCharacter;    // the bridge (cau)
  eng::Handle<ObjectDrag> bongDaDrag;     // the football (bong da), the wrong prop
  eng::Handle<ObjectDrag>
      bongBowlingDrag;  // the bowling ball, the right prop; its drop is wired in the template
  eng::Handle<eng::Object> pointMoveOut;    // where the football drive turns round, across the bridge
  eng::Handle<eng::Object> pointMoveBreak;  // the middle of the bridge, where it gives way
  float speedHumanBongDa = 0;               // units a second of both legs of the football drive
  float speedHumanBongBowling = 0;          // units a second of the drive with the bowling ball

  void CaseFail() {
    StopLoop(huytSaoAudioPlayer);
    humanCharacter->EndOver(kTrackOver, 0);
    Lose();
    turnOffSlotSkeletonAnimation->ShowSlotHided("turnon-Ball");
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    StopLoop(huytSaoAudioPlayer);
    humanCharacter->EndOver(kTrackOver, 0);
    Win();
    turnOffSlotSkeletonAnimation->ShowSlotHided("turnon-Bowling");
    StartReaction(HandleCaseTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without one of its animations, fails as the level is
  // built rather than in the middle of a drive.
  void Start() override {
    LevelScript::Start();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Idle", "LaiXe", "HoangHot", "Chet", "Bonk", "Worry"});
    kit::RequireActs(cauCharacter, *this, "cauCharacter", {"Cau_Rung", "NhayDo", "Broken"});
    kit::Required(bongDaDrag, *this, "bongDaDrag");
    levelAnimator = GetObject().Get<eng::Animator>();
    kit::Required(levelAnimator, *this, "the level's Animator with the football's lob and the car's tipping");
    kit::Required(pointMoveOut, *this, "pointMoveOut");
    kit::Required(pointMoveBreak, *this, "pointMoveBreak");
    posStart = humanCharacter->GetObject().LocalPosition().xy();
    turnOffSlotSkeletonAnimation = humanCharacter->GetObject().Get<TurnOffSlotSkeletonAnimation>();
    kit::Required(turnOffSlotSkeletonAnimation, *this, "the driver's TurnOffSlotSkeletonAnimation");
  }

  // He whistles while he waits; the frame's prologue gives up once the level is won, so a bowling ball
  // dropped in before it ends does not set him whistling on his way to the bottom of the gorge.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    if (huytSaoAudioPlayer) huytSaoAudioPlayer.Stop();
    if (xeDiChuyenAudioClip) xeDiChuyenAudioClip.Stop();
  }

 private:
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    eng::Object& car = humanCharacter->GetObject();
    PlayOrResume(xeDiChuyenAudioClip, Clips().xeDiChuyenAudioClip);
    humanCharacter->SetActionCharacter("LaiXe", Loop::Yes, Restart::Yes);
    co_await MoveLocalTo(car, pointMoveOut->LocalPosition().xy(), speedHumanBongDa);

    turnOffSlotSkeletonAnimation->HideSlotsPicked();
    // As the car swings round, its back wheel jolts over a stone: the ball bounces out, high over the
    // gorge.
    levelAnimator->PlayState("Toss");
    humanCharacter->SetDirectLeft();
    // He sees it go and drives home looking up at it, sweating.
    humanCharacter->PlayOver(kTrackOver, "Worry", 0.15f);
    co_await MoveLocalTo(car, posStart, speedHumanBongDa);

    StopLoop(xeDiChuyenAudioClip);
    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip);
    humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    humanCharacter->SetDirectRight();
    PutBack(*bongDaDrag);
    // The ball he lost at the turn comes down out of its lob onto his head, and home to its shelf.
    levelAnimator->PlayState("Bonk");
    humanCharacter->PlayOver(kTrackOver, "Bonk", 0.2f);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    PlayOrResume(xeDiChuyenAudioClip, Clips().xeDiChuyenAudioClip);
    humanCharacter->SetActionCharacter("HoangHot", Loop::Yes, Restart::Yes);
    const eng::Flag arrived;
    MoveLocalTo(humanCharacter->GetObject(), pointMoveBreak->LocalPosition().xy(), speedHumanBongBowling)
        .OnComplete(arrived.Setter());
    co_await eng::Wait(0.2f);

    cauCharacter->SetActionCharacter("Cau_Rung", Loop::Yes, Restart::Yes);
    co_await eng::Wait(0.8f);

    cauCharacter->SetActionCharacter("NhayDo", Loop::Yes, Restart::Yes);
    // The car tips forward with the deck as it sags, its front wheels down on the planks (its tail, dragged
    // on the road till now, comes down with them).
    levelAnimator->PlayState("Sag");
    humanCharacter->PlayOver(kTrackOver, "Tip", 0.0f);
    co_await arrived;

    humanCharacter->EndOver(kTrackOver, 0.0f);
    StopLoop(xeDiChuyenAudioClip);
    cauCharacter->SetActionCharacter("Broken", Loop::No, Restart::Yes);
    levelAnimator->PlayState("Fall");
    const eng::Flag died = Completion(humanCharacter->SetActionCharacter("Chet", Loop::No, Restart::Yes));
    PlaySound(Clips().laHetRoiXuongDuoiAudioClip);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    co_await died;

    CompleteLevel();
  }

  // The track of his worried look up at the lost football and of his daze under it, and of the car's tip
  // on the sagging deck.
  static constexpr int kTrackOver = 1;

  eng::Vec2 posStart;  // the driver's local position at start, where the football drive comes back to
  eng::Handle<TurnOffSlotSkeletonAnimation> turnOffSlotSkeletonAnimation;  // shows the ball in his car
  AudioPlayerRef huytSaoAudioPlayer;         // his long whistle (huyt sao) while he waits, looping
  AudioPlayerRef xeDiChuyenAudioClip;        // the engine while the car moves (xe di chuyen), looping
  eng::Handle<eng::Animator> levelAnimator;  // the level's own: the football's lob, the car tipping
};

namespace {
const bool registered = RegisterLevel<Level25>("Level25", [](auto& t) {
  t.Field("humanCharacter", &Level25::humanCharacter);
  t.Field("cauCharacter", &Level25::cauCharacter);
  t.Field("bongDaDrag", &Level25::bongDaDrag);
  t.Field("bongBowlingDrag", &Level25::bongBowlingDrag);
  t.Field("pointMoveOut", &Level25::pointMoveOut);
  t.Field("pointMoveBreak", &Level25::pointMoveBreak);
  t.Field("speedHumanBongDa", &Level25::speedHumanBongDa);
  t.Field("speedHumanBongBowling", &Level25::speedHumanBongBowling);
  t.Operation("CaseFail", &Level25::CaseFail);
  t.Operation("CaseTrue", &Level25::CaseTrue);
});
}  // namespace
