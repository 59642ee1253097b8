// Level 10: a lad with a slingshot keeps shooting at a little bird on the gatepost and keeps missing high;
// the bird flits off and comes back each time. The beehive hangs on a springy branch above that line of fire.
// Set the brick on the branch and it sags, bringing the hive down into the path of his next shot: the hive
// cracks and the swarm stings him to death. There is no wrong case: the brick put anywhere else comes back.
#include "core/level_script.hpp"
#include "core/tween_extension.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/content_fault.hpp"

class Level10 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the lad with the slingshot
  eng::Handle<Character> treeCharacter;   // the tree, home of the bees
  eng::Handle<Character> chimCharacter;   // the bird
  eng::Handle<Character> beesCharacter;   // the swarm; hidden until the hive is hit
  eng::Handle<eng::Object> bulletObject;  // the pellet
  eng::Handle<eng::Object> pointBulletStart;
  eng::Handle<eng::Object> pointBulletEnd;   // where a missing shot flies to
  eng::Handle<eng::Object> pointBulletEnd2;  // the hive, low on the sagging branch
  eng::Handle<eng::Object> pointBulletFall;  // where the missing pellet drops
  eng::Handle<eng::Object> pointBirdFlyTo;
  eng::Handle<eng::Object> pointBeesFlyTo;     // at the lad's head
  eng::Handle<eng::Object> pointBeesOverBody;  // over him where he lies dead
  float speedBullet = 12;
  float speedBulletFall = 6;
  float speedBird = 5;
  float speedBees = 5;
  float timeDelayShotBullet = 0.9f;  // from the start of "Shoot" to the pellet leaving the band
  float timeDelayBirdFly = 1.2f;     // how long the bird stays away
  float timeDelayTreeRing = 0.1f;    // from the hit to the hive's jolt

  eng::Vec2 posBirdStart;
  bool isFirst = true;

  void PlaceBrick();
  void CaseTrue();

 protected:
  // A template that leaves out a figure or a point is a fault at load, not a stall in the middle of a shot.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(humanCharacter, *this, "humanCharacter");
    kit::Required(treeCharacter, *this, "treeCharacter");
    const auto* bird =
        kit::Required(chimCharacter, *this, "chimCharacter").GetObject().Get<eng::SkeletonAnimation>();
    if (!bird || !bird->skeletonData) kit::MissingPart(*this, "chimCharacter's skeleton");
    bird->skeletonData->GetAnimation("Hop");  // the arc of its flights
    kit::Required(beesCharacter, *this, "beesCharacter");
    kit::Required(bulletObject, *this, "bulletObject");
    for (const auto* point : {&pointBulletStart, &pointBulletEnd, &pointBulletEnd2, &pointBulletFall,
                              &pointBirdFlyTo, &pointBeesFlyTo, &pointBeesOverBody})
      kit::Required(*point, *this, "point of the shots and flights");
  }
  void Start() override { posBirdStart = chimCharacter->GetObject().LocalPosition().xy(); }
  eng::Routine ActionGame() override;

 private:
  eng::Routine HandleCaseTrue();
  // "Shoot", his laugh when it ends and "Happy" behind it.
  void Shoot();
  eng::Tween FlyBirdHome();
  // Bends the bird's straight flight from where it is to `to` into a hop between perches: "Hop", on the
  // bird's second track beside "Fly", stretched to the flight's length.
  void HopBird(eng::Vec2 to);
};

namespace {
const bool registered = RegisterLevel<Level10>("Level10", [](auto& t) {
  t.Field("humanCharacter", &Level10::humanCharacter);
  t.Field("treeCharacter", &Level10::treeCharacter);
  t.Field("chimCharacter", &Level10::chimCharacter);
  t.Field("beesCharacter", &Level10::beesCharacter);
  t.Field("bulletObject", &Level10::bulletObject);
  t.Field("pointBulletStart", &Level10::pointBulletStart);
  t.Field("pointBulletEnd", &Level10::pointBulletEnd);
  t.Field("pointBulletEnd2", &Level10::pointBulletEnd2);
  t.Field("pointBulletFall", &Level10::pointBulletFall);
  t.Field("pointBirdFlyTo", &Level10::pointBirdFlyTo);
  t.Field("pointBeesFlyTo", &Level10::pointBeesFlyTo);
  t.Field("pointBeesOverBody", &Level10::pointBeesOverBody);
  t.Field("speedBullet", &Level10::speedBullet);
  t.Field("speedBulletFall", &Level10::speedBulletFall);
  t.Field("speedBird", &Level10::speedBird);
  t.Field("speedBees", &Level10::speedBees);
  t.Field("timeDelayShotBullet", &Level10::timeDelayShotBullet);
  t.Field("timeDelayBirdFly", &Level10::timeDelayBirdFly);
  t.Field("timeDelayTreeRing", &Level10::timeDelayTreeRing);
  t.Operation("PlaceBrick", &Level10::PlaceBrick);
  t.Operation("CaseTrue", &Level10::CaseTrue);
});
}  // namespace

