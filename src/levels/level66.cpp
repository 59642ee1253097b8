// Level 66: a girl giggles on her bed with her pet monster, a shaggy green furball with a beak. Headphones
// on either of them make it sway to the music for a while; the little bag of seeds, shaken out for the
// monster, is pecked up in a trice. The big sack tipped out for it is gulped down to the last seed, and the
// monster, swollen to a huge ball, breaks the bed and squashes her flat as she screams.
#include <string>

#include "core/audio_manager.hpp"
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kGiggleCall = "PlaySoundNuCuoi";
constexpr float kGiggleFirst = 0.5f;  // seconds before the first giggle
// A bag dropped on the girl bounces off her, up and to the right, before it glides home.
constexpr eng::Vec3 kBounceOff{0.5f, 0.9f, 0};
constexpr float kBounceSeconds = 0.45f;
// ... while she shakes her head at the big sack and points at her pal, or pulls a face at the little bag
// ("Yuck!"), on a track of her own over whatever she does.
constexpr const char* kGirlNo = "Girl_No";
constexpr const char* kGirlYuck = "Girl_Yuck";
constexpr int kGirlNoTrack = 1;
constexpr float kGirlNoFade = 0.2f;
// The props, by the names of their scene objects.
constexpr const char* kTaiNghe = "ObjectDragTaiNghe";  // the headphones (tai nghe)
constexpr const char* kTuiNho = "ObjectDragTuiNho";    // the little bag (tui nho)
constexpr const char* kTuiTo = "ObjectDragTuiTo";      // the big sack (tui to)
}  // namespace

