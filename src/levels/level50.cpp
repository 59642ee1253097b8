// Level 50: a woman walks down a city street with her eyes on her phone while the street slides by without
// end. Once a stretch, a manhole passes in the road beside the kerb and a flowerpot hangs from a bracket over
// the pavement. Tap the cover and it slides open; tap the pot and it drops. Caught under it as it comes
// down, she leaps back off the kerb to dodge it: onto the cover when it is shut (and she walks on), down the
// hole when it is open. A pot dropped before or after her is only a broken pot; the street brings a whole
// one and a shut cover round again with its next stretch (the template calls the two resets as it loops).
#include <vector>

#include "core/level_script.hpp"
#include "engine/anim/animator.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/scene/object.hpp"
#include "engine/touch/collider.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

namespace {
constexpr float kSlideNapCong = 1.4f;    // units the cover slides to the left as it opens
constexpr float kStepUpOntoKerb = 0.3f;  // seconds of her step from the cover back up onto the pavement
// The hint hand comes only when its step can still be taken in this stretch of street. The cover: between
// these many seconds before the pot's moment (time to open it, then to see the pot coming).
constexpr float kHintCoverLeadMin = 1.0f;
constexpr float kHintCoverLeadMax = 2.6f;
// The pot: in this part of its moment (0 its start, 1 its end), so that a tap a beat after the hand still
// brings her down in time.
constexpr float kHintPotFrom = 0.15f;
constexpr float kHintPotTo = 0.5f;
}  // namespace

