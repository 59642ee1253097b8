// Level 80: a girl stands on a hilltop under a brewing thunderstorm and bursts out giggling every few
// seconds. Hand her the dry stick and she leans on it: it snaps, she jumps, and after a moment she is
// giggling again. Hand her the golf club and she swings it up high, laughing at the sky: the lightning finds
// it, and down she goes.
#include "core/level_script.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kLaughCall = "PlayLoopSound";
constexpr float kLaughFirst = 0.5f;   // seconds before the first giggle
constexpr float kLaughPeriod = 5.f;   // seconds between giggles
constexpr float kStartledFor = 1.f;   // seconds she stands startled with the broken stick
}  // namespace

class Level80 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the girl
  eng::Handle<ObjectDrag> queDrag;           // the dry stick (que), the wrong prop
  // Her giggle now playing (nu cuoi): set from the giggle's start until its length has passed.
  AudioPlayerRef nuCuoiAudioPlayer;

  void CaseFail() {
    CancelInvoke(kLaughCall);
    CutLaugh();
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    CancelInvoke(kLaughCall);
    CutLaugh();
    Win();
    StartReaction(HandleTrue());
  }

  // One giggle, held for its length.
  void PlayLoopSound() {
    nuCuoiAudioPlayer = Audio().PlayOneShotReturnRef(Clips().nhanVatNuCuoiAudioClip, 1, 0);
    Tweens()
        .Sequence()
        .AppendInterval(LengthOf(Clips().nhanVatNuCuoiAudioClip))
        .AppendCallback([self = eng::Handle<Level80>(*this)] {
          if (self) self->nuCuoiAudioPlayer.reset();
        });
  }

 protected:
  // A template without the girl, one of her acts or the stick is a fault when the level is built, not a
  // stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "Gay_Start", "Gay_Loop", "Die"});
    kit::Required(queDrag, *this, "queDrag");
  }

  // Her idle act bursts out laughing half a second into each five-second pass, just as the giggle is heard.
  // The prologue may have waited out the monster's sequence meanwhile, so the act starts again with the
  // giggling to keep the two together.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    StartLaughing();
  }

 private:
  float LengthOf(const eng::AudioClipRef& clip) {
    const eng::ClipRef resolved = clip.Resolve(GetWorld().Service<eng::AudioLibrary>());
    return resolved ? float(resolved->Seconds()) : 0.f;
  }

  void CutLaugh() {
    if (nuCuoiAudioPlayer) nuCuoiAudioPlayer.Stop();
    nuCuoiAudioPlayer.reset();
  }

  // The giggling runs as one repeating call. A stick handed over before the idle routine got this far has
  // already started it again, so it is cancelled first: she never giggles twice over.
  void StartLaughing() {
    CancelInvoke(kLaughCall);
    InvokeRepeating(
        kLaughCall, [this] { PlayLoopSound(); }, kLaughFirst, kLaughPeriod);
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto snap = gameplayCharacter->SetActionCharacter("Gay_Start", eng::Loop::No, Restart::Yes);
    if (snap)
      snap->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "gay") PlaySound(Clips().nhanVatNuHoangMangAudioClip);  // the stick snaps: she yelps
      });
    co_await Completion(snap);

    gameplayCharacter->SetActionCharacter("Gay_Loop", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(kStartledFor);
    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    StartLaughing();
    PutBack(*queDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto strike = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (strike)
      strike->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "set") {  // the lightning strikes the club
          PlaySound(Clips().setDanhAudioClip);
          PlaySound(Clips().nhanVatNuNgaXuongChetAudioClip);
        }
      });
    co_await Completion(strike);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level80>("Level80", [](auto& t) {
  t.Field("gameplayCharacter", &Level80::gameplayCharacter);
  t.Field("queDrag", &Level80::queDrag);
  t.Operation("CaseFail", &Level80::CaseFail);
  t.Operation("CaseTrue", &Level80::CaseTrue);
  t.Operation("PlayLoopSound", &Level80::PlayLoopSound);
});
}  // namespace
