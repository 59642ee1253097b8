// Level 18: a skateboarder swings back and forth on a mini ramp while a girl on the far deck cheers every
// air he flies past her and whistles him on. An iron bar laid on the coping waits there for his next run:
// the thin one he pops onto and grinds clean, showing off, and she cheers; the big girder stops his
// wheels dead and throws him over the coping onto her.
#include "core/level_script.hpp"
#include "core/list_extension.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level18 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the skateboarder
  eng::Handle<Character> girlCharacter;      // the cheering girl
  eng::Handle<ObjectDrag> thanhSatNhoDrag;   // the thin iron bar (thanh sat nho); the girder has no field
  float timeWaitGirlDie = 0;                 // from the start of the crash run until she is hit
  float timeNext = 0;                        // from her going back to whistling until the end of the run
  float timeWaitGirlHappy = 0;               // from the start of a run until he flies past her and she cheers
  eng::Handle<eng::Object> boxDrop;          // the coping of the far ramp, where a bar can be laid
  eng::Handle<eng::Object> satNhoTemp;       // the thin bar lying on the coping (sat nho)
  eng::Handle<eng::Object> satToTemp;        // the girder lying on the coping (sat to)
  bool isCaseFail = false;                   // the thin bar lies on the coping, waiting for his next run
  bool isCaseTrue = false;                   // the girder lies on the coping, waiting for his next run
  AudioPlayerRef truotVanAudioPlayer;        // the wheels rolling (truot van) through one run
  AudioPlayerRef huytSaoAudioPlayer;         // her whistling (huyt sao)

  // The thin bar: laid down now, ridden at the end of the run in progress.
  void CaseFail() {
    Lose();
    isCaseFail = true;
    SetInteractive(false);
    satNhoTemp->SetActive(true);
  }

  // The girder: laid down now, it stops him at the end of the run in progress.
  void CaseTrue() {
    Win();
    isCaseTrue = true;
    SetInteractive(false);
    satToTemp->SetActive(true);
  }

 protected:
  // A template that leaves out a part, an act of a figure, the second splat or the second reward is a fault
  // as the level is built, not a run that stalls later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "Idle_G1", "Idle_G2"});
    kit::RequireActs(girlCharacter, *this, "girlCharacter", {"Idle", "Happy_1", "Happy_2", "Die"});
    kit::Required(thanhSatNhoDrag, *this, "thanhSatNhoDrag");
    kit::Required(boxDrop, *this, "boxDrop");
    kit::Required(satNhoTemp, *this, "satNhoTemp");
    kit::Required(satToTemp, *this, "satToTemp");
    if (bloodHumanDieArray.size() < 2) kit::MissingPart(*this, "second blood (the spatter beside her)");
    if (itemCollectEndLevelsConfig.size() < 2) kit::MissingPart(*this, "second end item");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      boxDrop->SetActive(false);
      PlayOrResume(truotVanAudioPlayer, Clips().truotVanAudioClip);
      gameplayCharacter->SetTimeScale(1);
      gameplayCharacter->SetActionCharacter("Idle", eng::Loop::No, Restart::Yes);
      co_await eng::Wait(timeWaitGirlHappy);

      StopLoop(truotVanAudioPlayer);
      boxDrop->SetActive(true);
      co_await Cheer();

      WhistleOn();
      co_await eng::Wait(timeNext);

      if (isCaseFail) {
        StartReaction(HandleFail());
        co_return;
      }
      if (isCaseTrue) {
        StartReaction(HandleTrue());
        co_return;
      }
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(truotVanAudioPlayer);
    StopIfPlaying(huytSaoAudioPlayer);
  }

 private:
  // He flies past her: she stops whistling and cheers (one of her two cheers, at random) to the end of its
  // first round.
  eng::Routine Cheer() {
    PlaySound(Clips().coVuKhiBayQuaAudioClip);
    StopLoop(huytSaoAudioPlayer);
    const char* cheer = ListExtension::Draw(2) == 0 ? "Happy_1" : "Happy_2";
    co_await Completion(girlCharacter->SetActionCharacter(cheer, eng::Loop::Yes, Restart::Yes));
  }

  void WhistleOn() {
    girlCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoVanTruotAudioClip);
  }

  // The run over the thin bar: he pops onto it and grinds it, she cheers, and he drops back in, the bar
  // gone back to its pile, to finish the run as usual.
  eng::Routine HandleFail() {
    PlayOrResume(truotVanAudioPlayer, Clips().truotVanAudioClip);
    gameplayCharacter->SetActionCharacter("Idle_G1", eng::Loop::No, Restart::Yes);
    co_await eng::Wait(timeWaitGirlHappy);

    StopLoop(truotVanAudioPlayer);
    co_await Cheer();

    satNhoTemp->SetActive(false);
    PutBack(*thanhSatNhoDrag);
    const auto rideOn = gameplayCharacter->SetActionCharacter("Idle", eng::Loop::No, Restart::Yes);
    if (rideOn) rideOn->SetTrackTime(1.3f);  // back in the ramp, on his way home to the near deck
    isCaseFail = false;
    SetInteractive(true);
    WhistleOn();
    co_await eng::Wait(timeNext);

    boxDrop->SetActive(true);
    if (isCaseTrue)
      StartReaction(HandleTrue());
    else
      StartActionGame();
  }

  // The crash: the girder stops his wheels dead and he flies over the coping onto her.
  eng::Routine HandleTrue() {
    PlayOrResume(truotVanAudioPlayer, Clips().truotVanAudioClip);
    const eng::Flag crashed =
        Completion(gameplayCharacter->SetActionCharacter("Idle_G2", eng::Loop::No, Restart::Yes));
    co_await eng::Wait(timeWaitGirlDie);

    StopLoop(truotVanAudioPlayer);
    PlaySound(Clips().laHetKhiVapNgaAudioClip);
    StopLoop(huytSaoAudioPlayer);
    satToTemp->SetActive(false);
    girlCharacter->SetTimeScale(3);
    girlCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    bloodHumanDieArray.at(1).SetActive();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
    co_await crashed;

    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level18>("Level18", [](auto& t) {
  t.Field("gameplayCharacter", &Level18::gameplayCharacter);
  t.Field("girlCharacter", &Level18::girlCharacter);
  t.Field("thanhSatNhoDrag", &Level18::thanhSatNhoDrag);
  t.Field("timeWaitGirlDie", &Level18::timeWaitGirlDie);
  t.Field("timeNext", &Level18::timeNext);
  t.Field("timeWaitGirlHappy", &Level18::timeWaitGirlHappy);
  t.Field("boxDrop", &Level18::boxDrop);
  t.Field("satNhoTemp", &Level18::satNhoTemp);
  t.Field("satToTemp", &Level18::satToTemp);
  t.Operation("CaseFail", &Level18::CaseFail);
  t.Operation("CaseTrue", &Level18::CaseTrue);
});
}  // namespace
