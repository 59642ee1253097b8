// Level 26: a man floats under his hot-air balloon high above the clouds, a gull perched on the burner's
// frame over his head, and every few seconds he calls up to it. Held up, the fish only feeds the gull: it
// swoops down, snatches it, flies off and comes back round. The catapult he aims at the gull over his head:
// it ducks away, the pebble goes on up through his own balloon, the air hisses out, and he falls past the
// clouds onto a meadow, where the basket bursts in two and the burner, flung up, comes down on his head.
#include <string>

#include "core/level_script.hpp"
#include "core/tween_extension.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;

// His call up to the gull, repeated by name until a case stops it.
constexpr const char* kCallName = "PlaySoundLoop";
constexpr float kCallFirst = 1;   // seconds before the first call (his wave in "Idle" comes then)
constexpr float kCallPeriod = 3;  // seconds between calls (the length of "Idle")
}  // namespace

class Level26 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man under the balloon, the balloon and basket with him
  eng::Handle<Character> birdCharacter;      // the gull
  eng::Handle<ObjectDrag> fishDrag;
  eng::Handle<eng::Object> pointBirdMoveToFish;    // where the gull takes the fish from his hand
  eng::Handle<eng::Object> pointBirdMoveOutRight;  // where it leaves the view
  eng::Handle<eng::Object> pointBirdMoveOutLeft;   // where it comes back in
  eng::Handle<BGScrollMovement> bGScrollMovement;  // the clouds, which rush up past him as he falls
  eng::Handle<eng::Object> bGScrollMovementExtra;  // the wind streaks of the fall
  eng::Handle<eng::Object> bGLanding;              // the ground that slides in at the end
  eng::Handle<eng::Object> pointLanding;           // where the basket comes to rest on it
  float speedBird = 0;
  float durationDrop = 0;  // seconds of falling before the ground slides in
  float timeWaitBirdFlyAfterShot = 0;
  float speedDrop = 0;  // the clouds' speed past him as he falls
  float speedLandingShow = 0;
  eng::Vec2 posStartBird;
  eng::Handle<eng::Object> parentBirdStart;
  AudioPlayerRef tiengVoCanh;  // the beat of its wings (tieng vo canh) while the gull flies

  // His call up to the gull.
  void PlaySoundLoop() { PlaySound(Clips().tiengNhanVatVayConChimAudioClip); }

  void CaseFail() {
    CancelInvoke(kCallName);
    Audio().Stop(TypeAudio::Sound);
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    CancelInvoke(kCallName);
    Audio().Stop(TypeAudio::Sound);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that lacks a part or an act of a figure is refused as the level starts.
  void Start() override {
    LevelScript::Start();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "Fish", "Happy", "SungCaoSu", "Drop", "Landing"});
    kit::RequireActs(birdCharacter, *this, "birdCharacter", {"Idle", "Fly", "Fly_Fish"});
    for (const auto& [part, name] :
         {std::pair{&pointBirdMoveToFish, "pointBirdMoveToFish"},
          std::pair{&pointBirdMoveOutRight, "pointBirdMoveOutRight"},
          std::pair{&pointBirdMoveOutLeft, "pointBirdMoveOutLeft"},
          std::pair{&bGScrollMovementExtra, "bGScrollMovementExtra"}, std::pair{&bGLanding, "bGLanding"},
          std::pair{&pointLanding, "pointLanding"}})
      kit::Required(*part, *this, name);
    kit::Required(fishDrag, *this, "fishDrag");
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");

    eng::Object& bird = birdCharacter->GetObject();
    parentBirdStart = eng::Handle<eng::Object>(bird.Parent());
    posStartBird = bird.LocalPosition().xy();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    // His wave starts with the calls, so that each call comes with a wave.
    gameplayCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    StartCalling();
  }

  // The frame stops the loops it started; the wings are stopped here by name all the same, so that leaving
  // in mid-flight can never leave them beating at home.
  void OnDisable() override {
    LevelScript::OnDisable();
    StopLoop(tiengVoCanh);
  }

 private:
  void StartCalling() {
    InvokeRepeating(
        kCallName, [this] { PlaySoundLoop(); }, kCallFirst, kCallPeriod);
  }

  eng::Object& Bird() { return birdCharacter->GetObject(); }
  // The gull leaves its perch for a flight of the level's own.
  void TakeOff() {
    PlayOrResume(tiengVoCanh, Clips().tiengVoCanhAudioClip);
    Bird().SetParent(&GetObject());
  }
  eng::Tween FlyTo(eng::Vec2 to) { return MoveLocalTo(Bird(), to, speedBird); }

  // The fish: the gull takes it from his hand, flies off with it and comes back round for more.
  eng::Routine HandleFail() {
    SetInteractive(false);
    gameplayCharacter->SetActionCharacter("Fish", Loop::Yes, Restart::Yes);
    co_await eng::Wait(0.2f);

    TakeOff();
    birdCharacter->SetActionCharacter("Fly", Loop::Yes, Restart::Yes);
    co_await FlyTo(pointBirdMoveToFish->LocalPosition().xy());

    gameplayCharacter->SetActionCharacter("Happy", Loop::Yes, Restart::Yes);
    birdCharacter->SetActionCharacter("Fly_Fish", Loop::Yes, Restart::Yes);
    co_await FlyTo(pointBirdMoveOutRight->LocalPosition().xy());

    Bird().SetParent(parentBirdStart.get(), eng::Object::Keep::LocalPosition);
    Bird().SetLocalPosition(pointBirdMoveOutLeft->LocalPosition());
    birdCharacter->SetActionCharacter("Fly", Loop::Yes, Restart::Yes);
    co_await FlyTo(posStartBird);

    StopLoop(tiengVoCanh);
    birdCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    gameplayCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    PutBack(*fishDrag);
    StartCalling();
    SetInteractive(true);
  }

  // The catapult: a shot at the gull through his own balloon, and the long way down.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    const eng::Flag shot =
        Completion(gameplayCharacter->SetActionCharacter("SungCaoSu", Loop::No, Restart::Yes));
    co_await eng::Wait(timeWaitBirdFlyAfterShot);

    TakeOff();
    birdCharacter->SetActionCharacter("Fly", Loop::Yes, Restart::Yes);
    const eng::Handle<eng::Object> bird(Bird());
    FlyTo(pointBirdMoveOutRight->LocalPosition().xy()).OnComplete([bird] {
      if (bird) bird->SetActive(false);
    });
    co_await eng::Wait(0.2f);

    bGScrollMovementExtra->SetActive(true);
    bGScrollMovement->PlayMovement(speedDrop, false);
    co_await shot;

    StopLoop(tiengVoCanh);
    gameplayCharacter->SetActionCharacter("Drop", Loop::Yes, Restart::Yes);
    PlaySound(Clips().khinhKhiCauRoiAudioClip);
    PlaySound(Clips().laHetRoiXuongDuoiAudioClip);
    co_await eng::Wait(durationDrop);

    bGLanding->SetActive(true);
    const eng::Handle<eng::Object> clouds(bGScrollMovement->GetObject()), streaks(bGScrollMovementExtra);
    eng::Tween ground =
        MoveLocalTo(*bGLanding, eng::Vec2{0, 0}, speedLandingShow).OnComplete([clouds, streaks] {
          if (clouds) clouds->SetActive(false);
          if (streaks) streaks->SetActive(false);
        });
    TweenExtension::DoLocalMoveAutoKill(gameplayCharacter->GetObject(), pointLanding->LocalPosition(), 0.2f)
        .Ease(eng::Ease::Linear);
    co_await ground;

    fishDrag->GetObject().SetActive(false);
    PlaySound(Clips().khinhKhiCauChamDatVaVoLamDoiAudioClip);
    const eng::Flag landed =
        Completion(gameplayCharacter->SetActionCharacter("Landing", Loop::No, Restart::Yes));
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    co_await landed;
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level26>("Level26", [](auto& t) {
  t.Field("gameplayCharacter", &Level26::gameplayCharacter);
  t.Field("birdCharacter", &Level26::birdCharacter);
  t.Field("fishDrag", &Level26::fishDrag);
  t.Field("pointBirdMoveToFish", &Level26::pointBirdMoveToFish);
  t.Field("pointBirdMoveOutRight", &Level26::pointBirdMoveOutRight);
  t.Field("pointBirdMoveOutLeft", &Level26::pointBirdMoveOutLeft);
  t.Field("bGScrollMovement", &Level26::bGScrollMovement);
  t.Field("bGScrollMovementExtra", &Level26::bGScrollMovementExtra);
  t.Field("bGLanding", &Level26::bGLanding);
  t.Field("pointLanding", &Level26::pointLanding);
  t.Field("speedBird", &Level26::speedBird);
  t.Field("durationDrop", &Level26::durationDrop);
  t.Field("timeWaitBirdFlyAfterShot", &Level26::timeWaitBirdFlyAfterShot);
  t.Field("speedDrop", &Level26::speedDrop);
  t.Field("speedLandingShow", &Level26::speedLandingShow);
  t.Operation("PlaySoundLoop", &Level26::PlaySoundLoop);
  t.Operation("CaseFail", &Level26::CaseFail);
  t.Operation("CaseTrue", &Level26::CaseTrue);
});
}  // namespace
