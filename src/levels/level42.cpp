// Level 42: a gangster smokes in the dark under a dead street lamp while a marksman on the roof across the
// street sweeps the alley for him. Hand him the pistol and he shows off on a tin can; each flash catches the
// marksman's eye, but the dark swallows him again and he smokes on. Screw the spare bulb into the lamp and
// the light finds him: the marksman takes aim, the red dot lands on his chest and the shot follows.
#include "core/level_script.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level42 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the smoker with his lamp, his tin can and the marksman
  eng::Handle<ObjectDrag> gunDrag;           // the pistol

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // Bound to the lamp, which takes the bulb; the bulb has no field of its own.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // The template's first animation stands until a case.
  bool HasActionGame() const override { return false; }

  // A template without the figure or the pistol, or a figure without one of its acts, is a fault at the
  // level's first showing rather than a stall in the middle of a case.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Smoking", "Shot", "Die"});
    kit::Required(gunDrag, *this, "gunDrag");
  }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto shot = gameplayCharacter->SetActionCharacter("Shot", eng::Loop::No, Restart::Yes);
    if (shot) shot->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().sungBanAudioClip); });
    co_await Completion(shot);

    gameplayCharacter->SetActionCharacter("Smoking", eng::Loop::Yes, Restart::Yes);
    PutBack(*gunDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().ngamBanAudioClip);
    PlaySound(Clips().hoangHotAudioClip, 1, 0.5f);
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die) die->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tiengSniperAudioClip); });
    co_await Completion(die);

    // He stays on the last frame of his fall.
    bloodHumanDieArray.at(0).SetActive();
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level42>("Level42", [](auto& t) {
  t.Field("gameplayCharacter", &Level42::gameplayCharacter);
  t.Field("gunDrag", &Level42::gunDrag);
  t.Operation("CaseFail", &Level42::CaseFail);
  t.Operation("CaseTrue", &Level42::CaseTrue);
});
}  // namespace
