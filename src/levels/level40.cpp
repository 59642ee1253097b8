// Level 40: a man paddles his canoe down a river that runs on and on. Again and again a rock drifts at him
// and he slides the canoe down to the lower lane to let it by, then back up. Tap the sack of fish behind him
// and he opens it to show off his catch: the gulls swoop down on him, he flails at them with his paddle, and
// the next rock comes on with nobody steering. They settle on the sack to eat while he lies over the bow.
#include <cstddef>
#include <vector>

#include "core/level_script.hpp"
#include "core/widgets.hpp"
#include "engine/scene/object.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

namespace {
constexpr float kTiltDodge = 10;       // degrees the canoe leans into each lane change
constexpr float kTimeTilt = 0.2f;      // seconds of every lean
constexpr float kTimeLastPose = 0.5f;  // from his crash to the end of the level
}  // namespace

class Level40 : public LevelScript {
 public:
  eng::Handle<Character> canoCharacter;                // the canoe (cano) with its paddler, one skeleton
  eng::Handle<eng::Object> honDaObject;                // the drifting rock (hon da)
  eng::Handle<eng::Object> pointHonDaMoveLeft;         // where the rock leaves the scene
  eng::Handle<eng::Object> pointHonDaMoveNe;           // where the rock is when he starts to dodge (ne)
  eng::Handle<eng::Object> pointHonDaMoveCollision;    // where the rock meets the bow, the win
  eng::Handle<eng::Object> pointCanoTop;               // the upper lane (its y)
  eng::Handle<eng::Object> pointCanoDown;              // the lower lane (its y)
  eng::Handle<eng::Object> pointBirdMoveToHuman;       // where the flock mobs the paddler
  eng::Handle<eng::Object> pointBirdMoveToBag;         // where the flock settles on the sack
  eng::Handle<eng::Object> birdsObject;                // the flock, hidden until the win
  std::vector<eng::Handle<Character>> birdsCharacter;  // its gulls
  eng::Handle<BGScrollMovement> bGScrollMovement;      // the river; the rock drifts at its speed
  eng::Handle<StateObjectTouch> stateObjectTouch;      // the closed sack, tapped
  float speedBirdMove = 0;
  float speedCanoMove = 0;        // of each lane change
  float timeDelayDaMoveTo = 0;    // pause between two rocks (half of it before the first)
  float timeDelayCanoOnDown = 0;  // from the start of a dodge until he may come back up

  eng::Vec2 posStartDa;                      // the rock's start, upstream
  AudioPlayerRef canoDiTrenSongAudioPlayer;  // the canoe on the waves (di tren song), looping
  AudioPlayerRef danChimDapCanhAudioPlayer;  // the flock's wingbeats (dan chim dap canh), looping
  bool isCanoMoveDown = false;               // a rock is passing and he is dodging it

  // The sack tapped: he opens it at once; the gulls wait for the end of any dodge under way.
  void ClickTui() {
    SetInteractive(false);
    stateObjectTouch->GetObject().SetActive(false);
    canoCharacter->SetActionCharacter("Idle_MoTui", eng::Loop::Yes, Restart::Yes);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(canoCharacter, *this, "canoCharacter",
                     {"Idle", "Idle_MoTui", "ChimBayDen", "Die", "Die_Loop"});
    kit::Required(honDaObject, *this, "honDaObject");
    kit::Required(pointHonDaMoveLeft, *this, "pointHonDaMoveLeft");
    kit::Required(pointHonDaMoveNe, *this, "pointHonDaMoveNe");
    kit::Required(pointHonDaMoveCollision, *this, "pointHonDaMoveCollision");
    kit::Required(pointCanoTop, *this, "pointCanoTop");
    kit::Required(pointCanoDown, *this, "pointCanoDown");
    kit::Required(pointBirdMoveToHuman, *this, "pointBirdMoveToHuman");
    kit::Required(pointBirdMoveToBag, *this, "pointBirdMoveToBag");
    kit::Required(birdsObject, *this, "birdsObject");
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");
    kit::Required(stateObjectTouch, *this, "stateObjectTouch");
    if (birdsCharacter.empty()) kit::MissingPart(*this, "birdsCharacter entry");
    for (const auto& bird : birdsCharacter) kit::RequireActs(bird, *this, "birdsCharacter", {"MoCa", "Idle"});
  }

  void Start() override {
    LevelScript::Start();
    posStartDa = honDaObject->LocalPosition().xy();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(canoDiTrenSongAudioPlayer);
    StopIfPlaying(danChimDapCanhAudioPlayer);
  }

