// Level 76: a man shivers out on a frozen lake and moans from the cold every few seconds. Hand him the cake
// and he wolfs it down and goes on shivering. Hand him the firewood: he lights it and the fire flares up,
// he warms his hands over it in bliss, the ice melts and cracks under the fire, he drops into the lake and
// freezes solid in a block of ice.
#include "core/level_script.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;
constexpr const char* kMoanCall = "PlaySoundLoop";
constexpr float kMoanFirst = 0.5f;  // seconds before the first moan
constexpr float kMoanPeriod = 3;    // seconds between moans
}  // namespace

class Level76 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man on the ice
  eng::Handle<ObjectDrag> banhDrag;          // the cake (banh), the wrong prop
  // The moan (ren ri) sounding now; it reads empty once that moan is over.
  AudioPlayerRef renRiAudioPlayer;

  void CaseFail() {
    StopMoaning();
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    StopMoaning();
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

  // One moan from the cold (ren vi lanh), kept for the length of its clip.
  void PlaySoundLoop() {
    const eng::AudioClipRef& moan = Clips().renViLanhAudioClip;
    renRiAudioPlayer = Audio().PlayOneShotReturnRef(moan, 1, 0);
    const auto clip = moan.Resolve(GetWorld().Service<eng::AudioLibrary>());
    const float length = clip ? float(clip->Seconds()) : 0;
    // The release empties the field only while it still holds this moan: a moan longer than the period
    // must not let its release forget the next one, or a case would leave that one sounding.
    const auto number = ++moansStarted;
    const eng::Handle<Level76> self(*this);
    Tweens().Sequence().AppendInterval(length).AppendCallback([self, number] {
      if (self && self->moansStarted == number) self->renRiAudioPlayer.reset();
    });
  }

 protected:
  // A template that leaves out the man, one of his acts or the cake is a fault when the level is built.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Cold", "Eat", "Die_Start", "Die_Loop"});
    kit::Required(banhDrag, *this, "banhDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartMoaning();
  }

 private:
  // The moaning runs as one repeating call. A cake handed over before the idle routine got this far has
  // already started it again, so it is cancelled first: no moan is ever doubled.
  void StartMoaning() {
    CancelInvoke(kMoanCall);
    InvokeRepeating(
        kMoanCall, [this] { PlaySoundLoop(); }, kMoanFirst, kMoanPeriod);
  }

  // The moan that sounds is cut off at once; the moaning stops until someone starts it again.
  void StopMoaning() {
    if (renRiAudioPlayer) renRiAudioPlayer.Stop();
    CancelInvoke(kMoanCall);
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto eat = gameplayCharacter->SetActionCharacter("Eat", Loop::No, Restart::Yes);
    if (eat) eat->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().nhaiBanhAudioClip); });
    co_await Completion(eat);

    PutBack(*banhDrag);
    gameplayCharacter->SetActionCharacter("Cold", Loop::Yes, Restart::No);
    StartMoaning();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    const auto fire = gameplayCharacter->SetActionCharacter("Die_Start", Loop::No, Restart::Yes);
    if (fire)
      fire->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "lua_bung") {  // the fire flares up
          PlaySound(Clips().luaChayAudioClip);
        } else if (e.name == "roi") {  // the ice gives way and in he goes
          PlaySound(Clips().bangNutAudioClip);
          PlaySound(Clips().roiXuongNuocAudioClip);
        } else if (e.name == "dong_bang") {  // frozen solid
          PlaySound(Clips().laHetKhiBiDongBangAudioClip);
        }
      });
    co_await Completion(fire);

    gameplayCharacter->SetActionCharacter("Die_Loop", Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  unsigned moansStarted = 0;  // counts the moans, so that each release knows whether it is still the last
};

namespace {
const bool registered = RegisterLevel<Level76>("Level76", [](auto& t) {
  t.Field("gameplayCharacter", &Level76::gameplayCharacter);
  t.Field("banhDrag", &Level76::banhDrag);
  t.Operation("CaseFail", &Level76::CaseFail);
  t.Operation("CaseTrue", &Level76::CaseTrue);
  t.Operation("PlaySoundLoop", &Level76::PlaySoundLoop);
});
}  // namespace
