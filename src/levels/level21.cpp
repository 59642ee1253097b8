// Level 21: a thief stands before an open chest of treasure, and its guard, a great beast, sleeps beside it.
// Handed the mask or the cloak, he sneaks up in his disguise, bags a piece of the treasure unheard and stands
// there pleased with himself again. Handed the clogs, he clomps up to the chest, the beast wakes and bites
// him. Nothing runs between the outcomes: the thief's standing comes from the template.
#include "core/level_script.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level21 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the thief, the victim
  eng::Handle<ObjectDrag> matNaDrag;         // the mask (mat na)
  eng::Handle<ObjectDrag> aoChoangDrag;      // the cloak (ao choang)
  eng::Handle<eng::Object> bloodObject;      // shown when the guard bites
  float timeAttack =
      1.2f;  // from the start of the true reaction to the bite; the scare comes 1.2 s before it
  AudioPlayerRef giamChanNheAudioPlayer;     // soft tiptoeing (giam chan nhe), looping, in the mask
  AudioPlayerRef giamChanThuongAudioPlayer;  // his ordinary steps (giam chan thuong), looping, in the cloak
  AudioPlayerRef damChanManhAudioPlayer;     // stomping hard (dam chan manh), looping, in the clogs

  void CaseFailMatNa() {
    Lose();
    StartReaction(HandleFailMatNa());
  }

  void CaseFailAoChoang() {
    Lose();
    StartReaction(HandleFailAoChoang());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template that lacks a part or an act of the thief is refused as the level starts.
  void Start() override {
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"KeoMatNa", "KeoAoChoang", "KeoGiay", "Idle"});
    kit::Required(matNaDrag, *this, "matNaDrag");
    kit::Required(aoChoangDrag, *this, "aoChoangDrag");
    kit::Required(bloodObject, *this, "bloodObject");
    if (timeAttack < 1.2f) kit::MissingPart(*this, "timeAttack of at least 1.2 s, the scare's lead");
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(giamChanNheAudioPlayer);
    StopIfPlaying(damChanManhAudioPlayer);
    StopIfPlaying(giamChanThuongAudioPlayer);
  }

 private:
  eng::Routine HandleFailMatNa() {
    SetInteractive(false);
    const eng::Flag done =
        Completion(gameplayCharacter->SetActionCharacter("KeoMatNa", eng::Loop::No, Restart::Yes));
    PlayOrResume(giamChanNheAudioPlayer, Clips().giamChanNheAudioClip);
    co_await eng::Wait(2.3f);

    PauseLoop(giamChanNheAudioPlayer);
    co_await eng::Wait(4.7f);

    PlaySound(Clips().thaKhoBauVaoBaloAudioClip);
    co_await done;

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*matNaDrag);
    SetInteractive(true);
  }

  eng::Routine HandleFailAoChoang() {
    SetInteractive(false);
    PlaySound(Clips().khoacAoAudioClip);
    const eng::Flag done =
        Completion(gameplayCharacter->SetActionCharacter("KeoAoChoang", eng::Loop::No, Restart::Yes));
    PlayOrResume(giamChanThuongAudioPlayer, Clips().nhanVatDiLaiAudioClip);
    co_await eng::Wait(3);

    PauseLoop(giamChanThuongAudioPlayer);
    PlaySound(Clips().thaKhoBauVaoBaloAudioClip);
    co_await done;

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*aoChoangDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const eng::Flag done =
        Completion(gameplayCharacter->SetActionCharacter("KeoGiay", eng::Loop::No, Restart::Yes));
    PlayOrResume(damChanManhAudioPlayer, Clips().damChanManhXuongDatAudioClip);
    PlaySound(Clips().hoangSoAudioClip, 1, timeAttack - 1.2f);
    co_await eng::Wait(timeAttack);

    PauseLoop(damChanManhAudioPlayer);
    PlaySound(Clips().quaiVatCanAudioClip);
    bloodObject->SetActive(true);
    co_await done;

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level21>("Level21", [](auto& t) {
  t.Field("gameplayCharacter", &Level21::gameplayCharacter);
  t.Field("matNaDrag", &Level21::matNaDrag);
  t.Field("aoChoangDrag", &Level21::aoChoangDrag);
  t.Field("bloodObject", &Level21::bloodObject);
  t.Field("timeAttack", &Level21::timeAttack);
  t.Operation("CaseFailMatNa", &Level21::CaseFailMatNa);
  t.Operation("CaseFailAoChoang", &Level21::CaseFailAoChoang);
  t.Operation("CaseTrue", &Level21::CaseTrue);
});
}  // namespace
