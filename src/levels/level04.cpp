// Level 4: an apple picker walks home along a country road (the road scrolls past him), munching a banana, a
// basket of apples on his back. Pull an apple out of his basket and hand it to him: he flicks the banana peel
// away onto the road ahead, eats the apple and walks on, and the road carries the peel under his feet.
#include "core/level_script.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "engine/tween/tween.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"
#include "kit/spawn_with_finger.hpp"

class Level4 : public LevelScript {
 public:
  eng::Handle<SpawnWithFinger> appleSpawner;
  eng::Handle<eng::Object> downToPick;  // the pointer inviting the player to pick an apple
  std::vector<eng::Handle<eng::Collider>> boxGetAppleArray;  // the apple boxes (his basket)
  eng::Handle<Character> humanCharacter;
  eng::Handle<BGScrollMovement> bGScrollMovement;  // the road; its speed is the peel's speed on it too
  eng::Handle<eng::Object> bananaObject;           // the banana peel
  eng::Handle<eng::Object> pointEndBanana;         // where the thrown peel lands
  float speedThrowBanana = 20;
  float speedMoveOutBanana = 8;        // the peel shooting away from under his foot
  float waitingThrowBanana = 0.16f;    // from the start of the throw to the peel leaving his hand
  float waitingFall = 1;               // how long he walks on before he treads on the peel
  float waitingComplete = 1;           // from the peel shooting away to the end of the level
  float timeWaitBananaMoveOut = 0.1f;  // from the start of the fall to the scream

  void SelectBoxGetApple(eng::Object& box, int finger);
  void DisSelect();
  void CaseTrue();

 protected:
  bool HasActionGame() const override { return false; }
  // A template that leaves out a part, or a figure without an animation the reaction plays, fails here, at
  // the level's first showing, naming the file, instead of halfway through the win.
  void Awake() override;

 private:
  eng::Routine HandleTrue();
  void SetBoxesEnabled(bool on);
  void PopOfferIn();

  // The pictures of the apple offered on his basket (under the pointer) with their own sizes: while a missed
  // apple glides home they stay out of sight, and it lands in their place as they pop back in, so that there
  // is never more than one apple on its way into the basket.
  struct OfferPicture {
    eng::Handle<eng::Object> object;
    eng::Vec3 scale;
  };
  std::vector<OfferPicture> offer_;
  eng::Handle<eng::Object> appleInHand_;     // the apple last taken out of the basket
  eng::Handle<eng::Object> appleGoingHome_;  // that apple once let go, until it is back in the basket
};

namespace {
const bool registered = RegisterLevel<Level4>("Level4", [](auto& t) {
  t.Field("appleSpawner", &Level4::appleSpawner);
  t.Field("downToPick", &Level4::downToPick);
  t.Field("boxGetAppleArray", &Level4::boxGetAppleArray);
  t.Field("humanCharacter", &Level4::humanCharacter);
  t.Field("bGScrollMovement", &Level4::bGScrollMovement);
  t.Field("bananaObject", &Level4::bananaObject);
  t.Field("pointEndBanana", &Level4::pointEndBanana);
  t.Field("speedThrowBanana", &Level4::speedThrowBanana);
  t.Field("speedMoveOutBanana", &Level4::speedMoveOutBanana);
  t.Field("waitingThrowBanana", &Level4::waitingThrowBanana);
  t.Field("waitingFall", &Level4::waitingFall);
  t.Field("waitingComplete", &Level4::waitingComplete);
  t.Field("timeWaitBananaMoveOut", &Level4::timeWaitBananaMoveOut);
  t.Operation("SelectBoxGetApple", &Level4::SelectBoxGetApple);
  t.Operation("DisSelect", &Level4::DisSelect);
  t.Operation("CaseTrue", &Level4::CaseTrue);
});
}  // namespace

void Level4::Awake() {
  LevelScript::Awake();
  kit::Required(appleSpawner, *this, "appleSpawner");
  kit::Required(downToPick, *this, "downToPick");
  kit::Required(bGScrollMovement, *this, "bGScrollMovement");
  kit::Required(bananaObject, *this, "bananaObject");
  kit::Required(pointEndBanana, *this, "pointEndBanana");
  if (boxGetAppleArray.empty()) kit::MissingPart(*this, "boxGetAppleArray");
  if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray");
  const auto* rig =
      kit::Required(humanCharacter, *this, "humanCharacter").GetObject().Get<eng::SkeletonAnimation>();
  if (!rig || !rig->skeletonData) kit::MissingPart(*this, "humanCharacter's skeleton");
  for (const char* animation : {"Throw", "Eat", "Walk", "Fall"}) rig->skeletonData->GetAnimation(animation);
  std::vector<eng::SpriteRenderer*> pictures;
  downToPick->GetAllInChildren(pictures, true);
  for (eng::SpriteRenderer* picture : pictures)
    offer_.push_back({eng::Handle<eng::Object>(&picture->GetObject()), picture->GetObject().LocalScale()});
}