  // The river cycle: a rock drifts down on him, he slides down a lane to let it by and comes back up.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(canoDiTrenSongAudioPlayer, Clips().canoChayLuotTrenSongBienAudioClip);
    co_await eng::Wait(timeDelayDaMoveTo * 0.5f);
    for (;;) {
      isCanoMoveDown = true;
      co_await DriftRockFromStart(*pointHonDaMoveNe);

      DriftRockOn(*pointHonDaMoveLeft);
      PlaySound(Clips().socNhayDiAudioClip);
      Tilt(-kTiltDodge);
      eng::Flag down;
      MoveCanoTo(*pointCanoDown).OnComplete([this, set = down.Setter()] {
        set();
        Tilt(0);
      });
      co_await eng::Wait(timeDelayCanoOnDown);
      co_await down;

      Tilt(kTiltDodge);
      co_await MoveCanoTo(*pointCanoTop);
      Tilt(0);
      isCanoMoveDown = false;
      co_await eng::Wait(timeDelayDaMoveTo);
    }
  }

 private:
  // The rock drifts at the river's own pace, so it seems to stand in the water as the canoe goes by it: from
  // its start upstream, or on from where it is, to the x of a point. A new rock takes over from a drift still
  // under way (the last one may not have left the scene yet) rather than fight it for the rock.
  eng::Tween DriftRockFromStart(const eng::Object& point) {
    Tweens().Kill(*honDaObject);
    honDaObject->SetLocalPosition({posStartDa, 0});
    return DriftRockOn(point);
  }
  eng::Tween DriftRockOn(const eng::Object& point) {
    return Tweens()
        .MoveLocalX(*honDaObject, point.LocalPosition().x, bGScrollMovement->speedMovement)
        .SpeedBased()
        .Ease(eng::Ease::Linear);
  }

  eng::Tween MoveCanoTo(const eng::Object& lane) {
    return Tweens()
        .MoveLocalY(canoCharacter->GetObject(), lane.LocalPosition().y, speedCanoMove)
        .SpeedBased()
        .Ease(eng::Ease::Linear);
  }

  void Tilt(float degrees) { Tweens().RotateLocal(canoCharacter->GetObject(), degrees, kTimeTilt); }

  eng::Tween FlyFlockTo(const eng::Object& point) {
    return MoveLocalTo(*birdsObject, point, speedBirdMove).Ease(eng::Ease::Linear);
  }

  eng::Routine HandleTrue() {
    co_await eng::WaitUntil([this] { return !isCanoMoveDown; });

    // The gulls come for the fish.
    StopActionGame();
    birdsObject->SetActive(true);
    PlayOrResume(danChimDapCanhAudioPlayer, Clips().danChimVoCanhBayDenAudioClip);
    co_await FlyFlockTo(*pointBirdMoveToHuman);

    PlaySound(Clips().hoangMangCheDauAudioClip);
    co_await canoCharacter->SetActionCharacter("ChimBayDen", eng::Loop::Yes, Restart::Yes);

    // Nobody steers: the next rock comes straight at the bow.
    co_await DriftRockFromStart(*pointHonDaMoveCollision);

    FlyFlockTo(*pointBirdMoveToBag).OnComplete([this] { SettleOnSack(); });
    const eng::Handle<eng::TrackEntry> crash =
        canoCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    canoCharacter->AddActionCharacter("Die_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    if (crash) {
      crash->OnEvent([this](const eng::AnimationEvent&) {
        PauseLoop(canoDiTrenSongAudioPlayer);
        bGScrollMovement->PauseMovement();
        PlaySound(Clips().damVaoDaAudioClip);
      });
    }
    co_await Completion(crash);

    co_await eng::Wait(kTimeLastPose);
    CompleteLevel();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
  }

  // The flock lands on the sack: every other gull tucks into the fish, the rest stand guard, and they ride
  // on with the canoe.
  void SettleOnSack() {
    StopLoop(danChimDapCanhAudioPlayer);
    for (std::size_t i = 0; i < birdsCharacter.size(); ++i) {
      if (birdsCharacter[i])
        birdsCharacter[i]->SetActionCharacter(i % 2 == 0 ? "MoCa" : "Idle", eng::Loop::Yes, Restart::Yes);
    }
    birdsObject->SetParent(stateObjectTouch->GetObject().Parent(), eng::Object::Keep::WorldPosition);
  }
};

namespace {
const bool registered = RegisterLevel<Level40>("Level40", [](auto& t) {
  t.Field("canoCharacter", &Level40::canoCharacter);
  t.Field("honDaObject", &Level40::honDaObject);
  t.Field("pointHonDaMoveLeft", &Level40::pointHonDaMoveLeft);
  t.Field("pointHonDaMoveNe", &Level40::pointHonDaMoveNe);
  t.Field("pointHonDaMoveCollision", &Level40::pointHonDaMoveCollision);
  t.Field("pointCanoTop", &Level40::pointCanoTop);
  t.Field("pointCanoDown", &Level40::pointCanoDown);
  t.Field("pointBirdMoveToHuman", &Level40::pointBirdMoveToHuman);
  t.Field("pointBirdMoveToBag", &Level40::pointBirdMoveToBag);
  t.Field("birdsObject", &Level40::birdsObject);
  t.Field("birdsCharacter", &Level40::birdsCharacter);
  t.Field("bGScrollMovement", &Level40::bGScrollMovement);
  t.Field("stateObjectTouch", &Level40::stateObjectTouch);
  t.Field("speedBirdMove", &Level40::speedBirdMove);
  t.Field("speedCanoMove", &Level40::speedCanoMove);
  t.Field("timeDelayDaMoveTo", &Level40::timeDelayDaMoveTo);
  t.Field("timeDelayCanoOnDown", &Level40::timeDelayCanoOnDown);
  t.Operation("ClickTui", &Level40::ClickTui);
});
}  // namespace
