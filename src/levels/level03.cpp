// Level 3: a crocodile sleeps on the river bank with its jaws wide open, and a man lounges between them,
// laughing every few seconds. The songbird only wakes the crocodile for a grumpy moment; the horn blared
// in its ear makes it snap its jaws shut on him.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kLaughCall = "PlaySoundLoop";
constexpr float kLaughFirst = 1;   // seconds before the first laugh
constexpr float kLaughPeriod = 3;  // seconds between laughs
}  // namespace

class Level3 : public LevelScript {
 public:
  eng::Handle<Character> caSauCharacter;    // crocodile
  eng::Handle<Character> nguoiCharacter;    // man
  eng::Handle<Character> chimCharacter;     // the bird's figure
  eng::Handle<ObjectDrag> chimObjectDrag;   // bird
  eng::Handle<ObjectDrag> coiObjectDrag;    // horn
  eng::Handle<eng::Object> pointPlaceChim;  // where the dropped bird flies to
  eng::Handle<eng::Object> pointPlaceCoi;   // where the dropped horn goes
  eng::Handle<eng::Object> fxBlood;
  float speedMovement = 0;
  float timeWaitBirdAttackAttention = 1.5f;       // how long the crocodile stays awake
  float timeWaitBirdAttackAttentionEmoji = 0.2f;  // from the bird's chirping to the crocodile waking
  float timeDelayCaSauCan = 0.1f;                 // from the horn's blare to the bite
  float timeDelayCaSauCanXong = 0.1f;             // from the bite to the man's death

  void CaseFail() {
    CancelInvoke(kLaughCall);
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    CancelInvoke(kLaughCall);
    Win();
    StartReaction(HandleTrue());
  }

  void PlaySoundLoop() { PlaySound(Clips().nhanVatNamCuoiAudioClip); }

 protected:
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartLaughing();
  }

 private:
  void StartLaughing() {
    InvokeRepeating(
        kLaughCall, [this] { PlaySoundLoop(); }, kLaughFirst, kLaughPeriod);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().nhanVatNamCuoiAudioClip);
    co_await MoveLocalTo(chimObjectDrag->GetObject(), *pointPlaceChim, speedMovement);

    chimCharacter->SetActionCharacter("Attract_Attention", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitBirdAttackAttentionEmoji);

    caSauCharacter->SetActionCharacter("Get_High", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitBirdAttackAttention);

    chimCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    co_await GlideBack(*chimObjectDrag);

    caSauCharacter->SetActionCharacter("Sleep", eng::Loop::Yes, Restart::Yes);
    StartLaughing();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    Audio().Stop(TypeAudio::Sound);
    coiObjectDrag->PlayAnim("Idle");
    eng::Object& horn = coiObjectDrag->GetObject();
    Tweens().RotateLocal(horn, -35, 0.5f);
    co_await MoveLocalTo(horn, *pointPlaceCoi, speedMovement);

    PlaySound(Clips().coiPhatRaTiengToAudioClip);
    coiObjectDrag->objectCharacter->SetTimeScale(1);
    co_await eng::Wait(timeDelayCaSauCan);

    caSauCharacter->SetActionCharacter("Swallow_Start", eng::Loop::No, Restart::Yes);
    caSauCharacter->AddActionCharacter("Swallow_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(timeDelayCaSauCanXong);

    PlaySound(Clips().nhanVatHetKhiBiCaSauCapAudioClip);
    nguoiCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    fxBlood->SetActive(true);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level3>("Level3", [](auto& t) {
  t.Field("caSauCharacter", &Level3::caSauCharacter);
  t.Field("nguoiCharacter", &Level3::nguoiCharacter);
  t.Field("chimCharacter", &Level3::chimCharacter);
  t.Field("chimObjectDrag", &Level3::chimObjectDrag);
  t.Field("coiObjectDrag", &Level3::coiObjectDrag);
  t.Field("pointPlaceChim", &Level3::pointPlaceChim);
  t.Field("pointPlaceCoi", &Level3::pointPlaceCoi);
  t.Field("fxBlood", &Level3::fxBlood);
  t.Field("speedMovement", &Level3::speedMovement);
  t.Field("timeWaitBirdAttackAttention", &Level3::timeWaitBirdAttackAttention);
  t.Field("timeWaitBirdAttackAttentionEmoji", &Level3::timeWaitBirdAttackAttentionEmoji);
  t.Field("timeDelayCaSauCan", &Level3::timeDelayCaSauCan);
  t.Field("timeDelayCaSauCanXong", &Level3::timeDelayCaSauCanXong);
  t.Operation("CaseFail", &Level3::CaseFail);
  t.Operation("CaseTrue", &Level3::CaseTrue);
  t.Operation("PlaySoundLoop", &Level3::PlaySoundLoop);
});
}  // namespace