eng::Routine Level10::ActionGame() {
  if (!co_await Prologue()) co_return;
  eng::Object& pellet = *bulletObject;
  eng::Object& bird = chimCharacter->GetObject();
  for (;;) {
    humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::No);
    co_await eng::Wait(isFirst ? 0.5f : 1.0f);

    isFirst = false;
    Shoot();
    co_await eng::Wait(timeDelayShotBullet);

    pellet.SetActive(true);
    pellet.SetLocalPosition(pointBulletStart->LocalPosition());
    co_await MoveLocalTo(pellet, *pointBulletEnd, speedBullet);

    // The pellet stays where it lands.
    MoveLocalTo(pellet, *pointBulletFall, speedBulletFall);
    chimCharacter->SetActionCharacter("Fly", eng::Loop::Yes, Restart::Yes);
    chimCharacter->SetDirectRight();
    HopBird(pointBirdFlyTo->LocalPosition().xy());
    co_await MoveLocalTo(bird, *pointBirdFlyTo, speedBird);

    chimCharacter->SetDirectLeft();
    co_await eng::Wait(timeDelayBirdFly);

    FlyBirdHome();
    co_await eng::Wait(1);
  }
}

void Level10::PlaceBrick() {
  StopActionGame();
  eng::TweenSystem& tweens = Tweens();
  tweens.Kill(chimCharacter->GetObject());
  tweens.Kill(*bulletObject);
  tweens.Kill(beesCharacter->GetObject());
  bulletObject->SetActive(false);
  SetInteractive(false);
  // The branch sags under the brick and stays down.
  treeCharacter->SetActionCharacter("Ha_Canh_Start", eng::Loop::No, Restart::Yes);
  treeCharacter->AddActionCharacter("Ha_Canh_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  CaseTrue();
}

void Level10::CaseTrue() {
  Win();
  StartReaction(HandleCaseTrue());
}

eng::Routine Level10::HandleCaseTrue() {
  humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
  chimCharacter->SetDirectLeft();
  co_await FlyBirdHome();
  chimCharacter->SetDirectLeft();
  co_await eng::Wait(1);

  Shoot();
  co_await eng::Wait(timeDelayShotBullet);

  eng::Object& pellet = *bulletObject;
  pellet.SetActive(true);
  pellet.SetLocalPosition(pointBulletStart->LocalPosition());
  co_await MoveLocalTo(pellet, *pointBulletEnd2, speedBullet);

  pellet.SetActive(false);
  PlaySound(Clips().hoangHotKhiThayBayOngAudioClip);
  co_await eng::Wait(timeDelayTreeRing);

  treeCharacter->SetTimeScale(2);
  treeCharacter->SetActionCharacter("Dan_Ban", eng::Loop::No, Restart::Yes);
  treeCharacter->AddActionCharacter("Dan_Ban_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  co_await eng::Wait(0.5f);

  treeCharacter->SetTimeScale(0.5f);
  PlaySound(Clips().tiengBayOngAudioClip);
  eng::Object& bees = beesCharacter->GetObject();
  bees.SetActive(true);
  co_await TweenExtension::DoMoveAutoKill(bees, pointBeesFlyTo->Position(), speedBees)
      .Ease(eng::Ease::Linear)
      .SpeedBased();

  beesCharacter->SetActionCharacter("Attack", eng::Loop::Yes, Restart::Yes);
  co_await eng::Wait(0.1f);

  PlaySound(Clips().laHetKhiBiOngDotAudioClip);
  co_await humanCharacter->SetActionCharacter("Bee_Sting", eng::Loop::No, Restart::Yes);
  // As he drops, the swarm follows him down and buzzes on over the body.
  TweenExtension::DoMoveAutoKill(bees, pointBeesOverBody->Position(), speedBees)
      .Ease(eng::Ease::Linear)
      .SpeedBased();
  co_await humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
  CompleteLevel();
  ShowItemCollectEndLevel1();
}

void Level10::Shoot() {
  const auto shot = humanCharacter->SetActionCharacter("Shoot", eng::Loop::No, Restart::Yes);
  if (shot) shot->OnComplete([] { PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip); });
  humanCharacter->AddActionCharacter("Happy", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
}

eng::Tween Level10::FlyBirdHome() {
  eng::Handle<Character> bird = chimCharacter;
  HopBird(posBirdStart);
  return MoveLocalTo(bird->GetObject(), posBirdStart, speedBird).OnComplete([bird] {
    if (bird) bird->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
  });
}

void Level10::HopBird(eng::Vec2 to) {
  const float seconds = (to - chimCharacter->GetObject().LocalPosition().xy()).Length() / speedBird;
  if (seconds <= 0.01f) return;
  const auto hop = chimCharacter->Skeleton().State().SetAnimation(1, "Hop", eng::Loop::No);
  if (hop) hop->SetTimeScale(hop->GetAnimation().duration / seconds);
}