class Level50 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;         // the walking woman
  eng::Handle<Character> chauCayCharacter;       // the flowerpot (chau cay) on its bracket
  eng::Handle<eng::Object> napCong;              // the manhole cover (nap cong), moved by the slide
  eng::Handle<eng::Object> napCongPickObject;    // where she lands when she dodges onto the shut cover
  eng::Handle<eng::Animator> miengCongAC;        // the attention nudge of the manhole (mieng cong: its mouth)
  eng::Handle<eng::Animator> chauHoaAC;          // the attention nudge of the pot (chau hoa: flowerpot)
  eng::Handle<eng::Collider> miengCongCollider;  // the cover's tap
  eng::Handle<eng::Collider> chauHoaCollider;    // the pot's tap
  eng::Handle<eng::Object> pointLeftHumanJump;   // left end of the jump window (its world x)
  eng::Handle<eng::Object> pointRightHumanJump;  // right end of the jump window (its world x)
  eng::Handle<BGScrollMovement> bGScrollMovement;  // the street sliding by
  eng::Handle<eng::Object> pointHumanJumpDie;      // where she ends up when she jumps down the open hole
  eng::Handle<eng::Object> maskHuman;              // hides her below the hole's near lip as she drops in
  float speedSlideNapCong = 0;                     // units a second of the cover's slide
  float timeDelayHumanNeChauCay = 0;               // from the pot's drop to her dodge (ne: to dodge)
  float jumpPower = 0;                             // height of the dodge onto the shut cover
  float jumpPowerJumpDie = 0;                      // height of the dodge down the hole
  float durationJump = 0;                          // of either dodge
  eng::Ease easeJump = eng::Ease::Linear;          // of either dodge

  eng::Vec2 localPosStartNapCong;
  eng::Vec2 localPosStartHuman;
  bool isOpenNapCong = false;

  // The cover tapped: it slides open.
  void ClickNapCong() {
    SetStateHint(0, true);
    isOpenNapCong = true;
    SetTap(*miengCongCollider, *miengCongAC, false);
    StartRoutine(HandleClickNapCong());
  }

  // The pot tapped: it drops.
  void ClickChauCay() {
    SetTap(*chauHoaCollider, *chauHoaAC, false);
    StartRoutine(HandleClickChauCay());
  }

  // The street starts its next stretch: a shut cover again, and one that can be tapped. A slide still under
  // way is called off, so that it cannot open the cover it has just shut.
  void ResetNapCong() {
    SetStateHint(0, false);
    SetTap(*miengCongCollider, *miengCongAC, true);
    isOpenNapCong = false;
    Tweens().Kill(*napCong);
    napCong->SetLocalPosition({localPosStartNapCong, 0});
  }

  // ... and a whole pot hanging there.
  void ResetChauCay() {
    SetTap(*chauHoaCollider, *chauHoaAC, true);
    chauCayCharacter->SetActionCharacter("Idle1", eng::Loop::Yes, Restart::No);
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Move", "Jump", "Idle"});
    kit::RequireActs(chauCayCharacter, *this, "chauCayCharacter", {"Broken", "Idle2", "Idle1"});
    kit::Required(napCong, *this, "napCong");
    kit::Required(napCongPickObject, *this, "napCongPickObject");
    kit::Required(miengCongAC, *this, "miengCongAC");
    kit::Required(chauHoaAC, *this, "chauHoaAC");
    kit::Required(miengCongCollider, *this, "miengCongCollider");
    kit::Required(chauHoaCollider, *this, "chauHoaCollider");
    kit::Required(pointLeftHumanJump, *this, "pointLeftHumanJump");
    kit::Required(pointRightHumanJump, *this, "pointRightHumanJump");
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");
    kit::Required(pointHumanJumpDie, *this, "pointHumanJumpDie");
    kit::Required(maskHuman, *this, "maskHuman");
    // Step 0 is the cover, step 1 the pot.
    if (hintsRefsArray.size() < 2) kit::MissingPart(*this, "hintsRefsArray: the cover's step and the pot's");
  }

  void Start() override {
    LevelScript::Start();
    localPosStartNapCong = napCong->LocalPosition().xy();
    localPosStartHuman = humanCharacter->GetObject().LocalPosition().xy();
  }

  void OnEnable() override {
    LevelScript::OnEnable();
    StartRoutine(HoldHintsForTheirMoment());
  }

  // She sets off; the street scrolls by itself.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Walk();
  }

 private:
  static void SetTap(eng::Collider& collider, eng::Animator& attention, bool on) {
    collider.SetEnabled(on);
    attention.SetEnabled(on);
  }

  // The walk on the spot, a footstep at each foot's landing.
  void Walk() {
    const eng::Handle<eng::TrackEntry> walk =
        humanCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
    if (walk) walk->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().buocChanAudioClip); });
  }

  eng::Routine HandleClickNapCong() {
    co_await Tweens()
        .MoveLocalX(*napCong, localPosStartNapCong.x - kSlideNapCong, speedSlideNapCong)
        .SpeedBased()
        .Ease(eng::Ease::Linear);
  }

  eng::Routine HandleClickChauCay() {
    // Once the pot is on its way the cover stays as it is.
    SetTap(*miengCongCollider, *miengCongAC, false);
    const eng::Handle<eng::TrackEntry> fall =
        chauCayCharacter->SetActionCharacter("Broken", eng::Loop::No, Restart::Yes);
    if (fall) fall->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().loHoaRoiVoAudioClip); });
    chauCayCharacter->AddActionCharacter("Idle2", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(timeDelayHumanNeChauCay);

    // Only a pot that comes down on her makes her jump.
    if (!InJumpWindow()) co_return;

    bGScrollMovement->PauseMovement();
    eng::Object& her = humanCharacter->GetObject();
    const eng::Flag leapt =
        Completion(humanCharacter->SetActionCharacter("Jump", eng::Loop::No, Restart::Yes));

    if (isOpenNapCong) {
      SetInteractive(false);
      MaskOnlyHer();
      maskHuman->SetActive(true);
      Win();
      PlaySound(Clips().nhanVatNuHoangMangAudioClip);
      co_await Tweens()
          .Jump(her, pointHumanJumpDie->Position(), jumpPowerJumpDie, 1, durationJump)
          .Ease(easeJump);
      PlaySound(Clips().nhanVatNuHetLucRoiXuongAudioClip);
      co_await eng::Wait(1);
      CompleteLevel();
      ShowItemCollectEndLevel1();
      co_return;
    }

    // Shut: she lands on the cover, gets her breath back and walks on, then catches up with her place.
    PlaySound(Clips().nhanVatNuHoangMangAudioClip);
    Tweens().Jump(her, napCongPickObject->Position(), jumpPower, 1, durationJump).Ease(easeJump);
    co_await leapt;
    humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(0.5f);
    Walk();
    // Her first step takes her back up off the cover onto the kerb, so that she walks on along the pavement's
    // one line and only her place along it is caught up with.
    Tweens().MoveLocalY(her, localPosStartHuman.y, kStepUpOntoKerb).Ease(eng::Ease::OutQuad);
    bGScrollMovement->ResumeMovement();
    co_await eng::Wait(2);
    co_await MoveLocalTo(her, localPosStartHuman, bGScrollMovement->speedMovement);
  }

  // The hole's mask is for her alone. A level that slid in after the one before it has every drawing set to
  // be drawn outside masks (the slide leaves them so), and the mask would cut a hole in the street itself.
  void MaskOnlyHer() {
    std::vector<eng::RendererComponent*> drawings;
    GetObject().GetAllInChildren(drawings, true);
    const eng::Object& her = humanCharacter->GetObject();
    for (eng::RendererComponent* d : drawings)
      d->maskInteraction =
          &d->GetObject() == &her ? eng::MaskInteraction::VisibleOutsideMask : eng::MaskInteraction::None;
  }

  // Her x between the window's two ends, both included.
  bool InJumpWindow() const {
    const float x = humanCharacter->GetObject().Position().x;
    return pointLeftHumanJump->Position().x <= x && x <= pointRightHumanJump->Position().x;
  }

  // Holds the hint hand back (the hint controller's own switch) except at a moment when its step can be
  // taken in this stretch of street: the window comes by once a stretch and the pot must drop a little
  // before it, so a hand shown at any other time would lead the player into a miss.
  eng::Routine HoldHintsForTheirMoment() {
    for (;;) {
      HoldHint(!isWined && !HintStepCanBeTakenNow());
      co_await eng::NextFrame();
    }
  }

  bool HintStepCanBeTakenNow() const {
    const float speed = bGScrollMovement->speedMovement;
    if (speed <= 0) return true;
    const float herX = humanCharacter->GetObject().Position().x;
    // Where the window will be when a pot dropped now makes her look up; its moment opens once its near end
    // has come to her.
    const float drift = speed * timeDelayHumanNeChauCay;
    const float near = pointLeftHumanJump->Position().x - drift;
    const float width = pointRightHumanJump->Position().x - pointLeftHumanJump->Position().x;
    const float lead = (near - herX) / speed;  // seconds until the pot's moment opens
    if (!hintsRefsArray[0].isDone)
      return miengCongCollider->Enabled() && lead >= kHintCoverLeadMin && lead <= kHintCoverLeadMax;
    if (width <= 0) return true;
    const float into = (herX - near) / width;  // how far into its moment, 0 to 1
    return chauHoaCollider->Enabled() && into >= kHintPotFrom && into <= kHintPotTo;
  }
};

