// Level 31: an astronaut bounds about on the Moon in his bubble helmet, thudding down in puffs of dust. Hand
// him the shovel and he digs up a couple of shovelfuls of moon dust, which drift up round his helmet till he
// sneezes inside it, so hard that in the low gravity it flips him over backwards; he lands dazed and bounds
// on. Hand him the moon rock and he flings it up into the sky in delight; in
// the low gravity it takes its time, and comes back down on his helmet: the glass shatters, his air is gone,
// and he keels over as slowly as a feather.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level31 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the astronaut
  eng::Handle<ObjectDrag> xengDrag;          // the shovel (xeng)

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleCaseTrue());
  }

 protected:
  // A template that leaves out the figure, one of his acts or the shovel is a fault when the level is built.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(xengDrag, *this, "xengDrag");
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Leap", "Shoveling_Soil", "Flang", "Happy", "Die", "Jettison", "Idle"});
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Bound();
  }

 private:
  // His bounding, looped, with the thud of each landing ("roi_xuong").
  void Bound() {
    const auto leap = gameplayCharacter->SetActionCharacter("Leap", eng::Loop::Yes, Restart::Yes);
    if (leap)
      leap->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "roi_xuong") PlaySound(Clips().tiengHuLucNhayLenRoiRoiXuongAudioClip);
      });
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Shoveling_Soil", eng::Loop::No, Restart::Yes);

    Bound();
    PutBack(*xengDrag);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Flang", eng::Loop::No, Restart::Yes);
    co_await gameplayCharacter->SetActionCharacter("Happy", eng::Loop::No, Restart::Yes);

    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name != "vo_kinh") return;
        PlaySound(Clips().daDapVoMuKinhCuaNhanVatAudioClip);       // the rock smashes his helmet's glass
        PlaySound(Clips().tiengKeuKhiMatKhongKhiVaChetAudioClip);  // his cry as the air runs out
      });
    co_await Completion(die);
    co_await gameplayCharacter->SetActionCharacter("Jettison", eng::Loop::No, Restart::Yes);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level31>("Level31", [](auto& t) {
  t.Field("gameplayCharacter", &Level31::gameplayCharacter);
  t.Field("xengDrag", &Level31::xengDrag);
  t.Operation("CaseFail", &Level31::CaseFail);
  t.Operation("CaseTrue", &Level31::CaseTrue);
});
}  // namespace
