// Level 22: a lab assistant carries his bottle of lemon water about: he drinks at his place on the right,
// sets the bottle down on the side table, strolls off to wolf-whistle at his phone and strolls back. While
// the bottle stands on the table the player may pour in one of five poisons. Pink, blue, brown and green
// turn the water that colour: he comes back, squints at it, flings the bottle away and fetches a fresh one.
// Yellow is the one he cannot see in his lemon-yellow water, so he drinks it and dies of poisoning. What the
// pour did is settled at the pour; he meets it the next time he comes to drink.
#include <functional>
#include <string>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level22 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;               // the lab assistant, the victim
  eng::Handle<Character> waterCharacter;               // the poison being poured (flask and stream)
  eng::Handle<Character> bottleTableCharacter;         // his bottle, in his hand or on the table
  eng::Handle<Character> bottleOnHumanDrinkCharacter;  // where the bottle sits in his hand
  eng::Handle<Character> bottleOnHumanDropCharacter;   // where it sits as he flings it away
  eng::Handle<ObjectDrag> vangWaterDrag;               // yellow poison (vang)
  eng::Handle<ObjectDrag> hongWaterDrag;               // pink poison (hong)
  eng::Handle<ObjectDrag> duongWaterDrag;              // blue poison (duong)
  eng::Handle<ObjectDrag> nauWaterDrag;                // brown poison (nau)
  eng::Handle<ObjectDrag> lucWaterDrag;                // green poison (luc)
  eng::Handle<eng::Object> pointMoveLeft;              // where he looks at his phone
  eng::Handle<eng::Object> pointMoveRight;             // his place by the table, where he drinks
  eng::Handle<eng::Object> pointMoveDrink;             // where he comes to drink from a tampered bottle
  eng::Handle<eng::Object> pointMoveOut;               // off the scene, where he fetches a fresh bottle
  eng::Handle<eng::Object> dropObject;                 // the drop target on the bottle, on while it stands
  float speedHuman = 1.6f;                             // his stroll
  float speedHumanOut = 3;                             // his walk out for a fresh bottle
  float timeWaitChangeColorBottle = 0;                 // from the start of a pour to the water's change
  float timeWaitDropBottle = 0;                        // from the start of the throw to the bottle's flight
  float timeDelaySetDirect = 0;                        // in the fatal drink, until he turns away

  void CaseFailPink() { FailPour("Pink", hongWaterDrag); }
  void CaseFailBlue() { FailPour("Blue", duongWaterDrag); }
  void CaseFailBrown() { FailPour("Brown", nauWaterDrag); }
  void CaseFailGreen() { FailPour("Green", lucWaterDrag); }

  // The yellow pour is the true case under its old name: it cannot be seen in his water.
  void CaseFailYellow() {
    Win();
    const eng::Handle<ObjectDrag> yellow = vangWaterDrag;
    const eng::Handle<Level22> self(this);
    StartReaction(HandleChangeColor("Yellow", [yellow, self] {
      if (yellow) PutBack(*yellow);
      if (self) self->CaseTrue();
    }));
  }

  void CaseTrue() {
    isTrueProcessing = true;
    SetInteractive(false);
  }

  void CaseChangeBottle() { StartReaction(HandleChangeBottle()); }

 protected:
  // A template that leaves out a figure or one of its acts, a prop, a point or the drop target is a fault as
  // the level is built, not a man frozen in mid-stroll later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(
        humanCharacter, *this, "humanCharacter",
        {"Move_CamChaiNuoc", "Move", "UongNuoc", "UongNuoc_Die", "XemDienThoai", "Idle", "NemChaiNuoc"});
    kit::RequireActs(waterCharacter, *this, "waterCharacter", {"Pink", "Blue", "Brown", "Green", "Yellow"});
    kit::RequireActs(bottleTableCharacter, *this, "bottleTableCharacter", {"Pink", "Blue", "Brown", "Green"});
    kit::Required(bottleOnHumanDrinkCharacter, *this, "bottleOnHumanDrinkCharacter");
    kit::Required(bottleOnHumanDropCharacter, *this, "bottleOnHumanDropCharacter");
    kit::Required(vangWaterDrag, *this, "vangWaterDrag");
    kit::Required(hongWaterDrag, *this, "hongWaterDrag");
    kit::Required(duongWaterDrag, *this, "duongWaterDrag");
    kit::Required(nauWaterDrag, *this, "nauWaterDrag");
    kit::Required(lucWaterDrag, *this, "lucWaterDrag");
    kit::Required(pointMoveLeft, *this, "pointMoveLeft");
    kit::Required(pointMoveRight, *this, "pointMoveRight");
    kit::Required(pointMoveDrink, *this, "pointMoveDrink");
    kit::Required(pointMoveOut, *this, "pointMoveOut");
    kit::Required(dropObject, *this, "dropObject");
  }

  void Start() override {
    eng::Object& bottle = bottleTableCharacter->GetObject();
    localPosBottleStart = bottle.LocalPosition().xy();
    angleStart = bottle.Rotation();
    sortLayerStart = bottleTableCharacter->GetLayer();
    bottleOnHumanDrinkCharacter->GetRefs();
    bottleOnHumanDropCharacter->GetRefs();
    PutBottleInHand();
    dropObject->SetActive(false);
    Human().SetLocalPosition(pointMoveOut->LocalPosition());
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;

    // He comes in with his bottle.
    isChangedColor = false;
    bottleTableCharacter->GetObject().SetActive(true);
    PutBottleInHand();
    bottleTableCharacter->SetEmptyCharacter();
    dropObject->SetActive(false);
    humanCharacter->SetActionCharacter("Move_CamChaiNuoc", eng::Loop::Yes, Restart::Yes);
    humanCharacter->SetDirectLeft();
    Human().SetLocalPosition(pointMoveOut->LocalPosition());
    co_await MoveLocalTo(Human(), *pointMoveRight, speedHuman);

    for (;;) {
      // The decision: he turns to face the bottle and picks it up.
      const bool leftOfTable = Human().LocalPosition().x < localPosBottleStart.x;
      if (isChangedColor && leftOfTable)
        humanCharacter->SetDirectRight();
      else
        humanCharacter->SetDirectLeft();
      PutBottleInHand();
      dropObject->SetActive(false);

      if (isFailProcessing) {
        PlaySound(Clips().khoHieuKhiNhinVaoChaiNuocMauLaAudioClip);
        const eng::Flag thrown =
            Completion(humanCharacter->SetActionCharacter("NemChaiNuoc", eng::Loop::No, Restart::Yes));
        co_await eng::Wait(timeWaitDropBottle);

        // The throw: the bottle leaves his hand and flies off.
        PlaySound(Clips().dovatBayDiAudioClip);
        SetInteractive(true);
        PutBottleInPose(*bottleOnHumanDropCharacter);
        dropObject->SetActive(false);
        co_await thrown;
        bottleTableCharacter->GetObject().SetActive(false);
        CaseChangeBottle();
        co_return;
      }
      if (isTrueProcessing) {
        StartReaction(HandleTrue());
        co_return;
      }
      PlaySound(Clips().uongNuocAudioClip, 1, 0.5f);
      co_await humanCharacter->SetActionCharacter("UongNuoc", eng::Loop::No, Restart::Yes);

      // The bottle goes back on the table, and he strolls off to the left.
      PutBottleOnTable();
      dropObject->SetActive(true);
      humanCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
      co_await MoveLocalTo(Human(), *pointMoveLeft, speedHuman);

      co_await LookAtPhone();
      humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(1);

      // Back he comes: to his place, or, when something was poured meanwhile, to the bottle at once.
      humanCharacter->SetDirectRight();
      humanCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
      if (isChangedColor) {
        co_await MoveLocalTo(Human(), *pointMoveDrink, speedHuman);
      } else {
        co_await MoveLocalTo(Human(), *pointMoveRight, speedHuman);
        co_await LookAtPhone();
      }
      humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      co_await eng::WaitUntil([this] { return !isChangingColor; });
    }
  }

 private:
  eng::Object& Human() const { return humanCharacter->GetObject(); }

  void FailPour(const char* colour, const eng::Handle<ObjectDrag>& liquid) {
    Lose();
    isFailProcessing = true;
    const eng::Handle<ObjectDrag> drag = liquid;
    StartReaction(HandleChangeColor(colour, [drag] {
      if (drag) PutBack(*drag);
    }));
  }

  // The bottle takes the parent, place, angle and sorting order of a pose reference.
  void PutBottleInPose(Character& pose) {
    eng::Object& bottle = bottleTableCharacter->GetObject();
    const eng::Object& ref = pose.GetObject();
    bottle.SetParent(ref.Parent(), eng::Object::Keep::LocalPosition);
    bottle.SetLocalPosition(ref.LocalPosition());
    bottle.SetLocalRotation(ref.LocalRotation());
    bottleTableCharacter->SortLayer(pose.GetLayer());
  }
  void PutBottleInHand() { PutBottleInPose(*bottleOnHumanDrinkCharacter); }
  void PutBottleOnTable() {
    eng::Object& bottle = bottleTableCharacter->GetObject();
    bottle.SetParent(&GetObject(), eng::Object::Keep::LocalPosition);
    bottle.SetLocalPosition({localPosBottleStart.x, localPosBottleStart.y, 0});
    bottle.SetLocalRotation(angleStart);
    bottleTableCharacter->SortLayer(sortLayerStart);
  }

  // He looks at his phone and wolf-whistles at what he sees.
  eng::Routine LookAtPhone() {
    const eng::Flag looked =
        Completion(humanCharacter->SetActionCharacter("XemDienThoai", eng::Loop::No, Restart::Yes));
    PlaySound(Clips().huytSaoKhiNhinAnhGaiAudioClip, 1, 0.3f);
    co_await looked;
  }

  // The pour: the flask tips over the bottle, the stream runs in and, unless it is the yellow one, the water
  // turns that colour and keeps it.
  eng::Routine HandleChangeColor(std::string nameColor, std::function<void()> callback) {
    isChangedColor = true;
    isChangingColor = true;
    SetInteractive(false);
    PlaySound(Clips().rotNuocAudioClip);
    waterCharacter->GetObject().SetActive(true);
    const eng::Flag poured =
        Completion(waterCharacter->SetActionCharacter(nameColor, eng::Loop::No, Restart::Yes));
    co_await eng::Wait(timeWaitChangeColorBottle);

    if (nameColor != "Yellow") {
      const auto tint = bottleTableCharacter->SetActionCharacter(nameColor, eng::Loop::No, Restart::Yes);
      const eng::Handle<Character> bottle = bottleTableCharacter;
      if (tint)
        tint->OnComplete([bottle] {
          if (bottle) bottle->SetTimeScale(0);
        });
      bottleTableCharacter->SetTimeScale(1);
    }
    co_await poured;

    if (callback) callback();
    isChangingColor = false;
    waterCharacter->GetObject().SetActive(false);
  }

  // After a throw: he walks out for a fresh bottle, and the stroll begins again with it.
  eng::Routine HandleChangeBottle() {
    humanCharacter->SetDirectRight();
    humanCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
    co_await MoveLocalTo(Human(), *pointMoveOut, speedHumanOut);
    isFailProcessing = false;
    StartActionGame();
  }

  eng::Routine HandleTrue() {
    const eng::Flag died =
        Completion(humanCharacter->SetActionCharacter("UongNuoc_Die", eng::Loop::No, Restart::Yes));
    PlaySound(Clips().uongNuocAudioClip, 1, 0.5f);
    PlaySound(Clips().ngoDocAudioClip, 1, 1.5f);
    co_await eng::Wait(timeDelaySetDirect);

    if (Human().LocalPosition().x < localPosBottleStart.x)
      humanCharacter->SetDirectLeft();
    else
      humanCharacter->SetDirectRight();
    co_await died;
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  bool isFailProcessing = false;  // a wrong poison is in the bottle; cleared when he walks out for another
  bool isTrueProcessing = false;  // the yellow poison is in it
  bool isChangedColor = false;    // something was poured since the stroll last began
  bool isChangingColor = false;   // a pour is running
  eng::Vec2 localPosBottleStart;  // the bottle's place on the table
  float angleStart = 0;           // and its angle there
  int sortLayerStart = 0;         // and its sorting order
};

