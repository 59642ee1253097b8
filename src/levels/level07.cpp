// Level 7: a mechanic tinkers with an engine on its stand, plugged in at the wall and crackling at its spark
// leads. A car battery set on the engine only puzzles him and he goes back to his spanner; the bucket of
// water tipped over the live engine gives him the shock of his life, and his last.
#include "core/level_script.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/object_drag.hpp"

class Level7 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the mechanic
  float timeWaitShockwave = 2;            // each of the two stretches of the shock: the jolt, then the fall
  eng::Handle<ObjectDrag> engineDrag;     // the wrong prop, the spare car battery

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().khoHieuAudioClip);
    co_await humanCharacter->SetActionCharacter("Ask", eng::Loop::No, Restart::Yes);

    humanCharacter->SetActionCharacter("Fix", eng::Loop::Yes, Restart::Yes);
    PutBack(*engineDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    humanCharacter->SetActionCharacter("Shockwave", eng::Loop::Yes, Restart::Yes);
    PlaySound(Clips().giatDienAudioClip);
    PlaySound(Clips().laHetKhiBiGiatDienAudioClip);
    co_await eng::Wait(timeWaitShockwave);

    // Every thump of his fall is heard, however many the animation marks.
    const auto fall = humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (fall)
      fall->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().nhanVatRoiChamDatAudioClip); });
    co_await eng::Wait(timeWaitShockwave);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level7>("Level7", [](auto& t) {
  t.Field("humanCharacter", &Level7::humanCharacter);
  t.Field("timeWaitShockwave", &Level7::timeWaitShockwave);
  t.Field("engineDrag", &Level7::engineDrag);
  t.Operation("CaseFail", &Level7::CaseFail);
  t.Operation("CaseTrue", &Level7::CaseTrue);
});
}  // namespace