namespace {
const bool registered = RegisterLevel<Level50>("Level50", [](auto& t) {
  t.Field("humanCharacter", &Level50::humanCharacter);
  t.Field("chauCayCharacter", &Level50::chauCayCharacter);
  t.Field("napCong", &Level50::napCong);
  t.Field("napCongPickObject", &Level50::napCongPickObject);
  t.Field("miengCongAC", &Level50::miengCongAC);
  t.Field("chauHoaAC", &Level50::chauHoaAC);
  t.Field("miengCongCollider", &Level50::miengCongCollider);
  t.Field("chauHoaCollider", &Level50::chauHoaCollider);
  t.Field("pointLeftHumanJump", &Level50::pointLeftHumanJump);
  t.Field("pointRightHumanJump", &Level50::pointRightHumanJump);
  t.Field("bGScrollMovement", &Level50::bGScrollMovement);
  t.Field("pointHumanJumpDie", &Level50::pointHumanJumpDie);
  t.Field("maskHuman", &Level50::maskHuman);
  t.Field("speedSlideNapCong", &Level50::speedSlideNapCong);
  t.Field("timeDelayHumanNeChauCay", &Level50::timeDelayHumanNeChauCay);
  t.Field("jumpPower", &Level50::jumpPower);
  t.Field("jumpPowerJumpDie", &Level50::jumpPowerJumpDie);
  t.Field("durationJump", &Level50::durationJump);
  t.Field("easeJump", &Level50::easeJump);
  t.Operation("ClickNapCong", &Level50::ClickNapCong);
  t.Operation("ClickChauCay", &Level50::ClickChauCay);
  t.Operation("ResetNapCong", &Level50::ResetNapCong);
  t.Operation("ResetChauCay", &Level50::ResetChauCay);
});
}  // namespace
