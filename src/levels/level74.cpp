// Level 74: a boy late for school bounces by the front door, a coat rack of iron hooks on the wall behind
// him. Give him his cap and it falls over his eyes; he pulls it off. Give him the skateboard: it shoots out
// from under him and he flies backwards onto the rack, hooked there by the head.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level74 : public LevelScript {
 public:
  eng::Handle<Character> boyCharacter;       // the boy
  eng::Handle<ObjectDrag> muDrag;            // his cap (mu), the wrong prop
  eng::Handle<eng::ParticleSystem> bloodFX;  // the spray of red where the hook catches him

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
  bool HasActionGame() const override { return false; }

  // A template that leaves out the boy, one of his acts, the cap or the spray is a fault when the level is
  // built, not a boy who never moves.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(boyCharacter, *this, "boyCharacter", {"Idle", "Doi_Mu", "Die"});
    kit::Required(muDrag, *this, "muDrag");
    kit::Required(bloodFX, *this, "bloodFX");
  }

 private:
  // The cap (doi mu: putting on the hat) is far too big; off it comes, and back he goes to bouncing.
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    co_await boyCharacter->SetActionCharacter("Doi_Mu", eng::Loop::No, Restart::Yes);
    boyCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*muDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    const auto ride = boyCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (ride)
      ride->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "truot_chan") {  // the board shoots out from under his feet
          PlaySound(Clips().hoangHotAudioClip);
        } else if (e.name == "moc_dau_vao_gia") {  // his head onto the coat rack's hook
          bloodFX->GetObject().SetActive(true);
          bloodFX->Play();
          PlaySound(Clips().mocDamXuyenQuaNguoiAudioClip);
        }
      });
    co_await Completion(ride);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level74>("Level74", [](auto& t) {
  t.Field("boyCharacter", &Level74::boyCharacter);
  t.Field("muDrag", &Level74::muDrag);
  t.Field("bloodFX", &Level74::bloodFX);
  t.Operation("CaseFail", &Level74::CaseFail);
  t.Operation("CaseTrue", &Level74::CaseTrue);
});
}  // namespace
