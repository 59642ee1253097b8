// Level 48: a man swelters in the desert between a seedling in its bed and a clay bowl holding a trap plant
// that has shrivelled up for want of water. Hand him the glass and he drinks it and sweats on; pour it on
// the seedling and it opens one little flower that fries in the sun at once. Pour it into the bowl: the
// plant drinks, turns green, shoots up over him and bites down on his head.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level48 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man, with the seed, the bowl and the plant
  eng::Handle<ObjectDrag> cocNuocDrag;       // the glass of water (coc nuoc)
  eng::Handle<eng::ParticleSystem> fxBlood;  // the spray of the bite

  // The glass on the seed (hat mam).
  void CaseFailHatMam() {
    Lose();
    StartReaction(HandleFailHatMam());
  }

  // The glass on the man (nguoi).
  void CaseFailNguoi() {
    Lose();
    StartReaction(HandleFailNguoi());
  }

  // The glass on the bowl.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  bool HasActionGame() const override { return false; }

  // A template without the man, the glass or the spray, or a man without one of his acts, is a fault when the
  // level is built rather than a stall in the middle of a case.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "UongNuoc", "RotNuocVaoHatMam", "RotNuocVaoBatNuoc", "Die"});
    kit::Required(cocNuocDrag, *this, "cocNuocDrag");
    kit::Required(fxBlood, *this, "fxBlood");
  }

 private:
  eng::Routine HandleFailHatMam() {
    return HandleFail(Clips().rotNuocAudioClip, 0.6f, "RotNuocVaoHatMam");  // the pour, as the glass tips
  }

  eng::Routine HandleFailNguoi() {
    return HandleFail(Clips().uongNuocAudioClip, 0.5f, "UongNuoc");  // the gulps, at his lips
  }

  // Both fails: the man does what was asked of him with the glass, then it is back on its rock. The sound is
  // delayed in real time, so it keeps to its moment whatever the speed of the animation.
  eng::Routine HandleFail(eng::AudioClipRef clip, float delay, const char* animation) {
    SetInteractive(false);
    PlaySound(clip, 1, delay);
    co_await gameplayCharacter->SetActionCharacter(animation, eng::Loop::No, Restart::Yes);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*cocNuocDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().rotNuocAudioClip, 1, 0.6f);
    const auto pour = gameplayCharacter->SetActionCharacter("RotNuocVaoBatNuoc", eng::Loop::No, Restart::Yes);
    if (pour)
      pour->OnEvent([blood = fxBlood](const eng::AnimationEvent& e) {
        if (e.name == "Can") {  // the trap shuts on his head
          if (blood) {
            blood->GetObject().SetActive(true);
            blood->Play();
          }
          PlaySound(Clips().cayCanNguoiAudioClip);
          PlaySound(Clips().laHetThamThietAudioClip, 1, 0.5f);
        } else if (e.name == "CayLon") {  // the plant shoots up (cay lon)
          PlaySound(Clips().cayTuNhoDenLonAudioClip);
        }
      });
    co_await Completion(pour);

    gameplayCharacter->SetActionCharacter("Die", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level48>("Level48", [](auto& t) {
  t.Field("gameplayCharacter", &Level48::gameplayCharacter);
  t.Field("cocNuocDrag", &Level48::cocNuocDrag);
  t.Field("fxBlood", &Level48::fxBlood);
  t.Operation("CaseFailHatMam", &Level48::CaseFailHatMam);
  t.Operation("CaseFailNguoi", &Level48::CaseFailNguoi);
  t.Operation("CaseTrue", &Level48::CaseTrue);
});
}  // namespace