class Level66 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;       // the girl and her monster pal (quai vat), and her bed
  eng::Handle<ObjectDrag> taiNgheDrag;            // the headphones
  eng::Handle<ObjectDrag> thucAnNhoDrag;          // the little bag of seeds (thuc an nho: a little food)
  eng::Handle<eng::Object> phanSauTaiNgheObject;  // the headphones' far cup (phan sau), out while dragged
  float timeDelayRunSoundGirlSmile = 0;           // seconds between her giggles
  float durationListenMusic = 0;                  // seconds that a listen to the headphones lasts

  void DropGirl(eng::Object& objectDrag, int /*finger*/) {
    if (objectDrag.Name() == kTaiNghe) {
      CaseFailTaiNgheToGirl();
    } else {
      GirlSaysNo(objectDrag.Name() == kTuiNho ? kGirlYuck : kGirlNo);
      SendBack(objectDrag);
    }
  }

  void DropQuaiVat(eng::Object& objectDrag, int /*finger*/) {
    const std::string& name = objectDrag.Name();
    if (name == kTaiNghe)
      CaseFailTaiNgheToQuaiVat();
    else if (name == kTuiNho)
      CaseFailBaoNhoToQuaiVat();
    else if (name == kTuiTo)
      CaseTrue();
    else
      SendBack(objectDrag);
  }

  void CaseFailTaiNgheToGirl() {
    EndGirlSaysNo();
    Lose();
    StartReaction(HandleCaseFailTaiNgheToGirl());
  }

  void CaseFailTaiNgheToQuaiVat() {
    EndGirlSaysNo();
    Lose();
    StartReaction(HandleCaseFailTaiNgheToQuaiVat());
  }

  void CaseFailBaoNhoToQuaiVat() {
    EndGirlSaysNo();
    Lose();
    StartReaction(HandleCaseFailBaoNhoToQuaiVat());
  }

  void CaseTrue() {
    EndGirlSaysNo();
    Win();
    StartReaction(HandleCaseTrue());
  }

  void DragStartTaiNghe() { phanSauTaiNgheObject->SetActive(true); }
  void DragEndTaiNghe() { phanSauTaiNgheObject->SetActive(false); }

  // Her giggle (nu cuoi).
  void PlaySoundNuCuoi() { PlaySound(Clips().nhanVatNuCuoi66AudioClip); }

 protected:
  // A template that leaves out the pair, one of their acts, a prop or the headphones' far cup is a fault when
  // the level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "Monster_NgheNhac", "Girl_NgheNhac", "RacHat_1", "AnHat_1", "RacHat_2",
                      "AnHat_2", "Die_Loop", kGirlNo, kGirlYuck});
    kit::Required(thucAnNhoDrag, *this, "thucAnNhoDrag");
    kit::Required(phanSauTaiNgheObject, *this, "phanSauTaiNgheObject");
    // The far cup goes away again whenever the headphones have glided home.
    kit::Required(taiNgheDrag, *this, "taiNgheDrag").callbackMoveBacked = [self =
                                                                               eng::Handle<Level66>(this)] {
      if (self) self->DragEndTaiNghe();
    };
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    // A giggle left from an earlier showing of the level is not doubled.
    CancelInvoke(kGiggleCall);
    InvokeRepeating(
        kGiggleCall, [this] { PlaySoundNuCuoi(); }, kGiggleFirst, timeDelayRunSoundGirlSmile);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    ResumeMusic();
  }

 private:
  // A bag is not for her: she refuses it, then fades back into what she does.
  void GirlSaysNo(const char* refusal) { gameplayCharacter->PlayOver(kGirlNoTrack, refusal, kGirlNoFade); }

  // Any of the cases takes her whole figure: her head shake stops at once.
  void EndGirlSaysNo() { gameplayCharacter->EndOver(kGirlNoTrack, 0.1f); }

  // A prop that a target does not take goes home: the template hides a prop on every drop (after this call),
  // so it shows again on the next tween step, before the frame is drawn, and bounces off her (a hop up and
  // away) before it glides back. Its collider stays off from the pick-up until it is home, so it cannot be
  // caught on the way.
  void SendBack(eng::Object& prop) {
    auto* drag = prop.Get<ObjectDrag>();
    if (!drag) return;
    const eng::Handle<ObjectDrag> h(*drag);
    Tweens().Sequence().AppendCallback([self = eng::Handle<Level66>(this), h] {
      if (!self || !h) return;
      h->SetActive();
      eng::TweenSystem& tweens = self->Tweens();
      tweens.Sequence()
          .Append(tweens.PunchPosition(h->GetObject(), kBounceOff, kBounceSeconds, 3, 0.3f))
          .AppendCallback([h] {
            if (h) GlideBack(*h);
          });
    });
  }

  eng::Routine HandleCaseFailTaiNgheToQuaiVat() { return HandleListen("Monster_NgheNhac"); }
  eng::Routine HandleCaseFailTaiNgheToGirl() { return HandleListen("Girl_NgheNhac"); }

  // The headphones on one of them: the music through them and the listening, for as long as it lasts.
  eng::Routine HandleListen(const char* listening) {
    SetInteractive(false);
    PlaySound(Clips().nhacKhiDeoTaiNgheAudioClip);
    gameplayCharacter->SetActionCharacter(listening, eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(durationListenMusic);
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*taiNgheDrag);
    DragEndTaiNghe();
    SetInteractive(true);
  }

  eng::Routine HandleCaseFailBaoNhoToQuaiVat() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("RacHat_1", eng::Loop::No, Restart::Yes);
    co_await gameplayCharacter->SetActionCharacter("AnHat_1", eng::Loop::No, Restart::Yes);
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*thucAnNhoDrag);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("RacHat_2", eng::Loop::No, Restart::Yes);
    const auto gulp = gameplayCharacter->SetActionCharacter("AnHat_2", eng::Loop::No, Restart::Yes);
    if (gulp)
      gulp->OnEvent([self = eng::Handle<Level66>(this)](const eng::AnimationEvent& e) {
        if (e.name != "DoGiuong" || !self) return;  // the bed gives way
        Audio().Stop(TypeAudio::Sound);
        self->CancelInvoke(kGiggleCall);
        PlaySound(Clips().nhanVatNuLaHet66AudioClip);
      });
    co_await Completion(gulp);
    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level66>("Level66", [](auto& t) {
  t.Field("gameplayCharacter", &Level66::gameplayCharacter);
  t.Field("taiNgheDrag", &Level66::taiNgheDrag);
  t.Field("thucAnNhoDrag", &Level66::thucAnNhoDrag);
  t.Field("phanSauTaiNgheObject", &Level66::phanSauTaiNgheObject);
  t.Field("timeDelayRunSoundGirlSmile", &Level66::timeDelayRunSoundGirlSmile);
  t.Field("durationListenMusic", &Level66::durationListenMusic);
  t.Operation("DropGirl", &Level66::DropGirl);
  t.Operation("DropQuaiVat", &Level66::DropQuaiVat);
  t.Operation("CaseFailTaiNgheToGirl", &Level66::CaseFailTaiNgheToGirl);
  t.Operation("CaseFailTaiNgheToQuaiVat", &Level66::CaseFailTaiNgheToQuaiVat);
  t.Operation("CaseFailBaoNhoToQuaiVat", &Level66::CaseFailBaoNhoToQuaiVat);
  t.Operation("CaseTrue", &Level66::CaseTrue);
  t.Operation("DragStartTaiNghe", &Level66::DragStartTaiNghe);
  t.Operation("DragEndTaiNghe", &Level66::DragEndTaiNghe);
  t.Operation("PlaySoundNuCuoi", &Level66::PlaySoundNuCuoi);
});
}  // namespace
