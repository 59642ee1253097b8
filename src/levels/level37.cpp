// Level 37: a man swelters in front of his fan on the hottest afternoon of the year, right under the fire
// sprinkler, and the fan's flex is split where it runs over the floor. Hand him the glass of water and he
// gulps it down and is as hot as before. Hand him the cigar and he puffs away happily until the smoke sets
// the sprinkler off: the room rains, the water runs to the bare wire and the current comes up into him.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level37 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man, the sprinkler over him and the fan before him
  eng::Handle<eng::ParticleSystem> fxWater;  // the sprinkler's rain
  eng::Handle<ObjectDrag> cocNuocDrag;       // the glass of water (coc nuoc)

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleCaseTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template without the figure, the rain or the glass, or a figure without one of its acts, is a fault
  // at the level's first showing rather than a stall in the middle of a case.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "Drink", "Smoke", "Die"});
    kit::Required(fxWater, *this, "fxWater");
    kit::Required(cocNuocDrag, *this, "cocNuocDrag");
  }

 private:
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto drink = gameplayCharacter->SetActionCharacter("Drink", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().uongNuocAudioClip, 1, 0.5f);
    co_await Completion(drink);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*cocNuocDrag);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    const auto smoke = gameplayCharacter->SetActionCharacter("Smoke", eng::Loop::No, Restart::Yes);
    if (smoke)
      smoke->OnEvent([water = fxWater](const eng::AnimationEvent&) {
        if (water) water->Play();
        PlaySound(Clips().hoangMangCheDauAudioClip, 1, 0.1f);  // panic, hands over his head
        PlaySound(Clips().giatDienAudioClip, 1, 1.4f);         // the current through the puddle
      });
    co_await Completion(smoke);

    gameplayCharacter->SetActionCharacter("Die", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level37>("Level37", [](auto& t) {
  t.Field("gameplayCharacter", &Level37::gameplayCharacter);
  t.Field("fxWater", &Level37::fxWater);
  t.Field("cocNuocDrag", &Level37::cocNuocDrag);
  t.Operation("CaseFail", &Level37::CaseFail);
  t.Operation("CaseTrue", &Level37::CaseTrue);
});
}  // namespace
