// Level 23: a lad does keepy-uppy in his living room under a low hanging lamp, starting with the tennis ball.
// Hand him the football or the tennis ball back and he just keeps that one up, the lamp swaying as the ball
// brushes it. Hand him the basketball and he slams it on the floor so hard that the room shakes at every
// bounce, until the lamp tears out of the ceiling and squashes him flat. Each ball handed over replaces the
// game in progress at once; the ball he gives up goes back to its place.
#include "core/level_script.hpp"
#include "engine/scene/camera.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level23 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the lad, the victim
  eng::Handle<Character> denCharacter;    // the hanging lamp (den)
  eng::Handle<ObjectDrag> tenisDrag;      // the tennis ball, his ball as the level opens
  eng::Handle<ObjectDrag> bongDaDrag;     // the football (bong da)
  float timeWaitDapBongRo = 0;            // how long the lamp sways under the bouncing before it tears loose
  float timeWaitBongDa = 0;               // the last wait of the football game
  float timeWaitTenis = 0;                // the last wait of the tennis ball game
  float timeWaitComplete = 0;             // from the lamp's fall to the level's completion
  float stregthShakePositionCam = 0;      // the room's jolt at each bounce of the basketball
  float stregthShakePositionCamEnd = 0;   // the jolt as the lamp hits the floor
  eng::Handle<Character> missPuff;        // the puff of dust where a ball that missed him hits

  void CaseFailTenis() {
    Lose();
    StopAllRoutines();
    StopFlick();
    isTenis = true;
    GiveBack(isTangBong, *bongDaDrag);
    StartReaction(HandleCaseFailTenis());
  }

  void CaseFailBongDa() {
    Lose();
    StopAllRoutines();
    StopFlick();
    isTangBong = true;
    GiveBack(isTenis, *tenisDrag);
    StartReaction(HandleCaseFailBongDa());
  }

  void CaseTrue() {
    Win();
    StopAllRoutines();
    StopFlick();
    GiveBack(isTenis, *tenisDrag);
    GiveBack(isTangBong, *bongDaDrag);
    StartReaction(HandleCaseTrue());
  }

  // A ball let go anywhere but on him bounces home across the floor; one dropped on him stays with him.
  void BallLetGo(eng::Object& ball) {
    ObjectDrag* drag = ball.Get<ObjectDrag>();
    if (!drag || drag->isDontMoveBack) return;
    const eng::Vec3 hit = ball.Position();
    HopHome(*drag, hit);
    PuffAt(hit);
    // He glances back at the ball that missed him and shakes his head at it, his own ball still going.
    humanCharacter->PlayOver(kTrackShrug, "LacDau", 0.15f);
  }

  // Each time the basketball hits the floor ("ChamDat"), the bang and the room's jolt.
  void EventDapBongRo(const eng::AnimationEvent& e) {
    if (e.name != "ChamDat") return;
    PlaySound(Clips().dapBongRoAudioClip);
    ShakeCamera(stregthShakePositionCam);
    // The ball shot up off the floor bangs into the lamp overhead, which jerks on its cord over its sway
    // (the jerk waits for the ball's flight), until it tears loose.
    if (denCharacter->animAction == "Nut") return;
    denCharacter->PlayOver(1, "Giat", 0.1f);
  }

 protected:
  // A template without the lad, the lamp, one of their acts or either ball is a fault as the level is built.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"TangBongTennis", "LayBong", "LacDau", "TangBong", "DapBongRo", "Die"});
    kit::RequireActs(denCharacter, *this, "denCharacter", {"LacNhe", "Nut", "Giat"});
    kit::Required(tenisDrag, *this, "tenisDrag");
    kit::Required(bongDaDrag, *this, "bongDaDrag");
    kit::RequireActs(missPuff, *this, "missPuff", {"Puff"});
  }

  // The opening: he takes the tennis ball from its stool and starts keeping it up. Not a fail of the
  // player's. Until then he stands easy, his ball on the stool.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    isTenis = true;
    tenisDrag->StartDrag();
    tenisDrag->SetInActive();
    StartReaction(HandleCaseFailTenis());
    // ...flicking it up off the stool behind him onto his foot.
    humanCharacter->PlayOver(1, "LayBong", 0.05f);
  }

 private:
  // A new ball in his hands ends the opening flick of the tennis ball, should it still be in the air, and
  // his head-shake at a ball that missed him.
  void StopFlick() {
    humanCharacter->EndOver(1, 0);
    humanCharacter->EndOver(kTrackShrug, 0);
  }

  // The ball he was playing with, when it is that one, goes back to its place as another is handed over.
  // It leaves his foot and bounces home.
  void GiveBack(bool& inPlay, ObjectDrag& ball) {
    if (!inPlay) return;
    inPlay = false;
    PutBack(ball);
    HopHome(ball, BallAtHisFoot());
  }

  // Where the ball he plays with is now, in the world.
  eng::Vec3 BallAtHisFoot() {
    auto& figure = humanCharacter->Skeleton();
    eng::Skeleton& rig = figure.GetSkeleton();
    const eng::Bone* bone = figure.FindBone("ball");
    if (!bone) return humanCharacter->GetObject().Position();
    const eng::Affine world = figure.GetObject().WorldMatrix() * rig.RootMatrix() * bone->World();
    return eng::Vec3(world.Apply(eng::Vec2{0, 0}), 0);
  }

  // A puff of dust where a ball that missed him hits what it was dropped on, before it bounces home.
  void PuffAt(eng::Vec3 at) {
    eng::Object& puff = missPuff->GetObject();
    at.z = puff.Position().z;
    puff.SetActive(true);
    puff.SetPosition(at);
    missPuff->SetActionCharacter("Puff", eng::Loop::No, Restart::Yes);
  }

  // The ball, already back at its place as far as the puzzle goes, is shown bouncing there from `from` in two
  // hops, rolling as it goes; it cannot be picked up on the way, nor after it, once the game is over.
  void HopHome(ObjectDrag& ball, eng::Vec3 from) {
    ball.EndDragInstant();
    eng::Object& o = ball.GetObject();
    const eng::Vec3 home = o.LocalPosition();
    const float angle = ball.angleStart;
    from.z = o.Position().z;
    o.SetPosition(from);
    ball.TurnStateCollider(false);
    const float roll = home.x < o.LocalPosition().x ? 360.f : -360.f;
    o.SetLocalRotation(angle - roll);
    const eng::Handle<ObjectDrag> h(&ball);
    const eng::Handle<Level23> self(this);
    Tweens().JumpLocal(o, home, 1.1f, 2, 0.75f);
    Tweens().RotateLocal(o, angle, 0.75f, eng::Turn::Full).Ease(eng::Ease::OutQuad).OnComplete([h, self] {
      const bool interactive = self && self->controllInteractiveInGame &&
                               self->controllInteractiveInGame->isActivePickInteractiveAndDrop;
      if (h && interactive) h->TurnStateCollider(true);
    });
  }

  eng::Routine HandleCaseFailTenis() {
    return KeepUp("TangBongTennis", Clips().tangBongTenisAudioClip, timeWaitTenis);
  }
  eng::Routine HandleCaseFailBongDa() {
    return KeepUp("TangBong", Clips().tangBongDaAudioClip, timeWaitBongDa);
  }

  // A game of keepy-uppy: a touch sound at every touch of the ball, and the lamp set swaying (a sway that
  // already runs goes on undisturbed).
  eng::Routine KeepUp(const char* animation, eng::AudioClipRef touch, float timeWait) {
    const auto play = humanCharacter->SetActionCharacter(animation, eng::Loop::Yes, Restart::Yes);
    if (play) play->OnEvent([touch](const eng::AnimationEvent&) { PlaySound(touch); });
    co_await eng::Wait(0.5f);
    denCharacter->SetActionCharacter("LacNhe", eng::Loop::Yes, Restart::No);
    co_await eng::Wait(timeWait);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    const eng::Handle<Level23> self(this);
    const auto bounce = humanCharacter->SetActionCharacter("DapBongRo", eng::Loop::Yes, Restart::Yes);
    if (bounce)
      bounce->OnEvent([self](const eng::AnimationEvent& e) {
        if (self) self->EventDapBongRo(e);
      });
    co_await eng::Wait(0.3f);

    denCharacter->SetActionCharacter("LacNhe", eng::Loop::Yes, Restart::No);
    co_await eng::Wait(timeWaitDapBongRo);

    // The lamp tears loose and comes down on him.
    denCharacter->EndOver(1, 0);
    denCharacter->SortLayer(kLampInFront);
    const auto fall = denCharacter->SetActionCharacter("Nut", eng::Loop::No, Restart::Yes);
    if (fall) {
      fall->OnEvent([self](const eng::AnimationEvent&) {
        if (self) self->Squashed();
      });
      fall->OnComplete([self] {
        if (self) self->ShakeCamera(self->stregthShakePositionCamEnd);
      });
    }
    co_await eng::Wait(timeWaitComplete);
    CompleteLevel();
  }

  void Squashed() {
    PlaySound(Clips().biDeAudioClip);
    PlaySound(Clips().hetKhiBiTruotNgaAudioClip);
    humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
  }

  void ShakeCamera(float strength) {
    if (eng::Camera* camera = eng::Camera::Main(GetWorld()))
      Tweens().ShakePosition(camera->GetObject(), 0.05f, strength, 10, 90, eng::Fading::Out);
  }

  // The lamp hangs behind the lad (its order in the scene), so that the ball he plays up into its light
  // stays bright; as it tears loose it comes in front of him, to land on him.
  static constexpr int kLampInFront = 16;
  // The track of his head-shake at a missed ball, over his game and the opening flick.
  static constexpr int kTrackShrug = 2;

  bool isTangBong = false;  // he is keeping the football up, and its prop is hidden
  bool isTenis = false;     // he is keeping the tennis ball up, and its prop is hidden
};

namespace {
const bool registered = RegisterLevel<Level23>("Level23", [](auto& t) {
  t.Field("humanCharacter", &Level23::humanCharacter);
  t.Field("denCharacter", &Level23::denCharacter);
  t.Field("tenisDrag", &Level23::tenisDrag);
  t.Field("bongDaDrag", &Level23::bongDaDrag);
  t.Field("timeWaitDapBongRo", &Level23::timeWaitDapBongRo);
  t.Field("timeWaitBongDa", &Level23::timeWaitBongDa);
  t.Field("timeWaitTenis", &Level23::timeWaitTenis);
  t.Field("timeWaitComplete", &Level23::timeWaitComplete);
  t.Field("stregthShakePositionCam", &Level23::stregthShakePositionCam);
  t.Field("stregthShakePositionCamEnd", &Level23::stregthShakePositionCamEnd);
  t.Field("missPuff", &Level23::missPuff);
  t.Operation("CaseFailTenis", &Level23::CaseFailTenis);
  t.Operation("CaseFailBongDa", &Level23::CaseFailBongDa);
  t.Operation("CaseTrue", &Level23::CaseTrue);
  t.Operation("BallLetGo", &Level23::BallLetGo);
});
}  // namespace
