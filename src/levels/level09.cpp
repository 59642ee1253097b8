// Level 9, the first tutorial: a man paces his living room chatting on the phone, past a fish tank whose
// pump cable lies worn through on the floor, crackling. Drop the bowling ball into the tank: the glass
// bursts, the water runs out over the floor, reaches the bare wire and turns live under his feet. On the
// first play the level shows its hint by itself, and the win marks the tutorial as done.
#include "core/data_game.hpp"
#include "core/level_script.hpp"
#include "core/player_prefs.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

namespace {
constexpr const char* kCrackleCall = "PlayLoopSound";
constexpr float kCrackleFirst = 0.5f;  // seconds from the start of play to the first crackle
constexpr float kCracklePeriod = 4;    // seconds between crackles
}  // namespace

class Level9 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;
  eng::Handle<Character> beCaCharacter;  // fish tank
  eng::Handle<eng::Object> pointHumanMoveLeft;
  eng::Handle<eng::Object> pointHumanMoveCenter;  // where he starts, and stops to talk
  eng::Handle<eng::Object> pointHumanMoveRight;
  float speedHuman = 2;        // units per second of his pacing
  float timeWaitMoveNext = 3;  // how long he stands and talks at the middle

  // The ball dropped into the tank.
  void CaseTrue() {
    // Written before anything else, so the tutorial counts as done even if he leaves mid-reaction.
    if (!TutorialDone()) {
      PlayerPrefs::SetInt(DataGame::completeTutorial1, 1);
      PlayerPrefs::Save();
    }
    Win();
    SetInteractive(false);
    StartReaction(HandleTrue());
  }

  // The worn cable's crackle, called by name every few seconds.
  void PlayLoopSound() { PlaySound(Clips().electricAudioClip); }

 protected:
  void Start() override {
    kit::Required(humanCharacter, *this, "humanCharacter");
    kit::Required(beCaCharacter, *this, "beCaCharacter");
    kit::Required(pointHumanMoveLeft, *this, "pointHumanMoveLeft");
    kit::Required(pointHumanMoveCenter, *this, "pointHumanMoveCenter");
    kit::Required(pointHumanMoveRight, *this, "pointHumanMoveRight");
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Walk", "Idle", "Shock_Ware"});
    kit::RequireActs(beCaCharacter, *this, "beCaCharacter", {"BInh_Be", "Nuoc_Dien"});
    humanCharacter->GetObject().SetLocalPosition(pointHumanMoveCenter->LocalPosition());
    humanCharacter->SetDirectRight();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    if (!TutorialDone()) {
      co_await eng::WaitUntil([] { return !MonsterIsNexting(); });
      ShowHint();
    }
    InvokeRepeating(
        kCrackleCall, [this] { PlayLoopSound(); }, kCrackleFirst, kCracklePeriod);

    for (;;) {
      PlaySound(Clips().ngheDienThoaiAudioClip);
      humanCharacter->SetActionCharacter("Walk", eng::Loop::Yes, Restart::Yes);
      co_await WalkTo(*pointHumanMoveRight);

      humanCharacter->SetDirectLeft();
      co_await WalkTo(*pointHumanMoveLeft);

      humanCharacter->SetDirectRight();
      co_await WalkTo(*pointHumanMoveCenter);

      humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      PlaySound(Clips().blaBlaAudioClip);
      co_await eng::Wait(timeWaitMoveNext);
    }
  }

 private:
  static bool TutorialDone() { return PlayerPrefs::GetInt(DataGame::completeTutorial1, 0) != 0; }

  eng::Tween WalkTo(const eng::Object& point) {
    return MoveLocalTo(humanCharacter->GetObject(), point, speedHuman);
  }

  eng::Routine HandleTrue() {
    // He goes on pacing and chatting while the tank bursts and the water spreads.
    PlaySound(Clips().beCaBiVoAudioClip);
    PlaySound(Clips().nuocChayRaSanNhaAudioClip);
    co_await beCaCharacter->SetActionCharacter("BInh_Be", eng::Loop::No, Restart::Yes);

    // The water reaches the bare wire: he is caught wherever he is on his way.
    beCaCharacter->SetActionCharacter("Nuoc_Dien", eng::Loop::Yes, Restart::Yes);
    StopActionGame();
    Tweens().Kill(humanCharacter->GetObject());
    const auto shock = humanCharacter->SetActionCharacter("Shock_Ware", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().giatDienAudioClip, 1, 0.5f);
    PlaySound(Clips().laHetKhiBiGiatDienAudioClip, 1, 0.5f);
    co_await Completion(shock);

    CancelInvoke(kCrackleCall);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level9>("Level9", [](auto& t) {
  t.Field("humanCharacter", &Level9::humanCharacter);
  t.Field("beCaCharacter", &Level9::beCaCharacter);
  t.Field("pointHumanMoveLeft", &Level9::pointHumanMoveLeft);
  t.Field("pointHumanMoveCenter", &Level9::pointHumanMoveCenter);
  t.Field("pointHumanMoveRight", &Level9::pointHumanMoveRight);
  t.Field("speedHuman", &Level9::speedHuman);
  t.Field("timeWaitMoveNext", &Level9::timeWaitMoveNext);
  t.Operation("CaseTrue", &Level9::CaseTrue);
  t.Operation("PlayLoopSound", &Level9::PlayLoopSound);
});
}  // namespace
