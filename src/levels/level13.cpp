// Level 13: a man sleeps and snores by a campfire, and over him a snake hangs from a rope that runs up over
// a bough and down to a peg behind the fire. The children's scissors only snip at the thick rope and bounce
// off it. A splash of fuel makes the fire blaze up: the flames burn through the rope, the snake drops onto
// the sleeper and bites him, he wakes in alarm and dies.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;

// The props, told apart by name where both can be dropped.
constexpr const char* kScissors = "cut";
constexpr const char* kFuelCan = "fuelCan";
// The snake's strike is drawn slow; it plays at three times its speed.
constexpr float kStrikeSpeed = 3;
}  // namespace

class Level13 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the sleeper
  eng::Handle<Character> snakeCharacter;
  eng::Handle<Character> dayCharacter;       // the rope (day) that holds the snake up
  eng::Handle<Character> cutCharacter;       // the scissors' figure
  eng::Handle<Character> luaTraiCharacter;   // the campfire (lua trai)
  eng::Handle<ObjectDrag> cutDrag;           // the scissors the player drags
  eng::Handle<eng::Object> pointCut;         // where the scissors snip at the rope
  eng::Handle<eng::Object> pointSnakeDrop;   // where the snake lands on him
  eng::Handle<eng::ParticleSystem> bloodFx;  // the bite
  float durationCut = 0;
  float durationFire = 0;       // the blaze, before the rope catches
  float timeWaitSnakeDrop = 0;  // from the rope snapping to the snake's fall
  float speedSnakeDrop = 0;
  // His snore (ngay ngu). Leaving the level stops it, paused or playing, with every loop of the frame.
  AudioPlayerRef ngayNguAudioPlayer;

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

  // The rope takes only the scissors; the fire takes the fuel and the scissors alike (they go for the rope
  // from there). Any other drop glides home by itself.
  void DropOnRope(eng::Object& prop) {
    if (prop.Name() == kScissors) Take(prop, &Level13::CaseFail);
  }
  void DropOnFire(eng::Object& prop) {
    if (prop.Name() == kScissors) Take(prop, &Level13::CaseFail);
    if (prop.Name() == kFuelCan) {
      prop.SetActive(false);  // the campfire's own can pours from here
      Take(prop, &Level13::CaseTrue);
    }
  }

 protected:
  // A template that lacks a part or a figure's act is refused as the level starts.
  void Start() override {
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Alarm", "Die"});
    kit::RequireActs(snakeCharacter, *this, "snakeCharacter", {"Idle", "Attack_1"});
    kit::RequireActs(dayCharacter, *this, "dayCharacter", {"Day_Bi_Dot", "Day_Dut"});
    kit::RequireActs(cutCharacter, *this, "cutCharacter", {"Cut", "Idle"});
    kit::RequireActs(luaTraiCharacter, *this, "luaTraiCharacter", {"Lua_Bung_Start", "Lua_Bung_Loop"});
    kit::Required(cutDrag, *this, "cutDrag");
    kit::Required(pointCut, *this, "pointCut");
    kit::Required(pointSnakeDrop, *this, "pointSnakeDrop");
    kit::Required(bloodFx, *this, "bloodFx");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(ngayNguAudioPlayer, Clips().ngayNguAudioClip);
  }

 private:
  void Take(eng::Object& prop, void (Level13::*outcome)()) {
    if (auto* drag = prop.Get<ObjectDrag>()) drag->DontMoveBack();
    (this->*outcome)();
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    cutDrag->GetObject().SetLocalPosition({pointCut->LocalPosition().xy(), 0});
    cutCharacter->SetActionCharacter("Cut", Loop::Yes, Restart::Yes);
    co_await eng::Wait(durationCut);

    cutCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    PutBack(*cutDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().luaChayVaDotAudioClip);  // the fire roars up
    co_await luaTraiCharacter->SetActionCharacter("Lua_Bung_Start", Loop::No, Restart::Yes);

    luaTraiCharacter->SetActionCharacter("Lua_Bung_Loop", Loop::Yes, Restart::Yes);
    co_await eng::Wait(durationFire);

    co_await dayCharacter->SetActionCharacter("Day_Bi_Dot", Loop::No, Restart::Yes);

    dayCharacter->SetActionCharacter("Day_Dut", Loop::No, Restart::Yes);
    co_await eng::Wait(timeWaitSnakeDrop);

    snakeCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    co_await MoveLocalTo(snakeCharacter->GetObject(), *pointSnakeDrop, speedSnakeDrop);

    snakeCharacter->SetDirectRight();
    snakeCharacter->SetTimeScale(kStrikeSpeed);
    const auto strike = snakeCharacter->SetActionCharacter("Attack_1", Loop::No, Restart::Yes);
    const eng::Flag struck = Completion(strike);
    const eng::Handle<Level13> self(this);
    if (strike)
      strike->OnEvent([self](const eng::AnimationEvent&) {
        if (self) self->Bite();
      });
    co_await struck;

    snakeCharacter->SetTimeScale(1);
    snakeCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
    co_await humanCharacter->SetActionCharacter("Alarm", Loop::No, Restart::Yes);

    co_await humanCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  // Each sinking of the fangs: the blood, the snore cut short, his scream.
  void Bite() {
    bloodFx->GetObject().SetActive(true);
    bloodFx->Play();
    PauseLoop(ngayNguAudioPlayer);
    PlaySound(Clips().hetKhiBiRanCanAudioClip);
  }
};

namespace {
const bool registered = RegisterLevel<Level13>("Level13", [](auto& t) {
  t.Field("humanCharacter", &Level13::humanCharacter);
  t.Field("snakeCharacter", &Level13::snakeCharacter);
  t.Field("dayCharacter", &Level13::dayCharacter);
  t.Field("cutCharacter", &Level13::cutCharacter);
  t.Field("luaTraiCharacter", &Level13::luaTraiCharacter);
  t.Field("cutDrag", &Level13::cutDrag);
  t.Field("pointCut", &Level13::pointCut);
  t.Field("pointSnakeDrop", &Level13::pointSnakeDrop);
  t.Field("bloodFx", &Level13::bloodFx);
  t.Field("durationCut", &Level13::durationCut);
  t.Field("durationFire", &Level13::durationFire);
  t.Field("timeWaitSnakeDrop", &Level13::timeWaitSnakeDrop);
  t.Field("speedSnakeDrop", &Level13::speedSnakeDrop);
  t.Operation("CaseFail", &Level13::CaseFail);
  t.Operation("CaseTrue", &Level13::CaseTrue);
  t.Operation("DropOnRope", &Level13::DropOnRope);
  t.Operation("DropOnFire", &Level13::DropOnFire);
});
}  // namespace
