// Level 27: a man sweltering on a beach at noon, with the sea's sound in place of the music. A swig of his
// wine only makes him tipsy. Handed the magnifying glass, he peers at his shirt through it; the sunlight it
// gathers burns a spot that smokes, and he beats it out. Dropped up on the sun, the glass hangs there and
// pours the whole sun down on him in one beam: he goes up in flames, burns out charred, and keels over.
#include <string>

#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;

// The zone on the man himself; the glass dropped on any other of its zones is the trick.
constexpr const char* kObjectDropNguoi = "ObjectDropNguoi";  // nguoi: person
constexpr const char* kChaiRuou = "chaiRuou";                // the wine bottle's object
}  // namespace

class Level27 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man on the beach
  eng::Handle<ObjectDrag> chaiRuouDrag;      // the bottle of wine (chai ruou)
  eng::Handle<ObjectDrag> kinhLupDrag;       // the magnifying glass (kinh lup)
  eng::Handle<eng::ParticleSystem> fxFireSmall;
  eng::Handle<eng::ParticleSystem> fxFireBig;
  eng::Handle<eng::ParticleSystem> fxFireBigExtra;
  float timeWaitShowFireSmall = 0;   // from the start of "KinhLup1" to the little fire
  float timeWaitShowFireBig = 0;     // from the start of "KinhLup2" to the blaze
  AudioPlayerRef bgBienAudioPlayer;  // the sea (bien), looping while the level is shown

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // The man's zone takes the wine; the glass goes by its own drop, below. Anything else glides home.
  void DropNguoi(eng::Object& prop) {
    if (prop.Name() != kChaiRuou) return;
    if (auto* drag = prop.Get<ObjectDrag>()) {
      drag->DontMoveBack();
      drag->SetInActive();  // he holds it in his own hand
    }
    CaseFail();
  }

  void CaseKinhLup(eng::Object& objectDrop) {
    if (objectDrop.Name() == kObjectDropNguoi) {
      Lose();
      StartReaction(HandleFailKinhLup());
    } else {
      Win();
      StartReaction(HandleTrueKinhLup());
    }
  }

 protected:
  // A template that lacks a part or an act of his figure is refused as the level starts.
  void Start() override {
    LevelScript::Start();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle1", "UongRuou", "KinhLup1", "DapLua", "KinhLup2", "Scare", "Die"});
    kit::Required(chaiRuouDrag, *this, "chaiRuouDrag");
    kit::Required(kinhLupDrag, *this, "kinhLupDrag");
    kit::Required(fxFireSmall, *this, "fxFireSmall");
    kit::Required(fxFireBig, *this, "fxFireBig");
    kit::Required(fxFireBigExtra, *this, "fxFireBigExtra");
  }

  // The sea takes over from the music once the level is under way, and stays on to the end.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    pausedMusic_ = true;
    PlayOrResume(bgBienAudioPlayer, Clips().bgBienAudioClip);
  }

  // The frame stops the sea with the level's other loops. The music the level paused comes back whatever
  // became of the sea by then: stopped with every loop as the level-complete screen opens, or by the frame
  // itself, which has done so before this line runs.
  void OnDisable() override {
    LevelScript::OnDisable();
    if (!pausedMusic_) return;
    pausedMusic_ = false;
    ResumeMusic();
  }

 private:
  // The wine: a long swig, and it goes straight to his head.
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().tuRuouAudioClip, 1, 0.3f);
    co_await gameplayCharacter->SetActionCharacter("UongRuou", Loop::No, Restart::Yes);
    gameplayCharacter->SetActionCharacter("Idle1", Loop::Yes, Restart::Yes);
    PutBack(*chaiRuouDrag);
    SetInteractive(true);
  }

  // The glass in his own hand: a little fire on his shirt, which he beats out.
  eng::Routine HandleFailKinhLup() {
    SetInteractive(false);
    const eng::Flag peered =
        Completion(gameplayCharacter->SetActionCharacter("KinhLup1", Loop::No, Restart::Yes));
    co_await eng::Wait(timeWaitShowFireSmall);
    fxFireSmall->Play();
    co_await peered;

    PlaySound(Clips().hoangHotKhiThayAoChayAudioClip);
    co_await gameplayCharacter->SetActionCharacter("DapLua", Loop::No, Restart::Yes);
    fxFireSmall->Stop();

    gameplayCharacter->SetActionCharacter("Idle1", Loop::Yes, Restart::Yes);
    PutBack(*kinhLupDrag);
    SetInteractive(true);
  }

  // The glass on the sun: the whole sun poured onto him in one beam.
  eng::Routine HandleTrueKinhLup() {
    SetInteractive(false);
    const eng::Flag beamed =
        Completion(gameplayCharacter->SetActionCharacter("KinhLup2", Loop::No, Restart::Yes));
    PlaySound(Clips().luaChayAudioClip, 1, 0.65f);
    co_await eng::Wait(timeWaitShowFireBig);
    fxFireBig->Play();
    co_await beamed;

    fxFireBigExtra->Play();
    PlaySound(Clips().laHetThamThietKhiChayTauAudioClip);
    co_await gameplayCharacter->SetActionCharacter("Scare", Loop::No, Restart::Yes);
    fxFireBig->Stop();  // burnt out; the smoke goes on rising

    co_await gameplayCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  bool pausedMusic_ = false;  // this level's idle routine paused the music, and it is not back yet
};

namespace {
const bool registered = RegisterLevel<Level27>("Level27", [](auto& t) {
  t.Field("gameplayCharacter", &Level27::gameplayCharacter);
  t.Field("chaiRuouDrag", &Level27::chaiRuouDrag);
  t.Field("kinhLupDrag", &Level27::kinhLupDrag);
  t.Field("fxFireSmall", &Level27::fxFireSmall);
  t.Field("fxFireBig", &Level27::fxFireBig);
  t.Field("fxFireBigExtra", &Level27::fxFireBigExtra);
  t.Field("timeWaitShowFireSmall", &Level27::timeWaitShowFireSmall);
  t.Field("timeWaitShowFireBig", &Level27::timeWaitShowFireBig);
  t.Operation("CaseFail", &Level27::CaseFail);
  t.Operation("DropNguoi", &Level27::DropNguoi);
  t.Operation("CaseKinhLup", &Level27::CaseKinhLup);
});
}  // namespace
