// Level 1: a man dances in his living room while a wind-up toy robot walks the floor. Put the robot on the
// low cabinet and he fetches it back to the floor; put it on top of the tall bookcase and he climbs after it,
// and the bookcase comes down on him (the fall is acted by his figure's "Climb").
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/object_move_to_path.hpp"

class Level1 : public LevelScript {
 public:
  float speedHumanMove = 4;  // units per second of every run of the man
  eng::Handle<Character> humanCharacter;
  eng::Handle<eng::Object> pointHandHuman;  // where the robot is carried in his hand
  eng::Handle<eng::Object> pointMoveTu1;    // where he picks the robot off the low cabinet
  eng::Handle<eng::Object> pointMove1Tu2;  // where he starts to climb the bookcase (its picture, hidden then)
  eng::Handle<Character> robotCharacter;
  eng::Handle<ObjectMoveToPath> robot;
  eng::Handle<eng::Object> pointPlaceCar;  // where he sets the robot down again
  float timeWaitPlaceRobo = 0.7f;          // from the start of "Pick" to the robot let go on its path
  float durationDance = 2;                 // one turn of the dance, then he faces the other way
  float timeCotKet = 1.6f;                 // from the start of the climb to the creak
  float timeTuDo = 0.9f;                   // from the creak to the crash

  eng::Vec2 posHumanStart;
  AudioPlayerRef audioHumanMove;        // his footsteps
  AudioPlayerRef audioPlayerRobotMove;  // the robot's clockwork steps

  void CaseFail();
  void CaseTrue();
  void RobotStartMove();
  void RobotEndMove();

 protected:
  void Start() override;
  eng::Routine ActionGame() override;

 private:
  eng::Routine HandleFail();
  eng::Routine HandleTrue();
  // Stops what the man was doing: his run, the dance, a reaction cut short by a new drop.
  void StopMan();
  // His run to the local position of a point; co_await it for the arrival.
  eng::Tween RunTo(const eng::Object& point);
  void FootstepsOn();
  void FootstepsOff();
  eng::RoutineHandle reaction_;
};

namespace {
const bool registered = RegisterLevel<Level1>("Level1", [](auto& t) {
  t.Field("speedHumanMove", &Level1::speedHumanMove);
  t.Field("humanCharacter", &Level1::humanCharacter);
  t.Field("pointHandHuman", &Level1::pointHandHuman);
  t.Field("pointMoveTu1", &Level1::pointMoveTu1);
  t.Field("pointMove1Tu2", &Level1::pointMove1Tu2);
  t.Field("robotCharacter", &Level1::robotCharacter);
  t.Field("robot", &Level1::robot);
  t.Field("pointPlaceCar", &Level1::pointPlaceCar);
  t.Field("timeWaitPlaceRobo", &Level1::timeWaitPlaceRobo);
  t.Field("durationDance", &Level1::durationDance);
  t.Field("timeCotKet", &Level1::timeCotKet);
  t.Field("timeTuDo", &Level1::timeTuDo);
  t.Operation("CaseFail", &Level1::CaseFail);
  t.Operation("CaseTrue", &Level1::CaseTrue);
  t.Operation("RobotStartMove", &Level1::RobotStartMove);
  t.Operation("RobotEndMove", &Level1::RobotEndMove);
});

}  // namespace

void Level1::Start() { posHumanStart = humanCharacter->GetObject().LocalPosition().xy(); }

eng::Routine Level1::ActionGame() {
  if (!co_await Prologue()) co_return;
  PlayOrResume(audioPlayerRobotMove, Clips().robotDiChuyenTheoBuocChanAudioClip, 0.35f);
  for (;;) {
    humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::No);
    co_await eng::Wait(durationDance);
    humanCharacter->SetDirectFlip();
  }
}

void Level1::CaseFail() {
  Lose();
  StopMan();
  reaction_ = StartReaction(HandleFail());
}

void Level1::CaseTrue() {
  Win();
  StopMan();
  reaction_ = StartReaction(HandleTrue());
}

void Level1::RobotStartMove() {
  if (audioPlayerRobotMove) audioPlayerRobotMove.UnPause();
}

void Level1::RobotEndMove() { PauseLoop(audioPlayerRobotMove); }

eng::Routine Level1::HandleFail() {
  SetInteractive(false);
  FootstepsOn();
  humanCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
  humanCharacter->SetDirectLeft();
  co_await RunTo(*pointMoveTu1);

  FootstepsOff();
  eng::Object& toy = robot->GetObject();
  toy.SetParent(pointHandHuman.get());
  toy.SetLocalPosition({0, 0, 0});
  toy.SetLocalRotation(0);
  robot->SortLayer(16);
  humanCharacter->SetDirectRight();
  FootstepsOn();
  co_await RunTo(*pointPlaceCar);

  FootstepsOff();
  const eng::Flag picked =
      Completion(humanCharacter->SetActionCharacter("Pick", eng::Loop::No, Restart::Yes));
  co_await eng::Wait(timeWaitPlaceRobo);

  robot->SortLayer(20);
  toy.SetParent(&GetObject());
  toy.SetLocalRotation(0);
  robot->CanMoveBack();
  robot->ResumeMoveToPathInstant();
  robotCharacter->SetActionCharacter("Walk", eng::Loop::Yes, Restart::Yes);
  SetInteractive(true);
  co_await picked;

  humanCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
  FootstepsOn();
  humanCharacter->SetDirectLeft();
  co_await MoveLocalTo(humanCharacter->GetObject(), posHumanStart, speedHumanMove);

  FootstepsOff();
  humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
  StartActionGame();
}

eng::Routine Level1::HandleTrue() {
  SetInteractive(false);
  humanCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
  humanCharacter->SetDirectRight();
  FootstepsOn();
  co_await RunTo(*pointMove1Tu2);

  FootstepsOff();
  const auto climb = humanCharacter->SetActionCharacter("Climb", eng::Loop::No, Restart::Yes);
  bloodHumanDieArray.at(0).SetActive();
  ShowItemCollectEndLevel1();
  co_await eng::NextFrame();

  // From here the bookcase the player sees is the one in his figure.
  pointMove1Tu2->SetActive(false);
  const eng::Flag climbed = Completion(climb);
  co_await eng::Wait(timeCotKet);

  PlaySound(Clips().tuKeuCoKetKhiDoAudioClip);
  co_await eng::Wait(timeTuDo);

  PlaySound(Clips().tuSachDoVaDapAudioClip);
  PlaySound(Clips().nhanVatHetAudioClip);
  co_await climbed;
  CompleteLevel();
}

void Level1::StopMan() {
  GetWorld().Get<eng::TweenSystem>().Kill(humanCharacter->GetObject());
  StopActionGame();
  // A drop while he walks back from the last fetch starts afresh from where he stands.
  reaction_.Stop();
}

eng::Tween Level1::RunTo(const eng::Object& point) {
  return MoveLocalTo(humanCharacter->GetObject(), point, speedHumanMove);
}

void Level1::FootstepsOn() { PlayOrResume(audioHumanMove, Clips().nhanVatDiLaiAudioClip); }

void Level1::FootstepsOff() { PauseLoop(audioHumanMove); }
