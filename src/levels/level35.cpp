// Level 35: a couple grill fish on the deck behind their seaside cottage, cheering and eating in a loop; a
// bottle of rat poison stands on the kitchen window sill above the grill, and a greedy gull waits out of
// sight. Steak dropped on the deck: the gull swoops down, snatches it and is gone. Steak put on the sill: the
// gull snatches it from there, knocks the poison over the edge, it pours onto the fish, and the couple eat
// their poisoned fish and die of it.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level35 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;      // the couple at the grill (one figure)
  eng::Handle<Character> thuocDocCharacter;   // the poison (thuoc doc) bottle, which pours in the true case
  eng::Handle<Character> bepCharacter;        // the grill (bep)
  eng::Handle<Character> birdCharacter;       // the gull
  eng::Handle<eng::Object> pointBirdMoveOut;  // where the gull flies off to
  eng::Handle<eng::Object> thitMatDat;        // the steak (thit) lying on the ground (mat dat)
  eng::Handle<eng::Object> thitCuaSo;         // the steak lying on the window sill (cua so)
  eng::Handle<ObjectDrag> thitDrag;           // the steak
  eng::Handle<ObjectDrag> thuocDocDrag;       // the poison bottle: only its collider is switched here
  float durationHappy = 0;                    // seconds of "Happy" between two meals
  float speedBird = 0;                        // the gull's flights, units a second
  float timeDelayHumanEatDie = 0;             // from the start of the pouring to the grill's poisoned fish
  eng::Vec2 posStartBird;                     // the gull's local start, out of sight
  bool isEating = false;                      // the idle meal ("Eat_1") is under way
  bool isWin = false;                         // set by the true case: the idle cycle ends after its meal
  // The poisoned meal has been served: no idle meal may start any more. Without it an idle "Eat_1" begun
  // after the true case had found the couple between meals would replace "Eat_2" or "Die", whose
  // completion the true case waits for, and the level would never end.
  bool isLastMeal = false;
  AudioPlayerRef tiengVoCanh;  // the gull's wing flaps (tieng vo canh), looping

  // The steak was dropped on a zone; the zone's name says which.
  void DropThit(eng::Object& objectDrop) {
    const bool ground = objectDrop.Name() == "ObjectDropMatDat";
    if (!ground && objectDrop.Name() != "ObjectDropCuaSo") return;
    thitDrag->DontMoveBack();
    thitDrag->SetInActive();  // from here it is the steak lying where it was put
    if (ground)
      DropThitMatDat();
    else
      DropThitCuaSo();
  }

  void DropThitMatDat() {
    Lose();
    thitMatDat->SetActive(true);
    StartReaction(HandleFail());
  }

  void DropThitCuaSo() {
    isWin = true;
    Win();
    thitCuaSo->SetActive(true);
    StartReaction(HandleTrue());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Happy", "Eat_1", "Eat_2", "Die"});
    kit::RequireActs(thuocDocCharacter, *this, "thuocDocCharacter", {"Pour_Start", "Pour_Loop"});
    kit::RequireActs(bepCharacter, *this, "bepCharacter", {"Nuong_Ca_2_Start", "Nuong_Ca_2_Loop"});
    kit::RequireActs(birdCharacter, *this, "birdCharacter", {"Fly", "Fly_Fish"});
    kit::Required(pointBirdMoveOut, *this, "pointBirdMoveOut");
    kit::Required(thitMatDat, *this, "thitMatDat");
    kit::Required(thitCuaSo, *this, "thitCuaSo");
    kit::Required(thitDrag, *this, "thitDrag");
    kit::Required(thuocDocDrag, *this, "thuocDocDrag");
  }

  void Start() override { posStartBird = birdCharacter->GetObject().LocalPosition().xy(); }

  eng::Routine ActionGame() override {
    birdCharacter->SetInActive(0);
    if (!co_await Prologue()) co_return;
    for (;;) {
      humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::No);
      co_await eng::Wait(durationHappy);
      if (isLastMeal) co_return;

      PlaySound(Clips().nhanVatNuAnMungLucDuocAnThitAudioClip, 1, 1.7f);
      const eng::Flag eaten =
          Completion(humanCharacter->SetActionCharacter("Eat_1", eng::Loop::No, Restart::Yes));
      isEating = true;
      co_await eaten;
      isEating = false;
      if (isWin) {
        humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::No);
        co_return;
      }
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(tiengVoCanh);
  }

 private:
  void WingsFlap() { PlayOrResume(tiengVoCanh, Clips().tiengVoCanhAudioClip); }

  // The gull comes in from out of sight, squawking, to the steak.
  eng::Tween SwoopTo(const eng::Object& steak) {
    WingsFlap();
    PlaySound(Clips().tiengChimHaiAuKeuAudioClip, 1, 0.3f);
    birdCharacter->SetActive(0);
    birdCharacter->SetActionCharacter("Fly", eng::Loop::Yes, Restart::Yes);
    birdCharacter->GetObject().SetLocalPosition({posStartBird.x, posStartBird.y, 0});
    return MoveLocalTo(birdCharacter->GetObject(), steak, speedBird);
  }

  // Off it goes with the steak in its beak.
  eng::Tween MakeOff() {
    birdCharacter->SetActionCharacter("Fly_Fish", eng::Loop::Yes, Restart::Yes);
    return MoveLocalTo(birdCharacter->GetObject(), *pointBirdMoveOut, speedBird);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    co_await SwoopTo(*thitMatDat);

    thitMatDat->SetActive(false);
    co_await MakeOff();

    PauseLoop(tiengVoCanh);
    PutBack(*thitDrag);
    thuocDocDrag->TurnStateCollider(true);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await eng::Wait(0.1f);

    thuocDocDrag->TurnStateCollider(false);
    co_await SwoopTo(*thitCuaSo);

    thitCuaSo->SetActive(false);
    MakeOff().OnComplete([wings = tiengVoCanh] { PauseLoop(wings); });
    thuocDocCharacter->SetActionCharacter("Pour_Start", eng::Loop::Yes, Restart::Yes);
    thuocDocCharacter->AddActionCharacter("Pour_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(timeDelayHumanEatDie);

    co_await Completion(bepCharacter->SetActionCharacter("Nuong_Ca_2_Start", eng::Loop::No, Restart::Yes));
    bepCharacter->SetActionCharacter("Nuong_Ca_2_Loop", eng::Loop::Yes, Restart::Yes);
    if (isEating) {
      co_await eng::WaitUntil([this] { return !isEating; });
      Audio().Stop(TypeAudio::Sound);
      humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::No);
      co_await eng::Wait(durationHappy);
    }

    isLastMeal = true;
    co_await Completion(humanCharacter->SetActionCharacter("Eat_2", eng::Loop::Yes, Restart::Yes));

    PlaySound(Clips().nhanVatNamNgoDocChetAudioClip);
    PlaySound(Clips().nhanVatNuNgoDocChetAudioClip);
    co_await Completion(humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes));

    CompleteLevel();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
  }
};

namespace {
const bool registered = RegisterLevel<Level35>("Level35", [](auto& t) {
  t.Field("humanCharacter", &Level35::humanCharacter);
  t.Field("thuocDocCharacter", &Level35::thuocDocCharacter);
  t.Field("bepCharacter", &Level35::bepCharacter);
  t.Field("birdCharacter", &Level35::birdCharacter);
  t.Field("pointBirdMoveOut", &Level35::pointBirdMoveOut);
  t.Field("thitMatDat", &Level35::thitMatDat);
  t.Field("thitCuaSo", &Level35::thitCuaSo);
  t.Field("thitDrag", &Level35::thitDrag);
  t.Field("thuocDocDrag", &Level35::thuocDocDrag);
  t.Field("durationHappy", &Level35::durationHappy);
  t.Field("speedBird", &Level35::speedBird);
  t.Field("timeDelayHumanEatDie", &Level35::timeDelayHumanEatDie);
  t.Operation("DropThit", &Level35::DropThit);
  t.Operation("DropThitMatDat", &Level35::DropThitMatDat);
  t.Operation("DropThitCuaSo", &Level35::DropThitCuaSo);
});
}  // namespace
