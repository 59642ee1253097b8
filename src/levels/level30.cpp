// Level 30: a rider steals a ride on the roof of a goods wagon, lounging back against his backpack with his
// water bottle, while the electric poles beside the line sweep their long arms by just over his head. Every
// so often he reaches for the bottle and drinks; drag it away and it goes back where it stood. Prick him
// with the drawing pin and he shoots up to his feet, into the path of the next arm.
#include "core/level_script.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/scene/object.hpp"
#include "engine/touch/collider.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kVolumeEngine = 0.3f;
constexpr float kDelayDrinkFar = 1.7f;   // into "Drink", the first gulp
constexpr float kDelayDrinkNear = 1.3f;  // into "Drink_Loop", the first gulp
constexpr int kOrderSortWin = 21;
}  // namespace

class Level30 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;             // the rider
  eng::Handle<ObjectDrag> chaiNuocDrag;                 // the water bottle (chai nuoc)
  eng::Handle<eng::Object> pointPlaceChaiNuocGanNguoi;  // where he puts the bottle down near him (gan nguoi)
  eng::Handle<eng::Collider> colliderDrag;              // the bottle's collider, off while he drinks
  eng::Handle<eng::Object> cotDienObject;               // the electric pole (cot dien)
  eng::Handle<eng::Object> pointCotDienMoveOutLeft;     // the pole's exit on the left
  eng::Handle<BGScrollMovement> bGScrollMovement;       // the land going by; the pole keeps its pace
  eng::Handle<eng::RendererComponent> meshRendererSortWin;  // brought to the front for the win
  float timeDrinkNext = 0;                                  // pause before each drink
  float timeWaitGetChaiNuocOXa = 0;     // from the start of a far drink (o xa) to the bottle taken
  float timeWaitGetChaiNuocOGan = 0;    // the same for a near drink (o gan)
  float timeWaitPlaceChaiNuocOXa = 0;   // from the take to the bottle put down, far drink
  float timeWaitPlaceChaiNuocOGan = 0;  // the same, near drink
  float timeWaitShowCotDien = 0;        // the win: from his standing up to the pole's pass
  float timeWaitShowNextCotDien = 0;    // the pole cycle's pause before it waits for the next drink

  eng::RoutineHandle actionCotDienGameCoroutine;  // the pole cycle
  bool isDragging = false;
  bool isPlaceXa = false;  // the bottle stands at its far place; true at start
  bool isDrinking = false;
  eng::Vec2 posStartChaiNuoc;            // the bottle's far place
  eng::Vec2 posCotDien;                  // the pole's start
  AudioPlayerRef xeDiChuyenAudioPlayer;  // the train running (xe di chuyen), looping

  void DragStartChaiNuoc() {
    isDragging = true;
    chaiNuocDrag->StartDrag();
  }

  // Let go anywhere, the bottle is back at its far place at once, and the next drink is a far one.
  void DragEndChaiNuoc() {
    isPlaceXa = true;
    chaiNuocDrag->EndDragInstantWithPosStart(posStartChaiNuoc);
    isDragging = false;
  }

  // The drawing pin dropped on him.
  void CaseTrue() {
    Win();
    StopActionGame();
    actionCotDienGameCoroutine.Stop();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "Drink", "Drink_Loop", "StandUp", "Die_Loop"});
    kit::Required(chaiNuocDrag, *this, "chaiNuocDrag");
    kit::Required(pointPlaceChaiNuocGanNguoi, *this, "pointPlaceChaiNuocGanNguoi");
    kit::Required(colliderDrag, *this, "colliderDrag");
    kit::Required(cotDienObject, *this, "cotDienObject");
    kit::Required(pointCotDienMoveOutLeft, *this, "pointCotDienMoveOutLeft");
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");
    kit::Required(meshRendererSortWin, *this, "meshRendererSortWin");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
  }

  void Start() override {
    LevelScript::Start();
    isPlaceXa = true;
    posStartChaiNuoc = chaiNuocDrag->GetObject().LocalPosition().xy();
    posCotDien = cotDienObject->LocalPosition().xy();
  }

  void OnEnable() override {
    LevelScript::OnEnable();
    if (!isWined) actionCotDienGameCoroutine = StartRoutine(ActionCotDienGame());
  }

  // The drink cycle. It starts a frame after activation, even while the monster is still flying the player
  // in: he drinks whatever happens.
  eng::Routine ActionGame() override {
    co_await eng::NextFrame();
    if (!GetObject().ActiveInHierarchy()) co_return;
    co_await eng::Wait(timeDrinkNext);
    for (;;) {
      co_await eng::WaitUntil([this] { return !isDragging; });

      const bool far = isPlaceXa;
      colliderDrag->SetEnabled(false);
      isDrinking = true;
      PlaySound(Clips().uongNuocAudioClip, 1, far ? kDelayDrinkFar : kDelayDrinkNear);
      const eng::Flag drunk = Completion(
          gameplayCharacter->SetActionCharacter(far ? "Drink" : "Drink_Loop", eng::Loop::No, Restart::Yes));
      eng::Object& bottle = chaiNuocDrag->GetObject();
      co_await eng::Wait(far ? timeWaitGetChaiNuocOXa : timeWaitGetChaiNuocOGan);
      bottle.SetActive(false);
      co_await eng::Wait(far ? timeWaitPlaceChaiNuocOXa : timeWaitPlaceChaiNuocOGan);
      if (far) bottle.SetLocalPosition(pointPlaceChaiNuocGanNguoi->LocalPosition());
      bottle.SetActive(true);
      co_await drunk;

      isPlaceXa = false;
      colliderDrag->SetEnabled(true);
      isDrinking = false;
      gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeDrinkNext);
    }
  }

 private:
  // The pole cycle: one pass for the first drink after each pause.
  eng::Routine ActionCotDienGame() {
    if (!co_await Prologue()) co_return;
    PlayOrResume(xeDiChuyenAudioPlayer, Clips().xeDiChuyenAudioClip, kVolumeEngine);
    for (;;) {
      co_await eng::Wait(timeWaitShowNextCotDien);
      co_await eng::WaitUntil([this] { return isDrinking; });
      PassPole();
      co_await eng::WaitUntil([this] { return !isDrinking; });
    }
  }

  // The pole from its start off to the left edge at the land's own speed, so that it stands still on the
  // ground as the train goes by it. A pass still under way (the win can come in the middle of one) gives way
  // to the new one rather than fight it for the pole.
  eng::Tween PassPole() {
    eng::Object& pole = *cotDienObject;
    Tweens().Kill(pole);
    pole.SetLocalPosition({posCotDien, 0});
    return Tweens()
        .MoveLocalX(pole, pointCotDienMoveOutLeft->LocalPosition().x, bGScrollMovement->speedMovement)
        .SpeedBased()
        .Ease(eng::Ease::Linear);
  }

  // The win. He stands up into the path of the pole, and the cut comes when its arm reaches him: not at the
  // end of his standing up, which keeps no time with a pole that keeps the land's pace.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    meshRendererSortWin->orderInLayer = kOrderSortWin;
    gameplayCharacter->SetActionCharacter("StandUp", eng::Loop::No, Restart::Yes);
    co_await eng::Wait(timeWaitShowCotDien);

    PassPole();
    const float startSide = PoleFromRider();
    co_await eng::WaitUntil([this, startSide] { return PoleFromRider() * startSide <= 0; });

    PlaySound(Clips().catLamDoiAudioClip);
    bloodHumanDieArray.at(0).SetActive();
    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    StopLoop(xeDiChuyenAudioPlayer);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  // How far the pole stands to the right of the rider (negative: to his left).
  float PoleFromRider() const {
    return cotDienObject->Position().x - gameplayCharacter->GetObject().Position().x;
  }
};

