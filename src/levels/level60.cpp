// Level 60: a hungry woman waits in her kitchen by the microwave, an empty plate before her. Whatever goes
// into the oven is heated up and served on the plate: a raw chicken comes out roasted and she gobbles it
// down with delight; the bottle of poison comes out steaming and she takes it, sniffs, and flings it away in
// disgust. Pour the poison over the chicken first, and the roast she gobbles down is her last.
#include <functional>
#include <string>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kChickenProp = "ObjectDragGa";
constexpr const char* kPoisonProp = "ObjectDragChaiThuocDoc";
}  // namespace

class Level60 : public LevelScript {
 public:
  eng::Handle<Character> chickenCharacter;    // the chicken (ga) on its board, where the poison is poured
  eng::Handle<Character> loViSongCharacter;   // the microwave oven (lo vi song)
  eng::Handle<Character> humanCharacter;      // the woman
  eng::Handle<Character> diaCharacter;        // the plate (dia)
  eng::Handle<ObjectDrag> thuocDocDrag;       // the bottle of poison (thuoc doc)
  eng::Handle<ObjectDrag> chickenDrag;        // the chicken as a prop
  eng::Handle<eng::Collider> chickenBoxDrop;  // the chicken's drop target for the poison
  float timeWaitShowThuocDoc = 0;             // the oven's run on the poison before it is served
  float timeWaitShowOnDia = 0;                // the oven's run on the chicken before it is served
  bool isPoisoned = false;

  void DropThuocDocToGa() { StartReaction(HandleThuocDocToGa()); }

  // The oven tells the chicken from the bottle by name; anything else it ignores.
  void DropBep(eng::Object& objectDrag, int /*finger*/) {
    if (objectDrag.Name() == kChickenProp)
      CaseGaToBep();
    else if (objectDrag.Name() == kPoisonProp)
      CaseFailThuocDocToBep();
  }

  void CaseGaToBep() {
    if (isPoisoned) {
      Win();
      StartReaction(HandleGaDocToBep());
    } else {
      Lose();
      StartReaction(HandleGaThuongToBep());
    }
  }

  void CaseFailThuocDocToBep() {
    Lose();
    StartReaction(HandleFailThuocDocToBep());
  }

