// Level 34: a photographer snaps away at a grumpy old tree in the park; a flower pot with a sprout stands
// behind him. Water the tree and it lashes out at him; hand him the water and he drinks it; hold the torch
// to him and he waves it at the tree, which cowers. Water the pot: the sprout shoots up into a great toothy
// plant and bites his head off his shoulders.
#include <string>

#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level34 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the photographer
  eng::Handle<Character> treeCharacter;   // the tree: lashes out when watered, cowers before the torch
  eng::Handle<Character> chaiNuocCharacterCuaLo;   // the water bottle pouring over the pot (lo)
  eng::Handle<Character> chaiNuocCharacterCuaCay;  // the water bottle pouring over the tree (cay)
  eng::Handle<ObjectDrag> chaiNuocDrag;            // the water bottle
  eng::Handle<ObjectDrag> ngonDuocDrag;            // the torch
  eng::Handle<eng::ParticleSystem> fxBlood;
  float timeDelayRotNuoc = 0;  // from the tilt of the bottle to the sound of the water (rot nuoc)

  // The bottle was dropped on a zone; the zone's name says which.
  void DropChaiNuoc(eng::Object& objectDrop) {
    const std::string& zone = objectDrop.Name();
    if (zone == "ObjectDropCay")
      CaseFailNuocToCay();
    else if (zone == "ObjectDropNguoi")
      CaseFailNuocToNguoi();
    else if (zone == "ObjectDropLo")
      CaseTrue();
  }

  // The torch was dropped on a zone: only the man takes it; anywhere else it goes back where it was.
  void DropNgonDuoc(eng::Object& objectDrop) {
    if (objectDrop.Name() != "ObjectDropNguoi") return;
    ngonDuocDrag->DontMoveBack();
    ngonDuocDrag->SetInActive();  // from here the torch is the one in his hand
    CaseFailDuocToHuman();
  }

  void CaseFailDuocToHuman() {
    Lose();
    StartReaction(HandleFailDuocToHuman());
  }
  void CaseFailNuocToCay() {
    Lose();
    StartReaction(HandleFailNuocToCay());
  }
  void CaseFailNuocToNguoi() {
    Lose();
    StartReaction(HandleFailNuocToNguoi());
  }
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Photo", "Fear", "Drink_Water", "Torch_Start", "Torch_Loop", "Die"});
    kit::RequireActs(treeCharacter, *this, "treeCharacter", {"Idle", "Attack", "Fear_Start", "Fear_Loop"});
    kit::RequireActs(chaiNuocCharacterCuaLo, *this, "chaiNuocCharacterCuaLo", {"Pouring_Water"});
    kit::RequireActs(chaiNuocCharacterCuaCay, *this, "chaiNuocCharacterCuaCay", {"Pouring_Water"});
    kit::Required(chaiNuocDrag, *this, "chaiNuocDrag");
    kit::Required(ngonDuocDrag, *this, "ngonDuocDrag");
    kit::Required(fxBlood, *this, "fxBlood");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Photograph();
  }

 private:
  // He goes back to his pictures, the shutter clicking at every snap.
  void Photograph() {
    const auto photo = humanCharacter->SetActionCharacter("Photo", eng::Loop::Yes, Restart::Yes);
    if (photo) photo->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tiengChupAnhAudioClip); });
  }

  // Shows a pouring bottle, pours and hides it again; co_await the flag for the end of the pour.
  eng::Flag Pour(Character& bottle) {
    bottle.GetObject().SetActive(true);
    PlaySound(Clips().tiengRotNuocDaiAudioClip, 1, timeDelayRotNuoc);
    eng::Flag poured;
    const auto pour = bottle.SetActionCharacter("Pouring_Water", eng::Loop::No, Restart::Yes);
    const eng::Handle<Character> h(bottle);
    if (pour)
      pour->OnComplete([poured, h]() mutable {
        poured.Set();
        if (h) h->GetObject().SetActive(false);
      });
    else
      poured.Set();
    return poured;
  }

  eng::Routine HandleFailNuocToCay() {
    SetInteractive(false);
    co_await Pour(*chaiNuocCharacterCuaCay);

    treeCharacter->SetActionCharacter("Attack", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(0.5f);

    PlaySound(Clips().giatMinhKhiThayCayVoDenAudioClip);
    humanCharacter->SetActionCharacter("Fear", eng::Loop::No, Restart::Yes);
    co_await eng::Wait(0.7f);

    Photograph();
    treeCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*chaiNuocDrag);
    SetInteractive(true);
  }

  eng::Routine HandleFailNuocToNguoi() {
    SetInteractive(false);
    co_await humanCharacter->SetActionCharacter("Drink_Water", eng::Loop::No, Restart::Yes);

    Photograph();
    PutBack(*chaiNuocDrag);
    SetInteractive(true);
  }

  eng::Routine HandleFailDuocToHuman() {
    SetInteractive(false);
    const eng::Flag raised =
        Completion(humanCharacter->SetActionCharacter("Torch_Start", eng::Loop::No, Restart::Yes));
    humanCharacter->AddActionCharacter("Torch_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(0.3f);

    treeCharacter->SetActionCharacter("Fear_Start", eng::Loop::No, Restart::Yes);
    treeCharacter->AddActionCharacter("Fear_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await raised;
    co_await eng::Wait(0.5f);

    Photograph();
    co_await eng::Wait(0.3f);

    treeCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    co_await GlideBack(*ngonDuocDrag);  // seen going from his hand back down to the lawn
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await Pour(*chaiNuocCharacterCuaLo);

    PlaySound(Clips().cayTuNhoDenLonAudioClip);
    PlaySound(Clips().giatMinhKhiThayCayVoDenAudioClip, 1, 0.3f);
    const auto die = humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([this](const eng::AnimationEvent&) {
        PlaySound(Clips().cayCanNguoiAudioClip);
        bloodHumanDieArray.at(0).SetActive();
        fxBlood->GetObject().SetActive(true);
        fxBlood->Play();
      });
    co_await Completion(die);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level34>("Level34", [](auto& t) {
  t.Field("humanCharacter", &Level34::humanCharacter);
  t.Field("treeCharacter", &Level34::treeCharacter);
  t.Field("chaiNuocCharacterCuaLo", &Level34::chaiNuocCharacterCuaLo);
  t.Field("chaiNuocCharacterCuaCay", &Level34::chaiNuocCharacterCuaCay);
  t.Field("chaiNuocDrag", &Level34::chaiNuocDrag);
  t.Field("ngonDuocDrag", &Level34::ngonDuocDrag);
  t.Field("fxBlood", &Level34::fxBlood);
  t.Field("timeDelayRotNuoc", &Level34::timeDelayRotNuoc);
  t.Operation("DropChaiNuoc", &Level34::DropChaiNuoc);
  t.Operation("DropNgonDuoc", &Level34::DropNgonDuoc);
  t.Operation("CaseFailDuocToHuman", &Level34::CaseFailDuocToHuman);
  t.Operation("CaseFailNuocToCay", &Level34::CaseFailNuocToCay);
  t.Operation("CaseFailNuocToNguoi", &Level34::CaseFailNuocToNguoi);
  t.Operation("CaseTrue", &Level34::CaseTrue);
});
}  // namespace
