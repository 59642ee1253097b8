// Level 56: a rock singer belts out his song on a club stage while the loudspeaker beside him pumps it out
// and a little fan bangs his head right in front of it. Hand the singer the drum and he pounds out a drum
// solo, then sings on. Hand him the electric guitar and he plays it through the loudspeaker: the blast blows
// the boy off his feet into the singer, who goes down, and the jolt brings a spotlight down on the boy's
// head. The song is the level's own: the music waits while it plays.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kDelayStartledCry = 0.2f;  // from the blast reaching the boy to his cry
}  // namespace

class Level56 : public LevelScript {
 public:
  eng::Handle<Character> caSyCharacter;     // the singer (ca sy)
  eng::Handle<Character> boyCharacter;      // the boy by the loudspeaker, with the spotlight over the stage
  eng::Handle<Character> loaCharacter;      // the loudspeaker (loa)
  eng::Handle<ObjectDrag> trongDrag;        // the drum (trong), the wrong prop
  float durationRock = 0;                   // seconds of his drum solo
  float timeDelayPlayGuitaHumanAction = 0;  // from the guitar's first chord until the blast throws the boy
  AudioPlayerRef hatRockAudioPlayer;        // the rock song (hat rock: singing rock), looping

  void CaseFail() {
    StopLoop(hatRockAudioPlayer);
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    StopLoop(hatRockAudioPlayer);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a figure or the drum, or a figure without an act the script plays, is a fault
  // when the level is built, not a stage that never moves.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(caSyCharacter, *this, "caSyCharacter", {"Sing", "Play_Rock", "Play_Guita", "Die"});
    kit::RequireActs(boyCharacter, *this, "boyCharacter", {"Die"});
    kit::RequireActs(loaCharacter, *this, "loaCharacter", {"Loa_Music", "Loa_Idle"});
    kit::Required(trongDrag, *this, "trongDrag");
  }

  // The song starts in place of the music, and that is all: the singer, the boy and the loudspeaker keep to
  // their own loops until something is handed over.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    PlayOrResume(hatRockAudioPlayer, Clips().hatRockAudioClip);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(hatRockAudioPlayer);
    ResumeMusic();
  }

 private:
  // The drum: a drum solo in place of the song, then the song again. The case threw the old song away, so
  // the song starts afresh.
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().danhTrongAudioClip);
    caSyCharacter->SetActionCharacter("Play_Rock", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(durationRock);

    PlayOrResume(hatRockAudioPlayer, Clips().hatRockAudioClip);
    caSyCharacter->SetActionCharacter("Sing", eng::Loop::Yes, Restart::Yes);
    PutBack(*trongDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().guitarDienAudioClip);
    caSyCharacter->SetActionCharacter("Play_Guita", eng::Loop::Yes, Restart::Yes);
    loaCharacter->SetActionCharacter("Loa_Music", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeDelayPlayGuitaHumanAction);

    const eng::Handle<eng::TrackEntry> blown =
        boyCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    const eng::Flag done = Completion(blown);
    PlaySound(Clips().hoangHotAudioClip, 1, kDelayStartledCry);
    if (blown) blown->OnEvent([this](const eng::AnimationEvent& e) { OnBoyDieEvent(e.name); });
    co_await done;
    CompleteLevel();
  }

  // The boy's flight across the stage: first into the singer's back, then under the falling spotlight.
  void OnBoyDieEvent(const std::string& name) {
    if (name == "Trung_casy") {  // the singer is hit
      caSyCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
      loaCharacter->SetActionCharacter("Loa_Idle", eng::Loop::Yes, Restart::Yes);
      bloodHumanDieArray.at(0).SetActive();
      ShowItemCollectEndLevel1();
    } else if (name == "Den_roi_trung_dau") {  // the spotlight comes down on his head
      bloodHumanDieArray.at(1).SetActive();
      ShowItemCollectEndLevel2();
    }
  }
};

namespace {
const bool registered = RegisterLevel<Level56>("Level56", [](auto& t) {
  t.Field("caSyCharacter", &Level56::caSyCharacter);
  t.Field("boyCharacter", &Level56::boyCharacter);
  t.Field("loaCharacter", &Level56::loaCharacter);
  t.Field("trongDrag", &Level56::trongDrag);
  t.Field("durationRock", &Level56::durationRock);
  t.Field("timeDelayPlayGuitaHumanAction", &Level56::timeDelayPlayGuitaHumanAction);
  t.Operation("CaseFail", &Level56::CaseFail);
  t.Operation("CaseTrue", &Level56::CaseTrue);
});
}  // namespace
