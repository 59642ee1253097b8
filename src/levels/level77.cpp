// Level 77: a man snores in his bed in a cold attic room, the window over his bed open on the snowy roofs,
// where the neighbour's chimney puffs away. Hand him the glass of water and he sits up, swings his legs out,
// gulps it down and goes back to sleep. Set the glowing charcoal stove by his bed: its smoke wakes him
// coughing, he blames the chimney outside, slams the window shut on it and chokes in his own smoke.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level77 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the sleeper, with the window's casements and the stove's smoke
  eng::Handle<ObjectDrag> cocNuocDrag;       // the glass of water on the bedside table
  AudioPlayerRef ngayNguAudioPlayer;         // his snore (ngay ngu), paused while he is awake

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Sleep", "Water", "Die"});
    kit::Required(cocNuocDrag, *this, "cocNuocDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartSnoring();
  }

  // Leaving lets the snore go, paused or not: a paused player held by a level that is gone would be a sound
  // of the pool that nobody frees.
  void OnDisable() override {
    LevelScript::OnDisable();
    StopLoop(ngayNguAudioPlayer);
  }

 private:
  // The one snore of the level: started once, later only resumed.
  void StartSnoring() { PlayOrResume(ngayNguAudioPlayer, Clips().ngayNguAudioClip, 1); }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto drink = gameplayCharacter->SetActionCharacter("Water", eng::Loop::No, Restart::Yes);
    if (drink)
      drink->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "xuong_giuong") PauseLoop(ngayNguAudioPlayer);  // out of bed: no more snoring
      });
    co_await Completion(drink);

    PutBack(*cocNuocDrag);
    gameplayCharacter->SetActionCharacter("Sleep", eng::Loop::Yes, Restart::No);
    SetInteractive(true);
    StartSnoring();
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "bat_day") {  // he jolts up in the smoke
          PauseLoop(ngayNguAudioPlayer);
          PlaySound(Clips().hoDoNgatKhoiAudioClip, 1, 0.2f);
        } else if (e.name == "bat_dau_dong_cua") {  // and slams the window on the neighbour's chimney
          PlaySound(Clips().dongCuaSoAudioClip);
        }
      });
    co_await Completion(die);

    // He will not snore again: the paused snore is let go rather than held until the level is gone.
    StopLoop(ngayNguAudioPlayer);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level77>("Level77", [](auto& t) {
  t.Field("gameplayCharacter", &Level77::gameplayCharacter);
  t.Field("cocNuocDrag", &Level77::cocNuocDrag);
  t.Operation("CaseFail", &Level77::CaseFail);
  t.Operation("CaseTrue", &Level77::CaseTrue);
});
}  // namespace
