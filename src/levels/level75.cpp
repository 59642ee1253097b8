// Level 75: a boy traverses the climbing wall in the park, back and forth between its two ends, for ever.
// Hand him his phone and he stops where he clings for a selfie, then climbs on from that very hold. Drop the
// bread on him instead: the crumbs land in his hair, a crow swoops down to peck at them, he lets go to swat
// it and drops off the wall onto the ground, and the crow flaps away. Neither outcome ends the climb: both
// freeze it by pausing his move along the wall.
#include "core/level_script.hpp"
#include "core/tween_extension.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

namespace {
using eng::Loop;
constexpr const char* kClimb = "Leo_Tuong";  // wall climbing
}  // namespace

class Level75 : public LevelScript {
 public:
  eng::Handle<Character> boyCharacter;
  eng::Handle<Character> birdCharacter;     // the crow of the true outcome
  eng::Handle<eng::Object> pointLeft;       // left end of the climb
  eng::Handle<eng::Object> pointRight;      // right end of the climb
  eng::Handle<eng::Object> pointBirdMoveIn;   // where the crow comes down to, over his head
  eng::Handle<eng::Object> pointBirdMoveOut;  // where it flies off to
  eng::Handle<eng::Object> mobilePick;        // the phone on the ground, a pickable
  float boySpeedMove = 0;   // units per second along the wall
  float birdSpeedMove = 0;  // units per second in the air

  void CaseFail() {
    mobilePick->SetActive(false);
    FreezeClimb();
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    FreezeClimb();
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the boy, one of his acts, the crow or a point is a fault when the level is
  // built, not a stall on the wall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(boyCharacter, *this, "boyCharacter", {kClimb, "Selfie", "Die"});
    kit::Required(birdCharacter, *this, "birdCharacter");
    kit::Required(pointLeft, *this, "pointLeft");
    kit::Required(pointRight, *this, "pointRight");
    kit::Required(pointBirdMoveIn, *this, "pointBirdMoveIn");
    kit::Required(pointBirdMoveOut, *this, "pointBirdMoveOut");
    kit::Required(mobilePick, *this, "mobilePick");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    boyCharacter->SetTimeScale(1);
    for (;;) {
      co_await ClimbTo(*pointLeft, false);
      co_await ClimbTo(*pointRight, true);
    }
  }

 private:
  eng::Object& Boy() { return boyCharacter->GetObject(); }

  // One leg of the traverse, along the wall only (his height on it never changes).
  eng::Tween ClimbTo(const eng::Object& end, bool right) {
    boyCharacter->SetActionCharacter(kClimb, Loop::Yes, Restart::No);
    right ? boyCharacter->SetDirectRight() : boyCharacter->SetDirectLeft();
    auto leg = MoveLocalTo(Boy(), {end.LocalPosition().x, Boy().LocalPosition().y}, boySpeedMove);
    // A case that came in the frame between two legs found no move to pause; the new leg waits with him.
    if (climbFrozen) Tweens().Pause(Boy());
    return leg;
  }

  // The crow's flight to a point in the world, replacing the flight it was making.
  eng::Tween FlyTo(const eng::Object& point) {
    eng::Object& bird = birdCharacter->GetObject();
    return TweenExtension::DoMoveAutoKill(bird, {point.Position().xy(), bird.Position().z}, birdSpeedMove)
        .Ease(eng::Ease::Linear)
        .SpeedBased();
  }

  void FreezeClimb() {
    climbFrozen = true;
    Tweens().Pause(Boy());
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    boyCharacter->SetTimeScale(1);
    const auto selfie = boyCharacter->SetActionCharacter("Selfie", Loop::No, Restart::Yes);
    if (selfie) selfie->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tiengChupAnhAudioClip); });
    co_await Completion(selfie);

    // On from the hold where the phone stopped him, not from an end of the wall.
    climbFrozen = false;
    Tweens().Play(Boy());
    boyCharacter->SetActionCharacter(kClimb, Loop::Yes, Restart::No);
    SetInteractive(true);
    mobilePick->SetActive(true);
  }

  eng::Routine HandleTrue() {
    FlyTo(*pointBirdMoveIn).OnComplete([] { PlaySound(Clips().ngacNhienAudioClip); });

    boyCharacter->SetTimeScale(1);
    const auto fall = boyCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    if (fall)
      fall->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "bat_dau_roi")  // he lets go of the wall
          PlaySound(Clips().lahetAudioClip);
        else if (e.name == "cham_dat")  // and hits the ground
          PlaySound(Clips().nhanVatRoiChamDatAudioClip);
      });
    co_await Completion(fall);

    FlyTo(*pointBirdMoveOut);
    co_await eng::Wait(1);

    bloodHumanDieArray.at(0).SetActive();
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  bool climbFrozen = false;  // a case holds his climb where it stands
};

namespace {
const bool registered = RegisterLevel<Level75>("Level75", [](auto& t) {
  t.Field("boyCharacter", &Level75::boyCharacter);
  t.Field("birdCharacter", &Level75::birdCharacter);
  t.Field("pointLeft", &Level75::pointLeft);
  t.Field("pointRight", &Level75::pointRight);
  t.Field("pointBirdMoveIn", &Level75::pointBirdMoveIn);
  t.Field("pointBirdMoveOut", &Level75::pointBirdMoveOut);
  t.Field("mobilePick", &Level75::mobilePick);
  t.Field("boySpeedMove", &Level75::boySpeedMove);
  t.Field("birdSpeedMove", &Level75::birdSpeedMove);
  t.Operation("CaseFail", &Level75::CaseFail);
  t.Operation("CaseTrue", &Level75::CaseTrue);
});
}  // namespace