 protected:
  bool HasActionGame() const override { return false; }

  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(chickenCharacter, *this, "chickenCharacter", {"Do_Doc_Start", "Do_Doc_Loop"});
    kit::RequireActs(loViSongCharacter, *this, "loViSongCharacter",
                     {"Idel_close", "Nuong_Ga_Start", "Nuong_Ga_Loop", "Nuong_Ga_Doc_Start",
                      "Nuong_Ga_Doc_Loop", "Nuong_Thuoc_Doc_Start", "Nuong_Thuoc_Doc_Loop"});
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Lay_Chai_Thuoc_Doc", "Eat", "Die", "Happy"});
    kit::RequireActs(diaCharacter, *this, "diaCharacter",
                     {"Thuoc_Doc_Khoi", "Ga_Khoi", "Ga_Thuoc_Doc_Khoi", "Dia_Khong"});
    kit::Required(thuocDocDrag, *this, "thuocDocDrag");
    kit::Required(chickenDrag, *this, "chickenDrag");
    kit::Required(chickenBoxDrop, *this, "chickenBoxDrop");
  }

 private:
  // The poisoning: its target goes out of play for good, so the poison reaches the chicken once.
  eng::Routine HandleThuocDocToGa() {
    SetStateHint(0, true);
    chickenBoxDrop->SetEnabled(false);
    isPoisoned = true;
    if (controllInteractiveInGame) controllInteractiveInGame->RemoveItemDropBox(*chickenBoxDrop, true);
    SetInteractive(false);
    if (controllInteractiveInGame) controllInteractiveInGame->isShowAnimation = false;
    co_await chickenCharacter->SetActionCharacter("Do_Doc_Start", eng::Loop::No, Restart::Yes);
    chickenCharacter->SetActionCharacter("Do_Doc_Loop", eng::Loop::Yes, Restart::Yes);
    PutBack(*thuocDocDrag);
    SetInteractive(true);
  }

  // What every oven run shares: in, heated, served, and the woman's answer with the plate emptied on her
  // "xuat_hien" (she takes what is on it).
  struct Dish {
    const char* ovenStart;
    const char* ovenLoop;
    float heating;
    const char* served;
    const char* woman;
  };
  eng::Routine Serve(Dish dish, std::function<void(const std::string&)> onWomanEvent) {
    SetInteractive(false);
    PlaySound(Clips().loviSongAudioClip);
    co_await loViSongCharacter->SetActionCharacter(dish.ovenStart, eng::Loop::No, Restart::Yes);
    loViSongCharacter->SetActionCharacter(dish.ovenLoop, eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(dish.heating);

    diaCharacter->SetActionCharacter(dish.served, eng::Loop::Yes, Restart::Yes);
    loViSongCharacter->SetActionCharacter("Idel_close", eng::Loop::Yes, Restart::Yes);
    const auto answer = humanCharacter->SetActionCharacter(dish.woman, eng::Loop::No, Restart::Yes);
    if (answer) {
      const eng::Handle<Character> plate = diaCharacter;
      answer->OnEvent([plate, onWomanEvent](const eng::AnimationEvent& e) {
        if (e.name == "xuat_hien") {
          if (plate) plate->SetActionCharacter("Dia_Khong", eng::Loop::Yes, Restart::Yes);
        }
        if (onWomanEvent) onWomanEvent(e.name);
      });
    }
    co_await Completion(answer);
  }

  eng::Routine HandleFailThuocDocToBep() {
    co_await Serve({"Nuong_Thuoc_Doc_Start", "Nuong_Thuoc_Doc_Loop", timeWaitShowThuocDoc, "Thuoc_Doc_Khoi",
                    "Lay_Chai_Thuoc_Doc"},
                   {});
    humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::Yes);
    PutBack(*thuocDocDrag);
    SetInteractive(true);
  }

  eng::Routine HandleGaThuongToBep() {
    co_await Serve({"Nuong_Ga_Start", "Nuong_Ga_Loop", timeWaitShowOnDia, "Ga_Khoi", "Eat"},
                   [](const std::string& name) {
                     if (name == "xuat_hien") PlaySound(Clips().nhanVatNuKeuLenKhiAnGaAudioClip, 1, 0.2f);
                   });
    humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::Yes);
    PutBack(*chickenDrag);
    SetInteractive(true);
  }

  eng::Routine HandleGaDocToBep() {
    co_await Serve({"Nuong_Ga_Doc_Start", "Nuong_Ga_Doc_Loop", timeWaitShowOnDia, "Ga_Thuoc_Doc_Khoi", "Die"},
                   [](const std::string& name) {
                     if (name == "die") PlaySound(Clips().nhanVatNuNgoDocChetAudioClip);
                   });
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level60>("Level60", [](auto& t) {
  t.Field("chickenCharacter", &Level60::chickenCharacter);
  t.Field("loViSongCharacter", &Level60::loViSongCharacter);
  t.Field("humanCharacter", &Level60::humanCharacter);
  t.Field("diaCharacter", &Level60::diaCharacter);
  t.Field("thuocDocDrag", &Level60::thuocDocDrag);
  t.Field("chickenDrag", &Level60::chickenDrag);
  t.Field("chickenBoxDrop", &Level60::chickenBoxDrop);
  t.Field("timeWaitShowThuocDoc", &Level60::timeWaitShowThuocDoc);
  t.Field("timeWaitShowOnDia", &Level60::timeWaitShowOnDia);
  t.Operation("DropThuocDocToGa", &Level60::DropThuocDocToGa);
  t.Operation("DropBep", &Level60::DropBep);
  t.Operation("CaseGaToBep", &Level60::CaseGaToBep);
  t.Operation("CaseFailThuocDocToBep", &Level60::CaseFailThuocDocToBep);
});
}  // namespace
