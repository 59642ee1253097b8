// Level 33: a mechanic works under a car up on the lift, its control box on a post at his side. The wrench
// handed to him only makes him jump out of his skin and bang his head on the car; a press of the box's
// button lowers the lift, and he ducks out from under in time and sends it back up. The wrench jammed into
// the control box breaks it: the lift gives way and the car comes down on him.
#include <string>

#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level33 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the mechanic, and the car on the lift over him
  eng::Handle<Character> controllCharacter;  // the lift's control box
  eng::Handle<ObjectDrag> moLetDrag;         // the wrench (mo let)

  // The wrench let go on one of its two zones: on the mechanic (nhan vat) or on the control box.
  void DropMoLet(eng::Object& objectDrop) {
    const std::string& zone = objectDrop.Name();
    // Any other zone is no choice at all: the wrench goes home and the level stays in play (switching
    // interaction off here would leave nothing to switch it on again).
    if (zone != "ObjectDropNhanVat" && zone != "ObjectDropControll") {
      GlideBack(*moLetDrag);
      return;
    }
    const eng::Handle<Level33> self(*this);
    Tweens().Sequence().AppendInterval(0.05f).AppendCallback([self] {
      if (self) self->SetInteractive(false);
    });
    moLetDrag->DontMoveBack();
    moLetDrag->SetInActive();  // from here the wrench is the one in his fist, or the one stuck in the box
    if (zone == "ObjectDropNhanVat")
      CaseFailMoLet();
    else
      CaseTrue();
  }

  void CaseFailMoLet() {
    Lose();
    StartReaction(HandleCaseFailMoLet());
  }

  // The control box's button pressed.
  void CaseFailControll() {
    Lose();
    StartReaction(HandleCaseFailControll());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleCaseTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template that leaves out a figure, an act or the wrench is a fault when the level is built.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(moLetDrag, *this, "moLetDrag");
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Repairs_1", "Repairs_2", "Lower", "Die"});
    kit::RequireActs(controllCharacter, *this, "controllCharacter", {"Broken"});
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
  }

 private:
  eng::Routine HandleCaseFailMoLet() {
    SetInteractive(false);
    const auto startle = gameplayCharacter->SetActionCharacter("Repairs_2", eng::Loop::No, Restart::Yes);
    if (startle) startle->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().hoangHotAudioClip); });
    co_await Completion(startle);

    gameplayCharacter->SetActionCharacter("Repairs_1", eng::Loop::Yes, Restart::Yes);
    PutBack(*moLetDrag);
    SetInteractive(true);
  }

  eng::Routine HandleCaseFailControll() {
    SetInteractive(false);
    const auto lower = gameplayCharacter->SetActionCharacter("Lower", eng::Loop::No, Restart::Yes);
    if (lower)
      lower->OnEvent([](const eng::AnimationEvent&) {
        PlaySound(Clips().tiengBamNutDieuKhienAudioClip);      // the button
        PlaySound(Clips().tiengGiaDoNangLenHaXuongAudioClip);  // the lift going down or up
      });
    co_await Completion(lower);

    gameplayCharacter->SetActionCharacter("Repairs_1", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    PlaySound(Clips().tiengMayBiTrucTracAudioClip, 1, 0.5f);  // the machine failing
    controllCharacter->SetActionCharacter("Broken", eng::Loop::No, Restart::Yes);
    const eng::Flag crushed =
        Completion(gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes));
    bloodHumanDieArray.at(0).SetActive();
    co_await crushed;

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level33>("Level33", [](auto& t) {
  t.Field("gameplayCharacter", &Level33::gameplayCharacter);
  t.Field("controllCharacter", &Level33::controllCharacter);
  t.Field("moLetDrag", &Level33::moLetDrag);
  t.Operation("DropMoLet", &Level33::DropMoLet);
  t.Operation("CaseFailMoLet", &Level33::CaseFailMoLet);
  t.Operation("CaseFailControll", &Level33::CaseFailControll);
  t.Operation("CaseTrue", &Level33::CaseTrue);
});
}  // namespace