namespace {
const bool registered = RegisterLevel<Level22>("Level22", [](auto& t) {
  t.Field("humanCharacter", &Level22::humanCharacter);
  t.Field("waterCharacter", &Level22::waterCharacter);
  t.Field("bottleTableCharacter", &Level22::bottleTableCharacter);
  t.Field("bottleOnHumanDrinkCharacter", &Level22::bottleOnHumanDrinkCharacter);
  t.Field("bottleOnHumanDropCharacter", &Level22::bottleOnHumanDropCharacter);
  t.Field("vangWaterDrag", &Level22::vangWaterDrag);
  t.Field("hongWaterDrag", &Level22::hongWaterDrag);
  t.Field("duongWaterDrag", &Level22::duongWaterDrag);
  t.Field("nauWaterDrag", &Level22::nauWaterDrag);
  t.Field("lucWaterDrag", &Level22::lucWaterDrag);
  t.Field("pointMoveLeft", &Level22::pointMoveLeft);
  t.Field("pointMoveRight", &Level22::pointMoveRight);
  t.Field("pointMoveDrink", &Level22::pointMoveDrink);
  t.Field("pointMoveOut", &Level22::pointMoveOut);
  t.Field("dropObject", &Level22::dropObject);
  t.Field("speedHuman", &Level22::speedHuman);
  t.Field("speedHumanOut", &Level22::speedHumanOut);
  t.Field("timeWaitChangeColorBottle", &Level22::timeWaitChangeColorBottle);
  t.Field("timeWaitDropBottle", &Level22::timeWaitDropBottle);
  t.Field("timeDelaySetDirect", &Level22::timeDelaySetDirect);
  t.Operation("CaseFailPink", &Level22::CaseFailPink);
  t.Operation("CaseFailBlue", &Level22::CaseFailBlue);
  t.Operation("CaseFailBrown", &Level22::CaseFailBrown);
  t.Operation("CaseFailGreen", &Level22::CaseFailGreen);
  t.Operation("CaseFailYellow", &Level22::CaseFailYellow);
  t.Operation("CaseTrue", &Level22::CaseTrue);
  t.Operation("CaseChangeBottle", &Level22::CaseChangeBottle);
});
}  // namespace
