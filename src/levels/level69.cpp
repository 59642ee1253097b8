// Level 69: a little girl rocks on her creaking wooden horse, and the music keeps quiet for the creaks. Hand
// her her toy megaphone and it blares "STOP!" at her: she stops, cries softly and rocks on. Tuck her party
// balloon under the rocker: she rocks over it until it bangs, shrieks, and topples off scared stiff.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level69 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the girl on her rocking horse
  eng::Handle<ObjectDrag> boxTextDrag;    // the text box: a toy megaphone that shouts "STOP!", the wrong prop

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
  // A template that leaves out the girl, one of her acts or the megaphone is a fault when the level is built,
  // not a horse that never rocks.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Idle", "Cry", "Die_Start", "Die_Loop"});
    kit::Required(boxTextDrag, *this, "boxTextDrag");
  }

  // The creaking is the level's sound: the music waits while she rocks. The routine ends once she rocks.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    Rock();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    ResumeMusic();  // a music that was never paused stays as it is
  }

 private:
  // The horse's creaks come from the rocking itself: forth (lac di) and back (lac ve). Only the animations
  // that carry this handler creak; her crying does not.
  static void OnRockingEvent(const std::string& name) {
    if (name == "LacDi")
      PlaySound(Clips().nguaGoCotKet1AudioClip);
    else if (name == "LacVe")
      PlaySound(Clips().nguaGoCotKet2AudioClip);
  }

  void Rock() {
    const auto rocking = humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    if (rocking) rocking->OnEvent([](const eng::AnimationEvent& e) { OnRockingEvent(e.name); });
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    PlaySound(Clips().NhanVatNuKhocNheAudioClip);  // she cries softly (khoc nhe)
    co_await humanCharacter->SetActionCharacter("Cry", eng::Loop::No, Restart::Yes);

    PutBack(*boxTextDrag);
    Rock();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    const auto scare = humanCharacter->SetActionCharacter("Die_Start", eng::Loop::No, Restart::Yes);
    if (scare)
      scare->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "Explosion") {
          PlaySound(Clips().bongBayNoAudioClip);         // the balloon bursts (bong bay no)
          PlaySound(Clips().nhanVatNuHoangSoAudioClip);  // her shriek of fright (hoang so)
        } else {
          OnRockingEvent(e.name);
        }
      });
    co_await Completion(scare);

    humanCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level69>("Level69", [](auto& t) {
  t.Field("humanCharacter", &Level69::humanCharacter);
  t.Field("boxTextDrag", &Level69::boxTextDrag);
  t.Operation("CaseFail", &Level69::CaseFail);
  t.Operation("CaseTrue", &Level69::CaseTrue);
});
}  // namespace
