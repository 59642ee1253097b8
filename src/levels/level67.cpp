// Level 67: a man slumps in his armchair late at night, bored stiff in front of his telly, zapping. Hand him
// the cola and he glugs it, burps and zaps on. Give him the old videotape: he presses play, and the ghost on
// it climbs out of the set; he flings the remote straight through it, and it frightens him to death.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kDrinkSoundDelay = 0.5f;  // the bottle reaches his lips this long into the drink
constexpr float kCryDelay = 0.2f;         // his cry follows the ghost's hiss by this much
}  // namespace

class Level67 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man in front of the television, with his chair and set
  eng::Handle<ObjectDrag> chaiNuocDrag;      // the bottle of cola (chai nuoc), the wrong prop

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // He sits as the template leaves him; nothing runs until a prop is handed over.
  bool HasActionGame() const override { return false; }

  // A template that leaves out the man, one of his acts or the bottle is a fault when the level is built,
  // not a stall after the drop.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Watch_TV", "Drink_Cola", "Die", "Die_Loop"});
    kit::Required(chaiNuocDrag, *this, "chaiNuocDrag");
  }

 private:
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    PlaySound(Clips().uongNuocAudioClip, 1, kDrinkSoundDelay);  // his gulps (uong nuoc)
    co_await Completion(gameplayCharacter->SetActionCharacter("Drink_Cola", eng::Loop::No, Restart::Yes));

    PutBack(*chaiNuocDrag);
    gameplayCharacter->SetActionCharacter("Watch_TV", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "ma_xuat_hien") {  // the ghost (ma) comes out of the set, hissing; he cries out
          PlaySound(Clips().maKheAudioClip);
          PlaySound(Clips().hoangHotAudioClip, 1, kCryDelay);
        } else if (e.name == "nhan_dieu_khien") {  // he presses play on the remote (dieu khien)
          PlaySound(Clips().bamDieuKhienAudioClip);
        } else if (e.name == "tung_dieu_khien") {  // he flings the remote at it
          PlaySound(Clips().dieuKhienBayAudioClip);
        }
      });
    co_await Completion(die);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level67>("Level67", [](auto& t) {
  t.Field("gameplayCharacter", &Level67::gameplayCharacter);
  t.Field("chaiNuocDrag", &Level67::chaiNuocDrag);
  t.Operation("CaseFail", &Level67::CaseFail);
  t.Operation("CaseTrue", &Level67::CaseTrue);
});
}  // namespace