void Level4::SelectBoxGetApple(eng::Object&, int finger) {
  SetBoxesEnabled(false);
  downToPick->SetActive(false);
  eng::Object* apple = appleSpawner->Spawn(finger);
  if (!apple) return;
  appleInHand_ = eng::Handle<eng::Object>(apple);
  // An apple let go anywhere but on him glides home and goes back into the basket, free for the next pick.
  if (auto* drag = apple->Get<ObjectDrag>()) {
    drag->CanMoveBack();
    drag->callbackMoveBacked = [self = eng::Handle<Level4>(this), h = eng::Handle<eng::Object>(apple)] {
      if (h) h->SetActive(false);
      if (self && h && self->appleGoingHome_ == h) {
        self->appleGoingHome_ = {};
        self->PopOfferIn();
      }
    };
  }
}

void Level4::DisSelect() {
  // Once he has the apple the basket stays shut.
  if (isWined) return;
  SetBoxesEnabled(true);
  downToPick->SetActive(true);
  // The apple let go glides home; the offered one waits for it.
  if (!appleInHand_ || !appleInHand_->ActiveInHierarchy()) return;
  appleGoingHome_ = appleInHand_;
  for (auto& [picture, scale] : offer_) {
    if (!picture) continue;
    Tweens().Kill(*picture);
    picture->SetLocalScale({0, 0, scale.z});
  }
}

// The apple is back in the basket: the offered one pops up in its place, a little over its size and back.
void Level4::PopOfferIn() {
  for (auto& [picture, scale] : offer_) {
    if (!picture) continue;
    Tweens().Kill(*picture);
    picture->SetLocalScale({scale.x * 0.7f, scale.y * 0.7f, scale.z});
    Tweens().Scale(*picture, scale, 0.32f).Ease(eng::Ease::OutBack);
  }
}

void Level4::CaseTrue() {
  Win();
  StartReaction(HandleTrue());
}

eng::Routine Level4::HandleTrue() {
  SetInteractive(false);
  SetBoxesEnabled(false);
  downToPick->SetActive(false);
  bGScrollMovement->PauseMovement();
  eng::Object& peel = *bananaObject;
  peel.SetActive(true);
  humanCharacter->SetTimeScale(1);
  const eng::Flag thrown =
      Completion(humanCharacter->SetActionCharacter("Throw", eng::Loop::No, Restart::Yes));
  PlaySound(Clips().nemVoChuoiBayXuongDatAudioClip, 1, 0.3f);
  co_await eng::Wait(waitingThrowBanana);

  humanCharacter->SetTimeScale(0.7f);
  peel.SetParent(&GetObject(), eng::Object::Keep::WorldPosition);
  Tweens()
      .MoveLocal(peel, {pointEndBanana->LocalPosition().xy(), 0}, speedThrowBanana)
      .SpeedBased()
      .Ease(eng::Ease::Linear);
  Tweens().RotateLocal(peel, -90, 0.2f);
  co_await thrown;

  PlaySound(Clips().anTaoAudioClip, 1, 0.5f);
  const eng::Flag eaten = Completion(humanCharacter->SetActionCharacter("Eat", eng::Loop::No, Restart::Yes));
  humanCharacter->AddActionCharacter("Walk", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  co_await eaten;

  bGScrollMovement->ResumeMovement();
  const float peelTargetX = peel.Position().x - 10;
  Tweens().MoveX(peel, peelTargetX, bGScrollMovement->speedMovement).SpeedBased().Ease(eng::Ease::Linear);
  co_await eng::Wait(waitingFall);

  bGScrollMovement->PauseMovement();
  humanCharacter->SetActionCharacter("Fall", eng::Loop::No, Restart::Yes);
  co_await eng::Wait(timeWaitBananaMoveOut);

  PlaySound(Clips().laHetKhiTruotNgaAudioClip);
  Tweens().Kill(peel);
  Tweens().MoveX(peel, peelTargetX, speedMoveOutBanana).SpeedBased().Ease(eng::Ease::Linear);
  co_await eng::Wait(waitingComplete);

  bloodHumanDieArray.at(0).SetActive();
  ShowItemCollectEndLevel1();
  CompleteLevel();
}

void Level4::SetBoxesEnabled(bool on) {
  for (auto& box : boxGetAppleArray)
    if (box) box->SetEnabled(on);
}