namespace {
const bool registered = RegisterLevel<Level30>("Level30", [](auto& t) {
  t.Field("gameplayCharacter", &Level30::gameplayCharacter);
  t.Field("chaiNuocDrag", &Level30::chaiNuocDrag);
  t.Field("pointPlaceChaiNuocGanNguoi", &Level30::pointPlaceChaiNuocGanNguoi);
  t.Field("colliderDrag", &Level30::colliderDrag);
  t.Field("cotDienObject", &Level30::cotDienObject);
  t.Field("pointCotDienMoveOutLeft", &Level30::pointCotDienMoveOutLeft);
  t.Field("bGScrollMovement", &Level30::bGScrollMovement);
  t.Field("meshRendererSortWin", &Level30::meshRendererSortWin);
  t.Field("timeDrinkNext", &Level30::timeDrinkNext);
  t.Field("timeWaitGetChaiNuocOXa", &Level30::timeWaitGetChaiNuocOXa);
  t.Field("timeWaitGetChaiNuocOGan", &Level30::timeWaitGetChaiNuocOGan);
  t.Field("timeWaitPlaceChaiNuocOXa", &Level30::timeWaitPlaceChaiNuocOXa);
  t.Field("timeWaitPlaceChaiNuocOGan", &Level30::timeWaitPlaceChaiNuocOGan);
  t.Field("timeWaitShowCotDien", &Level30::timeWaitShowCotDien);
  t.Field("timeWaitShowNextCotDien", &Level30::timeWaitShowNextCotDien);
  t.Operation("DragStartChaiNuoc", &Level30::DragStartChaiNuoc);
  t.Operation("DragEndChaiNuoc", &Level30::DragEndChaiNuoc);
  t.Operation("CaseTrue", &Level30::CaseTrue);
});
}  // namespace
