// Level 5: a bookkeeper stands under a hanging board in the storeroom, polishing his glasses and whistling; a
// bucket of water hangs under the board and a heavy safe stands on it, right over his head. Hand him the
// glass cleaner and he only sprays his glasses; snip the bucket's rope and it comes down on his head, and as
// he gets back up, relieved, the safe follows.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level5 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;
  eng::Handle<ObjectDrag> chaiXitDrag;    // spray bottle
  eng::Handle<eng::Object> goTreoObject;  // hanging board
  float timeWaitComplete = 1;             // from the end of his death to the end of the level
  float timeDelayGoTreo1 = 0.3f;   // from the true drop to the bucket's splash and the board's first jolt
  float timeDelayGoTreo2 = 0.38f;  // from the start of "Die" to the safe's impact

  bool isHumanRight = false;          // the way he faced at his last turn
  AudioPlayerRef huytSaoAudioPlayer;  // his whistling while he polishes
  AudioPlayerRef roiVatAudioPlayer;   // the safe whistling down

  void CaseFail();
  void CaseTrue();

 protected:
  // A template that leaves out a part, or a figure without an animation the script plays, fails here, at the
  // level's first showing, naming the file.
  void Awake() override;
  eng::Routine ActionGame() override;
  void OnDisable() override;

 private:
  eng::Routine HandleFail();
  eng::Routine HandleTrue();
  // A looped animation as the idle routine plays it; co_await the result to hold it for `seconds`.
  auto Hold(const char* animation, float seconds) {
    humanCharacter->SetActionCharacter(animation, eng::Loop::Yes, Restart::Yes);
    return eng::Wait(seconds);
  }
  void ShakeBoard(float delay);
};

namespace {
const bool registered = RegisterLevel<Level5>("Level5", [](auto& t) {
  t.Field("humanCharacter", &Level5::humanCharacter);
  t.Field("chaiXitDrag", &Level5::chaiXitDrag);
  t.Field("goTreoObject", &Level5::goTreoObject);
  t.Field("timeWaitComplete", &Level5::timeWaitComplete);
  t.Field("timeDelayGoTreo1", &Level5::timeDelayGoTreo1);
  t.Field("timeDelayGoTreo2", &Level5::timeDelayGoTreo2);
  t.Operation("CaseFail", &Level5::CaseFail);
  t.Operation("CaseTrue", &Level5::CaseTrue);
});
}  // namespace

void Level5::Awake() {
  LevelScript::Awake();
  kit::Required(chaiXitDrag, *this, "chaiXitDrag");
  kit::Required(goTreoObject, *this, "goTreoObject");
  if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray");
  const auto* rig =
      kit::Required(humanCharacter, *this, "humanCharacter").GetObject().Get<eng::SkeletonAnimation>();
  if (!rig || !rig->skeletonData) kit::MissingPart(*this, "humanCharacter's skeleton");
  for (const char* animation :
       {"Idle", "Cleaning_Glasses", "Fear", "Spray", "Fall", "Get_Up_Start", "Get_Up_Loop", "Die"})
    rig->skeletonData->GetAnimation(animation);
}

eng::Routine Level5::ActionGame() {
  if (!co_await Prologue()) co_return;
  co_await Hold("Idle", 1);
  PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip);
  co_await Hold("Cleaning_Glasses", 3);
  PauseLoop(huytSaoAudioPlayer);
  co_await Hold("Fear", 3);
  int cleaningsSinceFear = 0;
  co_await Hold("Idle", 1);
  for (;;) {
    isHumanRight = !isHumanRight;
    if (isHumanRight)
      humanCharacter->SetDirectRight();
    else
      humanCharacter->SetDirectLeft();
    co_await eng::Wait(2);

    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip);
    co_await Hold("Cleaning_Glasses", 3);
    PauseLoop(huytSaoAudioPlayer);
    // Every second polish ends in a nervous look up at the board.
    if (cleaningsSinceFear == 1) {
      cleaningsSinceFear = 0;
      co_await Hold("Fear", 3);
    } else {
      ++cleaningsSinceFear;
    }
    co_await Hold("Idle", 1);
  }
}

void Level5::CaseFail() {
  Lose();
  PauseLoop(huytSaoAudioPlayer);
  StartReaction(HandleFail());
}

void Level5::CaseTrue() {
  Win();
  PauseLoop(huytSaoAudioPlayer);
  StartReaction(HandleTrue());
}

eng::Routine Level5::HandleFail() {
  SetInteractive(false);
  StopActionGame();
  co_await Completion(humanCharacter->SetActionCharacter("Spray", eng::Loop::No, Restart::Yes));

  StartActionGame();
  PutBack(*chaiXitDrag);
  SetInteractive(true);
}

eng::Routine Level5::HandleTrue() {
  SetInteractive(false);
  humanCharacter->SortLayer(30);
  StopActionGame();
  const eng::Flag fallen =
      Completion(humanCharacter->SetActionCharacter("Fall", eng::Loop::No, Restart::Yes));
  PlaySound(Clips().xoNuocRoiXuongDatAudioClip, 1, timeDelayGoTreo1);
  ShakeBoard(timeDelayGoTreo1);
  co_await fallen;

  humanCharacter->SetActionCharacter("Get_Up_Start", eng::Loop::No, Restart::Yes);
  co_await Completion(
      humanCharacter->AddActionCharacter("Get_Up_Loop", eng::Loop::No, 0, Restart::Yes, 0.2f));

  const eng::Flag died = Completion(humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes));
  PlayOrResume(roiVatAudioPlayer, Clips().doVatRoiTuCaoXuongAudioClip);
  co_await eng::Wait(timeDelayGoTreo2);

  bloodHumanDieArray.at(0).SetActive();
  ShowItemCollectEndLevel1();
  StopLoop(roiVatAudioPlayer);
  PlaySound(Clips().ketSatRoiXuongDapDatAudioClip);
  ShakeBoard(0);
  co_await died;

  co_await eng::Wait(timeWaitComplete);
  CompleteLevel();
}

void Level5::OnDisable() {
  LevelScript::OnDisable();
  StopIfPlaying(roiVatAudioPlayer);
  StopIfPlaying(huytSaoAudioPlayer);
}

void Level5::ShakeBoard(float delay) {
  Tweens().PunchPosition(*goTreoObject, {0.1f, -0.1f, 0}, 0.05f, 10, 1).Delay(delay);
}
