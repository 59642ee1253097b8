// Level 29: a man has fallen into a trap pit and keeps crying up for help. Hand him the gun and he fires
// three signal shots into the air; nobody comes. Hand him the cannon and he fires a far bigger signal
// straight up: the ball comes straight back down on him, and the blast takes the rope and the gun on the
// rim with it.
#include <string>

#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kCryCall = "PlaySoundLoop";
constexpr float kCryFirst = 0.5f;     // seconds from the start of play to his first cry
constexpr float kCryPeriod = 2;       // seconds between cries
constexpr float kTimeScream = 1.85f;  // into "Cannon", he sees the ball coming back down
}  // namespace

class Level29 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man down the pit
  eng::Handle<ObjectDrag> sungDrag;          // the gun (sung), the wrong prop
  eng::Handle<eng::Object> dayObject;        // the rope (day) hanging into the pit
  eng::Handle<eng::Object> fxExplosion;      // the blast when the ball lands

  // His cry for help, called by name every few seconds.
  void PlaySoundLoop() { PlaySound(Clips().cauCuuAudioClip); }

  // The gun handed down to him.
  void CaseFail() {
    CancelInvoke(kCryCall);
    Audio().Stop(TypeAudio::Sound);
    Lose();
    StartReaction(HandleFail());
  }

  // The cannon handed down to him.
  void CaseTrue() {
    CancelInvoke(kCryCall);
    Audio().Stop(TypeAudio::Sound);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "CamSung", "Cannon"});
    kit::Required(sungDrag, *this, "sungDrag");
    kit::Required(dayObject, *this, "dayObject");
    kit::Required(fxExplosion, *this, "fxExplosion");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartCrying();
  }

 private:
  void StartCrying() {
    InvokeRepeating(
        kCryCall, [this] { PlaySoundLoop(); }, kCryFirst, kCryPeriod);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto shots = gameplayCharacter->SetActionCharacter("CamSung", eng::Loop::No, Restart::Yes);
    if (shots) shots->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().sungBanAudioClip); });
    co_await Completion(shots);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*sungDrag);
    StartCrying();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto shot = gameplayCharacter->SetActionCharacter("Cannon", eng::Loop::No, Restart::Yes);
    const eng::Handle<Level29> self(*this);
    if (shot)
      shot->OnEvent([self](const eng::AnimationEvent& e) {
        if (self) self->HandleEventCannon(e);
      });
    const eng::Flag done = Completion(shot);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    PlaySound(Clips().nhanVatHetAudioClip, 1, kTimeScream);
    co_await done;
    CompleteLevel();
  }

  void HandleEventCannon(const eng::AnimationEvent& e) {
    if (e.name == "Explosion") {
      sungDrag->GetObject().SetActive(false);
      dayObject->SetActive(false);
      fxExplosion->SetActive(true);
      PlaySound(Clips().danDaiBacNoAudioClip);
    } else if (e.name == "BanDaiBac") {
      PlaySound(Clips().daiBacBanAudioClip);
    }
  }
};

namespace {
const bool registered = RegisterLevel<Level29>("Level29", [](auto& t) {
  t.Field("gameplayCharacter", &Level29::gameplayCharacter);
  t.Field("sungDrag", &Level29::sungDrag);
  t.Field("dayObject", &Level29::dayObject);
  t.Field("fxExplosion", &Level29::fxExplosion);
  t.Operation("PlaySoundLoop", &Level29::PlaySoundLoop);
  t.Operation("CaseFail", &Level29::CaseFail);
  t.Operation("CaseTrue", &Level29::CaseTrue);
});
}  // namespace
