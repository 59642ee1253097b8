// Level 58: an old gentleman with a walking stick stands on the flat roof of a tall building, enjoying the
// view, and every few seconds totters to the edge on his stick and back. Far below, a stuntman's air cushion
// lies on the pavement. Hand him the heavy dumbbell and he staggers with it over the edge - onto the cushion,
// which bounces him straight back up onto the roof. Prick the cushion with the nail first: it hisses flat,
// and the next fall is his last. While he is on his stroll he will not take the weight.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;
constexpr const char* kNail = "nail";  // the nail (dinh), which has no field: its drop is all it does
}  // namespace

class Level58 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;   // the old man with his walking stick (gay)
  eng::Handle<Character> demHoiCharacter;  // the air cushion (dem hoi) on the pavement below
  eng::Handle<ObjectDrag> taDrag;          // the dumbbell (ta)
  float timeWaitWalkGay = 0;               // seconds he stands before each stroll on his stick
  bool demHoiDaXitHoi = false;             // the cushion has been let down (da xit hoi)
  bool isWalkingGay = false;               // he is on his stroll

  // The targets hand over what was dropped on them: the old man takes only the weight, the cushion only
  // the nail (which stays stuck in it). Anything else glides home by itself.
  void DropOnHuman(eng::Object& prop) {
    if (&prop == &taDrag->GetObject()) DropTa();
  }
  void DropOnDemHoi(eng::Object& prop) {
    if (prop.Name() != kNail) return;
    if (auto* nail = prop.Get<ObjectDrag>()) {
      nail->DontMoveBack();
      nail->SetInActive();  // the cushion's own nail shows from here
    }
    DropDinh();
  }

  // The nail reaches the cushion. Every nail lets it down again; the outcome of the weight is all it changes.
  void DropDinh() {
    SetStateHint(0, true);
    StartRoutine(HandleDemHoiXit());  // not a reaction: he goes on with his day meanwhile
  }

  // The weight, handed to him.
  void DropTa() {
    if (isWalkingGay) {  // he will not take it on his stroll: it glides back at once
      GlideBack(*taDrag);
      return;
    }
    taDrag->DontMoveBack();
    taDrag->SetInActive();  // from here he holds it, in his figure
    StopActionGame();
    if (demHoiDaXitHoi) {
      Win();
      StartReaction(HandleWalkTaTrue());
    } else {
      Lose();
      StartReaction(HandleWalkTaFail());
    }
  }

 protected:
  // A template without the old man, the cushion, their acts or the weight is a fault when the level is
  // built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Idle", "Walk_Gay", "Walk_Ta", "Walk_Ta_Die"});
    kit::RequireActs(demHoiCharacter, *this, "demHoiCharacter",
                     {"Phao_Xi", "Phao_Xi_Idle", "Phao_Nguoi_Roi"});
    kit::Required(taDrag, *this, "taDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::No);
      co_await eng::Wait(timeWaitWalkGay);
      SetStroll(true);
      co_await humanCharacter->SetActionCharacter("Walk_Gay", Loop::No, Restart::Yes);
      SetStroll(false);
    }
  }

 private:
  // On his stroll the weight is refused, and the hint hand waits until he is back.
  void SetStroll(bool on) {
    isWalkingGay = on;
    HoldHint(on);
  }

  eng::Routine HandleDemHoiXit() {
    demHoiDaXitHoi = true;
    co_await demHoiCharacter->SetActionCharacter("Phao_Xi", Loop::No, Restart::Yes);
    demHoiCharacter->SetActionCharacter("Phao_Xi_Idle", Loop::Yes, Restart::Yes);
  }

  eng::Routine HandleWalkTaFail() {
    SetInteractive(false);
    const auto walk = humanCharacter->SetActionCharacter("Walk_Ta", Loop::No, Restart::Yes);
    if (walk)
      walk->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "roi_trung_dem") {  // he lands on the cushion
          demHoiCharacter->SetActionCharacter("Phao_Nguoi_Roi", Loop::Yes, Restart::Yes);
          PlaySound(Clips().dapXuongDemRoiNayLenAudioClip);
        } else if (e.name == "bat_dau_roi") {  // over the edge
          PlaySound(Clips().khinhKhiCauRoiAudioClip);
        } else if (e.name == "chet") {
          PlaySound(Clips().nhanVatChamDatAudioClip);
        }
      });
    co_await Completion(walk);

    StartActionGame();
    PutBack(*taDrag);
    SetInteractive(true);
  }

  eng::Routine HandleWalkTaTrue() {
    SetInteractive(false);
    const auto walk = humanCharacter->SetActionCharacter("Walk_Ta_Die", Loop::No, Restart::Yes);
    if (walk)
      walk->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "bat_dau_roi") {
          PlaySound(Clips().khinhKhiCauRoiAudioClip);
        } else if (e.name == "chet") {  // the pavement, through the flat cushion
          PlaySound(Clips().nhanVatChamDatAudioClip);
        }
      });
    co_await Completion(walk);

    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level58>("Level58", [](auto& t) {
  t.Field("humanCharacter", &Level58::humanCharacter);
  t.Field("demHoiCharacter", &Level58::demHoiCharacter);
  t.Field("taDrag", &Level58::taDrag);
  t.Field("timeWaitWalkGay", &Level58::timeWaitWalkGay);
  t.Operation("DropOnHuman", &Level58::DropOnHuman);
  t.Operation("DropOnDemHoi", &Level58::DropOnDemHoi);
  t.Operation("DropDinh", &Level58::DropDinh);
  t.Operation("DropTa", &Level58::DropTa);
});
}  // namespace
