// Level 59: a farmer on a pasture cackles over the treasure chest he has dug up, and over and over a cow
// charges at him; every time he leaps up onto the haystack beside him, waits there until she has thundered
// off to the left and hops back down to gloat again. Toss the torch into the haystack while the cow is away:
// at her next charge he lands on smouldering hay, the fire flares up under him, he bounces straight back to
// his place - and the cow butts him into the air.
#include "core/level_script.hpp"
#include "engine/routine/routine.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

namespace {
constexpr int kHumanOnHay = 14;  // his sorting order on the haystack: in front of the hay and of the cow
}  // namespace

class Level59 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;    // the farmer
  eng::Handle<Character> fInCharacter;      // the fire in the haystack, shown once the torch is in
  eng::Handle<Character> cowCharacter;      // the cow
  eng::Handle<eng::Object> pointHumanUp;    // the top of his leap, both ways
  eng::Handle<eng::Object> pointHumanDown;  // on the haystack, out of the cow's path
  eng::Handle<eng::Object> pointCowMoveInHumanStartJump;  // where the cow stands before she charges
  eng::Handle<eng::Object> pointCowMoveInHuman;           // his place, where the charge reaches him
  eng::Handle<eng::Object> pointCowMoveOutLeft;           // where she runs out on the left
  eng::Handle<eng::Object> pointFUp;                      // where the fire flares up to
  eng::Handle<eng::Object> boxDropObject;                 // the drop box on the haystack
  float speedCow = 0;
  float speedHumanJump = 0;
  float speedFIn = 0;
  float timeDelayCowMoveIn = 0;  // from his return to the cow's next entry
  eng::Vec2 posStartHuman;
  eng::Vec2 posStartCow;
  bool isDropedF = false;

  // The torch in the hay. The death plays out inside the idle routine's next charge; meanwhile he gasps at
  // the blaze (the routine's next leap takes over from the gasp, so it never holds up the charge).
  void DropF() {
    SetInteractive(false);
    Win();
    fInCharacter->SetActive(0);
    humanCharacter->SetActionCharacter("Gasp", eng::Loop::No, Restart::Yes);
    humanCharacter->AddActionCharacter("Idle", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    isDropedF = true;
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Idle", "Jump_Up", "Jump_Down", "Gasp", "Die"});
    kit::Required(fInCharacter, *this, "fInCharacter");
    kit::RequireActs(cowCharacter, *this, "cowCharacter", {"Paw", "Run", "Stand"});
    kit::Required(pointHumanUp, *this, "pointHumanUp");
    kit::Required(pointHumanDown, *this, "pointHumanDown");
    kit::Required(pointCowMoveInHumanStartJump, *this, "pointCowMoveInHumanStartJump");
    kit::Required(pointCowMoveInHuman, *this, "pointCowMoveInHuman");
    kit::Required(pointCowMoveOutLeft, *this, "pointCowMoveOutLeft");
    kit::Required(pointFUp, *this, "pointFUp");
    kit::Required(boxDropObject, *this, "boxDropObject");
  }

  void Start() override {
    LevelScript::Start();
    posStartHuman = humanCharacter->GetObject().LocalPosition().xy();
    posStartCow = cowCharacter->GetObject().LocalPosition().xy();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await eng::Wait(1);
    PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip);
    eng::Object& cow = cowCharacter->GetObject();
    for (;;) {
      cowCharacter->SetActive(0);
      // (she opens the level pawing the ground at the edge of the picture; from here on she gallops)
      cowCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::No);
      cow.SetLocalPosition({posStartCow.x, posStartCow.y, 0});
      co_await MoveLocalTo(cow, *pointCowMoveInHumanStartJump, speedCow);

      // The charge: the bellow, and he leaps as she sets off.
      const eng::Flag cowOut;  // she has run out on the left
      PlaySound(Clips().boKeuTruocKhiChayDenHucAudioClip);
      const eng::Handle<Level59> self(this);
      MoveLocalTo(cow, *pointCowMoveInHuman, speedCow).OnComplete([self, cowOut] {
        if (self) self->Hit(cowOut);
      });
      boxDropObject->SetActive(false);
      co_await JumpUp();

      humanCharacter->SortLayer(kHumanOnHay);
      co_await JumpDown(*pointHumanDown);

      if (isDropedF) {
        // The hay is alight: he is back on his place at once, into her path.
        MoveLocalTo(fInCharacter->GetObject(), *pointFUp, speedFIn);
        co_await JumpUp();
        humanCharacter->SortDefaultLayer();
        JumpDown(posStartHuman);
        co_return;
      }

      co_await cowOut;
      co_await JumpUp();
      humanCharacter->SortDefaultLayer();
      co_await JumpDown(posStartHuman);

      PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip, 1, 0.5f);
      boxDropObject->SetActive(true);
      cowCharacter->SetInActive(0);
      co_await eng::Wait(timeDelayCowMoveIn);
    }
  }

 private:
  eng::Tween JumpUp() {
    humanCharacter->SetActionCharacter("Jump_Up", eng::Loop::No, Restart::Yes);
    return MoveLocalTo(humanCharacter->GetObject(), *pointHumanUp, speedHumanJump);
  }
  eng::Tween JumpDown(const eng::Object& point) { return JumpDown(point.LocalPosition().xy()); }
  eng::Tween JumpDown(eng::Vec2 to) {
    humanCharacter->SetActionCharacter("Jump_Down", eng::Loop::No, Restart::Yes);
    humanCharacter->AddActionCharacter("Idle", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    return MoveLocalTo(humanCharacter->GetObject(), to, speedHumanJump);
  }

  // The charging cow at his place: she runs on out to the left; with the hay alight he is there to be hit,
  // and she pulls up after the blow and stands there snorting instead of galloping on the spot.
  void Hit(const eng::Flag& cowOut) {
    eng::Tween runOn = MoveLocalTo(cowCharacter->GetObject(), *pointCowMoveOutLeft, speedCow);
    if (!isDropedF) {
      runOn.OnComplete(cowOut.Setter());
      return;
    }
    runOn.OnComplete([cow = cowCharacter] {
      if (cow) cow->SetActionCharacter("Stand", eng::Loop::Yes, Restart::Yes);
    });
    // The idle routine is done with him from here: should its last leap still be under way (a slow jump
    // against a fast cow), its landing would cut the death short and the level would never end.
    StopActionGame();
    PlaySound(Clips().boHucTrungNguoiAudioClip);
    StartReaction(HandleTrue());
  }

  eng::Routine HandleTrue() {
    // He dies on his place, wherever the hit caught him.
    MoveLocalTo(humanCharacter->GetObject(), posStartHuman, speedHumanJump);
    humanCharacter->SortDefaultLayer();
    co_await humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level59>("Level59", [](auto& t) {
  t.Field("humanCharacter", &Level59::humanCharacter);
  t.Field("fInCharacter", &Level59::fInCharacter);
  t.Field("cowCharacter", &Level59::cowCharacter);
  t.Field("pointHumanUp", &Level59::pointHumanUp);
  t.Field("pointHumanDown", &Level59::pointHumanDown);
  t.Field("pointCowMoveInHumanStartJump", &Level59::pointCowMoveInHumanStartJump);
  t.Field("pointCowMoveInHuman", &Level59::pointCowMoveInHuman);
  t.Field("pointCowMoveOutLeft", &Level59::pointCowMoveOutLeft);
  t.Field("pointFUp", &Level59::pointFUp);
  t.Field("boxDropObject", &Level59::boxDropObject);
  t.Field("speedCow", &Level59::speedCow);
  t.Field("speedHumanJump", &Level59::speedHumanJump);
  t.Field("speedFIn", &Level59::speedFIn);
  t.Field("timeDelayCowMoveIn", &Level59::timeDelayCowMoveIn);
  t.Operation("DropF", &Level59::DropF);
});
}  // namespace
