// Level 45: a musher stands on his dog sled on a frozen lake while his husky sleeps in its harness. The bone
// handed to him: he tosses it down by the dog, which sleeps on, and he is left scratching his head. The whip
// handed to him: he cracks it, the husky bolts with the sled, and he is flung up and comes down head first
// into the ice. Nothing runs until the player acts: the level has no idle cycle.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kTimeThink = 1;  // seconds he stands puzzled before the bone comes back
}  // namespace

class Level45 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the musher, with his sled and his husky
  eng::Handle<ObjectDrag> khucXuongDrag;     // the bone (khuc xuong)

  // The bone.
  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // The whip: it has no field, its drop only reaches this.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "NemXuong", "Think", "VutDoi", "Die_Loop"});
    kit::Required(khucXuongDrag, *this, "khucXuongDrag");
  }

 private:
  // He tosses the bone down by the dog, which sleeps on, and scratches his head over it.
  eng::Routine HandleFail() {
    SetInteractive(false);
    const eng::Handle<eng::TrackEntry> toss =
        gameplayCharacter->SetActionCharacter("NemXuong", eng::Loop::No, Restart::Yes);
    if (toss) {
      toss->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "NemXuong")
          PlaySound(Clips().nemXuongAudioClip);
        else if (e.name == "Think")
          PlaySound(Clips().khoHieuAudioClip);
      });
    }
    co_await Completion(toss);

    gameplayCharacter->SetActionCharacter("Think", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(kTimeThink);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*khucXuongDrag);
    SetInteractive(true);
  }

  // He cracks the whip: the dog bolts, the sled goes from under him and he goes head first into the ice.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    const eng::Handle<eng::TrackEntry> lash =
        gameplayCharacter->SetActionCharacter("VutDoi", eng::Loop::No, Restart::Yes);
    if (lash) {
      lash->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "VutRoi")
          PlaySound(Clips().quatRoiAudioClip);
        else if (e.name == "BayLen")
          PlaySound(Clips().laHetKhiBayLenVaNgaXuongAudioClip);
        else if (e.name == "RoiVaoBang")
          PlaySound(Clips().dapDauVaoManhBangAudioClip);
      });
    }
    co_await Completion(lash);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level45>("Level45", [](auto& t) {
  t.Field("gameplayCharacter", &Level45::gameplayCharacter);
  t.Field("khucXuongDrag", &Level45::khucXuongDrag);
  t.Operation("CaseFail", &Level45::CaseFail);
  t.Operation("CaseTrue", &Level45::CaseTrue);
});
}  // namespace
