// Level 41: an electrician up his stepladder mends the wiring at the wall box of a cellar while, again and
// again, a shaggy beast thunders after a mouse across the floor at the foot of his ladder. Throw the breaker and the live
// wires in his hands give him a shock; he shakes it off and works on. Put the cheese down on the floor by his
// ladder and, at the next chase, the mouse stops there to grab it: the beast, cutting straight for it, runs
// the man down.
#include "core/level_script.hpp"
#include "core/widgets.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

class Level41 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;    // the electrician
  eng::Handle<Character> mouseCharacter;    // the mouse
  eng::Handle<Character> monsterCharacter;  // the monster that chases it
  eng::Handle<ToggeObject> cauDaoTogge;     // the circuit breaker (cau dao) on the wall
  eng::Handle<eng::Object> pointMouseStart;
  eng::Handle<eng::Object> pointMonsterStart;
  eng::Handle<eng::Object> pointMouseEnd;       // where each chase leaves the scene (its x)
  eng::Handle<eng::Object> pointMonsterEnd;     // (its x)
  eng::Handle<eng::Object> pointMouseCenter;    // the cheese by his feet, where the mouse stops
  eng::Handle<eng::Object> pointMonsterCenter;  // where the monster cuts through him for it
  eng::Handle<eng::Object> phoMaiPlaceObject;   // the cheese (pho mai) lying on the floor, once put down
  float speedRun = 0;                           // of every ordinary chase
  float speedRunAfter = 0;                      // of the last chase
  float timeDelayRun = 0;                       // pause between two chases
  bool isCaseTrue = false;                      // the cheese is down; read at the end of each pause

  AudioPlayerRef quaiVatChayAudioPlayer;  // the monster running (quai vat chay), looping

  // The breaker thrown: the wires in his hands go live. The chases run on regardless.
  void TurnOnCauDao() {
    Lose();
    StartReaction(HandleTurnOnCauDao());
  }

  // The cheese put down: it lies there at once, but the mouse only finds it on its next run.
  void CaseTrue() {
    SetInteractive(false);
    Win();
    phoMaiPlaceObject->SetActive(true);
    isCaseTrue = true;
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Fix", "Shockwave", "Die"});
    kit::RequireActs(mouseCharacter, *this, "mouseCharacter", {"Run", "Run_Pm"});
    kit::RequireActs(monsterCharacter, *this, "monsterCharacter", {"Run"});
    kit::Required(cauDaoTogge, *this, "cauDaoTogge");
    kit::Required(pointMouseStart, *this, "pointMouseStart");
    kit::Required(pointMonsterStart, *this, "pointMonsterStart");
    kit::Required(pointMouseEnd, *this, "pointMouseEnd");
    kit::Required(pointMonsterEnd, *this, "pointMonsterEnd");
    kit::Required(pointMouseCenter, *this, "pointMouseCenter");
    kit::Required(pointMonsterCenter, *this, "pointMonsterCenter");
    kit::Required(phoMaiPlaceObject, *this, "phoMaiPlaceObject");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
  }

  void Start() override {
    LevelScript::Start();
    PlaceAtStarts();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(quaiVatChayAudioPlayer);
  }

  // The chases: the monster after the mouse across the floor, out of sight, a pause, and again.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      ShowChasers();
      PlayOrResume(quaiVatChayAudioPlayer, Clips().quaiVatCamChayAudioClip);
      RunToX(*mouseCharacter, *pointMouseEnd, speedRun);
      co_await RunToX(*monsterCharacter, *pointMonsterEnd, speedRun);

      HideChasers();
      PauseLoop(quaiVatChayAudioPlayer);
      co_await eng::Wait(timeDelayRun);
      if (isCaseTrue) {
        StartReaction(HandleTrue());
        co_return;
      }
    }
  }

 private:
  void PlaceAtStarts() {
    monsterCharacter->GetObject().SetLocalPosition(pointMonsterStart->LocalPosition());
    mouseCharacter->GetObject().SetLocalPosition(pointMouseStart->LocalPosition());
  }
  void ShowChasers() {
    monsterCharacter->SetActive(0);
    mouseCharacter->SetActive(0);
    PlaceAtStarts();
  }
  void HideChasers() {
    monsterCharacter->SetInActive(0);
    mouseCharacter->SetInActive(0);
  }

  eng::Tween RunToX(Character& runner, const eng::Object& point, float speed) {
    return Tweens()
        .MoveLocalX(runner.GetObject(), point.LocalPosition().x, speed)
        .SpeedBased()
        .Ease(eng::Ease::Linear);
  }

  eng::Routine HandleTurnOnCauDao() {
    SetInteractive(false);
    PlaySound(Clips().giatDienAudioClip);
    co_await humanCharacter->SetActionCharacter("Shockwave", eng::Loop::No, Restart::Yes);

    humanCharacter->SetActionCharacter("Fix", eng::Loop::Yes, Restart::Yes);
    cauDaoTogge->SetState(false);
    SetInteractive(true);
  }

  // The last chase: the mouse stops for the cheese and runs off with it; the monster cuts straight through
  // the man after it.
  eng::Routine HandleTrue() {
    ShowChasers();
    if (quaiVatChayAudioPlayer) quaiVatChayAudioPlayer.UnPause();
    const eng::Tween charge = MoveLocalTo(monsterCharacter->GetObject(), *pointMonsterCenter, speedRunAfter)
                                  .Ease(eng::Ease::Linear);
    MoveLocalTo(mouseCharacter->GetObject(), *pointMouseCenter, speedRunAfter)
        .Ease(eng::Ease::Linear)
        .OnComplete([this] {
          phoMaiPlaceObject->SetActive(false);
          mouseCharacter->SetActionCharacter("Run_Pm", eng::Loop::Yes, Restart::Yes);
          RunToX(*mouseCharacter, *pointMouseEnd, speedRunAfter);
        });
    co_await charge;

    const eng::Handle<eng::TrackEntry> die =
        humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die) {
      die->OnEvent([this](const eng::AnimationEvent&) {
        PlaySound(Clips().nhanVatHetAudioClip);
        bloodHumanDieArray.at(0).SetActive();
      });
    }
    co_await RunToX(*monsterCharacter, *pointMonsterEnd, speedRunAfter);

    HideChasers();
    PauseLoop(quaiVatChayAudioPlayer);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level41>("Level41", [](auto& t) {
  t.Field("humanCharacter", &Level41::humanCharacter);
  t.Field("mouseCharacter", &Level41::mouseCharacter);
  t.Field("monsterCharacter", &Level41::monsterCharacter);
  t.Field("cauDaoTogge", &Level41::cauDaoTogge);
  t.Field("pointMouseStart", &Level41::pointMouseStart);
  t.Field("pointMonsterStart", &Level41::pointMonsterStart);
  t.Field("pointMouseEnd", &Level41::pointMouseEnd);
  t.Field("pointMonsterEnd", &Level41::pointMonsterEnd);
  t.Field("pointMouseCenter", &Level41::pointMouseCenter);
  t.Field("pointMonsterCenter", &Level41::pointMonsterCenter);
  t.Field("phoMaiPlaceObject", &Level41::phoMaiPlaceObject);
  t.Field("speedRun", &Level41::speedRun);
  t.Field("speedRunAfter", &Level41::speedRunAfter);
  t.Field("timeDelayRun", &Level41::timeDelayRun);
  t.Operation("TurnOnCauDao", &Level41::TurnOnCauDao);
  t.Operation("CaseTrue", &Level41::CaseTrue);
});
}  // namespace
