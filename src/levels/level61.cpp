// Level 61: a man plays catch in his back garden with his pet, a green beast twice his size. He whistles,
// then throws what he holds; the beast snaps it out of the air and flicks it back to him. Whatever is dropped
// on him while he whistles is what he throws next: the knife and the bread come back as they went, but the
// vase bursts in the beast's mouth, and the beast, furious, pounces and bites him.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

// What is in the man's hand.
enum class State61 {
  Banh = 0,
  Dao = 1,
  LoHoa = 2
};  // the bread (banh mi), the knife (dao), the vase (lo hoa)

class Level61 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;    // the man, with his pet and what flies between them
  eng::Handle<ObjectDrag> banhMiDrag;          // the bread, on the table once he has swapped it for the knife
  eng::Handle<ObjectDrag> daoDrag;             // the knife
  eng::Handle<eng::Object> daoTrenTay;         // the knife in his hand (tren tay)
  eng::Handle<eng::Object> loHoaTrenTay;       // the vase in his hand
  eng::Handle<eng::Object> banhTrenTay;        // the bread in his hand
  eng::Handle<eng::Collider> boxDropCollider;  // his drop target, open only while he whistles
  float timeNextAction = 0;                    // seconds of whistling between two throws
  eng::Handle<eng::Object> fxBlood;            // the spray at the bite
  State61 state61 = State61::Banh;

  // The knife: the bread he held goes back on the table, and he will throw the knife.
  void DropDao() {
    if (state61 == State61::Banh) PutBack(*banhMiDrag);
    Lose();
    state61 = State61::Dao;
    UpdateVatTrenTay();
  }

  // The bread: the knife he held goes back on the table.
  void DropBanh() {
    if (state61 == State61::Dao) PutBack(*daoDrag);
    Lose();
    state61 = State61::Banh;
    UpdateVatTrenTay();
  }

  // The vase: it has no field, its drop only reaches this. Nothing plays yet: the idle routine's next throw
  // is the vase's.
  void CaseTrue() {
    SetInteractive(false);
    if (state61 == State61::Banh)
      PutBack(*banhMiDrag);
    else if (state61 == State61::Dao)
      PutBack(*daoDrag);
    Win();
    state61 = State61::LoHoa;
    UpdateVatTrenTay();
  }

  // Shows in his hand the thing he holds, and nothing else.
  void UpdateVatTrenTay() {
    banhTrenTay->SetActive(false);
    daoTrenTay->SetActive(false);
    loHoaTrenTay->SetActive(false);
    InHand(state61).SetActive(true);
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall at the first throw.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Huyt_Sao", "Nem_Banh", "Nem_Dao", "Nem_Hoa", "Die", "Die_Loop"});
    kit::Required(banhMiDrag, *this, "banhMiDrag");
    kit::Required(daoDrag, *this, "daoDrag");
    kit::Required(daoTrenTay, *this, "daoTrenTay");
    kit::Required(loHoaTrenTay, *this, "loHoaTrenTay");
    kit::Required(banhTrenTay, *this, "banhTrenTay");
    kit::Required(boxDropCollider, *this, "boxDropCollider");
    kit::Required(fxBlood, *this, "fxBlood");
  }

  // His hands are taken until the first whistle: a vase dropped before the idle routine has passed its
  // prologue would win a level whose routine then gives up, and the throw that kills him would never come.
  void OnEnable() override {
    if (boxDropCollider && !isWined) boxDropCollider->SetEnabled(false);
    LevelScript::OnEnable();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    // The bread is in his hand: its prop takes its place on the table as the place it goes back to, and
    // cannot be picked up until he has swapped it for the knife.
    banhMiDrag->UpdateRefs();
    banhMiDrag->StartDrag();
    co_await eng::Wait(0.5f);

    for (;;) {
      const State61 thrown = state61;
      boxDropCollider->SetEnabled(false);
      banhTrenTay->SetActive(false);
      daoTrenTay->SetActive(false);
      loHoaTrenTay->SetActive(false);
      const auto toss = gameplayCharacter->SetActionCharacter(ThrowOf(thrown), eng::Loop::No, Restart::Yes);
      if (toss)
        toss->OnEvent([thrown](const eng::AnimationEvent& e) {
          if (e.name == "nem")
            PlaySound(Clips().nemTaoDiAudioClip);
          else if (e.name == "do" && thrown == State61::LoHoa)  // the beast's jaws close on the vase
            PlaySound(Clips().quaiVatBatDuocBinhHoaAudioClip);
        });
      co_await Completion(toss);

      if (thrown == State61::LoHoa) {
        StartReaction(HandleCaseTrue());
        co_return;
      }
      boxDropCollider->SetEnabled(true);
      InHand(thrown).SetActive(true);
      gameplayCharacter->SetActionCharacter("Huyt_Sao", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeNextAction);
    }
  }

 private:
  eng::Object& InHand(State61 s) {
    switch (s) {
      case State61::Dao:
        return *daoTrenTay;
      case State61::LoHoa:
        return *loHoaTrenTay;
      case State61::Banh:
        break;
    }
    return *banhTrenTay;
  }

  static const char* ThrowOf(State61 s) {
    switch (s) {
      case State61::Dao:
        return "Nem_Dao";
      case State61::LoHoa:
        return "Nem_Hoa";
      case State61::Banh:
        break;
    }
    return "Nem_Banh";
  }

  // The beast, the vase burst in its mouth, cries out, pounces and bites him.
  eng::Routine HandleCaseTrue() {
    PlaySound(Clips().hoangHotAudioClip);
    const auto bite = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (bite)
      bite->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name != "can") return;  // the bite (can)
        fxBlood->SetActive(true);
        PlaySound(Clips().quaiVatCanAudioClip);
        PlaySound(Clips().nhanVatHetAudioClip);
      });
    co_await Completion(bite);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level61>("Level61", [](auto& t) {
  t.Field("gameplayCharacter", &Level61::gameplayCharacter);
  t.Field("banhMiDrag", &Level61::banhMiDrag);
  t.Field("daoDrag", &Level61::daoDrag);
  t.Field("daoTrenTay", &Level61::daoTrenTay);
  t.Field("loHoaTrenTay", &Level61::loHoaTrenTay);
  t.Field("banhTrenTay", &Level61::banhTrenTay);
  t.Field("boxDropCollider", &Level61::boxDropCollider);
  t.Field("timeNextAction", &Level61::timeNextAction);
  t.Field("fxBlood", &Level61::fxBlood);
  t.Operation("DropDao", &Level61::DropDao);
  t.Operation("DropBanh", &Level61::DropBanh);
  t.Operation("CaseTrue", &Level61::CaseTrue);
  t.Operation("UpdateVatTrenTay", &Level61::UpdateVatTrenTay);
});
}  // namespace
