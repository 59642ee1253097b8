// Level 49: a farmer strolls whistling through his radish field while it slides past him for ever. At every
// radish he stops and pulls it up, walks on a little, turns back and sets a mole trap in the hole it left,
// then walks on. Beside each radish a mole peeps out of its hill; dropped on a radish, it dives under it and
// hangs on to it from below. The farmer tugs, the mole lets go, and he flies backwards: before he has set any
// trap he only lands on his seat, but once one lies behind him he lands in it and it snaps shut on him.
//
// Each radish slot (Level49CuCaiItem) carries its radish, the trap of its hole, its mole and the drops; the
// level moves the slots and plays the farmer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/level_script.hpp"
#include "engine/assets/loader.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/touch_input.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/hint_controll.hpp"
#include "kit/object_drag.hpp"
#include "kit/turn_slot_skeleton_animation.hpp"

namespace {
// All the radishes share one tween id, so that one pause stops the whole field and one resume moves it on.
constexpr const char* kTweenMovement = "CuCaiMovement";
// The farmer's slot of the spare trap he carries strapped in his basket.
constexpr const char* kSlotSpareTrap = "spare-trap";

// A layout fault of the template: the file, and what is wrong.
[[noreturn]] void LayoutFault(const eng::Component& owner, const std::string& what) {
  std::string file;
  for (const eng::Object* o = &owner.GetObject(); o && file.empty(); o = o->Parent())
    if (auto source = eng::SourceTemplateOf(*o)) file = source->File().string();
  throw eng::ContentError(file, 0, "cuCaiItems", "'" + owner.GetObject().Path() + "': " + what);
}

float Distance2D(const eng::Object& a, const eng::Object& b) {
  const eng::Vec2 d = a.LocalPosition().xy() - b.LocalPosition().xy();
  return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

// One radish (cu cai) of the field with what belongs to its place: the radish itself, the trap (bay) the
// farmer sets in its hole, the mole beside it, and the props dropped on it.
class Level49CuCaiItem : public eng::Component {
 public:
  eng::Handle<Character> cuCaiCharacter;  // the radish
  eng::Handle<Character> bayCharacter;    // the trap in its hole, hidden until he sets it
  eng::Handle<eng::Collider> collider2D;  // the drop target's collider, found at creation
  eng::Handle<eng::Object> objectDrop;    // where a prop dropped on an already taken radish is left
  eng::Handle<ObjectDrag> objectDrag;     // the mole of this place, put back when the radish starts over
  bool isDroped = false;                  // a mole has gone under it (the radish is marked)
  bool isPlucked = false;                 // the farmer has pulled it
  std::vector<eng::Handle<ObjectDrag>> objectDragsDroped;  // props left at the anchor since the last reset

  // A prop dropped on this radish: the first one goes under it, later ones (or any once it is pulled) are
  // only left lying at the anchor and ride along.
  void DropCharacter(eng::Object& dropped, int /*finger*/) {
    if (auto& hint = Morvane::Dev::Manager().hintControll) hint->StopHint();
    ObjectDrag* drag = dropped.Get<ObjectDrag>();
    if (!isDroped && !isPlucked) {
      isDroped = true;
      const eng::Handle<eng::TrackEntry> dive =
          cuCaiCharacter->SetActionCharacter("AnCuCai", eng::Loop::No, Restart::Yes);
      if (dive)
        dive->OnEvent([](const eng::AnimationEvent&) {
          if (AudioManager* audio = AudioManager::Instance())
            audio->PlayOneShot(audio->Clips().caNhoCanLienTucAudioClip);
        });
      cuCaiCharacter->AddActionCharacter("Idle2", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
      dropped.SetActive(false);
      return;
    }
    dropped.SetActive(true);
    dropped.SetParent(objectDrop.get(), eng::Object::Keep::LocalPosition);
    dropped.SetLocalPosition({0, 0, 0});
    if (drag) {
      drag->TurnStateAC(false);
      drag->SortLayerDefault();
      objectDragsDroped.emplace_back(*drag);
    }
  }

  // Waits until the farmer is within `distanceNear` of the radish (both as points of one parent's space).
  eng::Routine WaitNearHuman(float distanceNear, eng::Handle<eng::Object> humanObject,
                             std::function<void()> callbackNear) {
    const eng::Handle<Level49CuCaiItem> self(this);
    co_await eng::WaitUntil(
        [=] { return !self || !humanObject || Distance2D(self->GetObject(), *humanObject) <= distanceNear; });
    if (self && humanObject && callbackNear) callbackNear();
  }
  // Waits until the farmer is at least `distanceFar` away from it.
  eng::Routine WaitFarHuman(float distanceFar, eng::Handle<eng::Object> humanObject,
                            std::function<void()> callbackNear) {
    const eng::Handle<Level49CuCaiItem> self(this);
    co_await eng::WaitUntil(
        [=] { return !self || !humanObject || Distance2D(self->GetObject(), *humanObject) >= distanceFar; });
    if (self && humanObject && callbackNear) callbackNear();
  }

  // The radish has scrolled out and starts over: fresh radish, no trap, its mole back in its hill.
  void ResetDefault() {
    HideTrap();
    cuCaiCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    for (const auto& left : objectDragsDroped)
      // A prop that has gone home meanwhile (its own radish started over first) is no longer ours to hide:
      // hidden there, it would be lost for good.
      if (left && left->GetObject().Parent() == objectDrop.get()) left->SetInActive();
    objectDragsDroped.clear();
    // The mole is away from its hill (its collider off) when it went under a radish or lies at one, but also
    // while the player is dragging it: that one stays in the hand.
    ObjectDrag& mole = *objectDrag;
    const auto* pick = mole.GetObject().Get<eng::Pickable>();
    const bool away = mole.collider2D && !mole.collider2D->Enabled();
    if (away && !(pick && pick->Held())) {
      mole.SetActive();
      mole.CanMoveBack();
      mole.EndDragInstant();
    }
    isDroped = false;
    isPlucked = false;
    mole.TurnStateAC(true);
  }

  // The trap he sets: it comes out with its jaws nearly shut, he prises them open, and it lies cocked. Shown
  // at once rather than on the next tick, so that its first showing does not start it over in "Idle".
  void ShowTrap() {
    bayCharacter->GetRefs();
    bayCharacter->GetObject().SetActive(true);
    bayCharacter->SetActionCharacter("Set", eng::Loop::No, Restart::Yes);
    bayCharacter->AddActionCharacter("Idle", eng::Loop::Yes, 0, Restart::Yes, 0.1f);
  }
  void HideTrap() { bayCharacter->SetInActive(0); }
  // The trap snaps shut.
  void SapBay() {
    bayCharacter->SetActionCharacter("Sap", eng::Loop::No, Restart::Yes);
    bayCharacter->AddActionCharacter("Idle_Sap", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  }
  // The radish comes out of the ground.
  void EventKeoCuCai() { cuCaiCharacter->SetActionCharacter("CuCaiBiNho", eng::Loop::No, Restart::Yes); }
  void SetEnableCollider(bool on) {
    if (collider2D) collider2D->SetEnabled(on);
  }

 protected:
  void Awake() override {
    collider2D = GetObject().GetInChildren<eng::Collider>(true);
    kit::RequireActs(cuCaiCharacter, *this, "cuCaiCharacter", {"Idle", "AnCuCai", "Idle2", "CuCaiBiNho"});
    kit::RequireActs(bayCharacter, *this, "bayCharacter", {"Set", "Idle", "Sap", "Idle_Sap"});
    kit::Required(collider2D, *this, "collider");
    kit::Required(objectDrop, *this, "objectDrop");
    kit::Required(objectDrag, *this, "objectDrag");
  }
};

class Level49 : public LevelScript {
 public:
  std::vector<eng::Handle<Level49CuCaiItem>> cuCaiItems;  // the radishes (cu cai), in the field's order
  eng::Handle<Character> humanCharacter;                  // the farmer
  eng::Handle<BGScrollMovement> bGScrollMovement;         // the field; the radishes move at its speed
  eng::Handle<eng::Object> pointReplayScrollCuCai;        // where a radish's run ends, off to the left
  eng::Handle<eng::Object> pointStartScrollCuCai;         // where it starts its next run, off to the right
  float distanceNeared = 0;                               // a radish this close is within his reach
  float distanceFared = 0;                                // a pulled radish this far behind him gets its trap
  eng::Handle<eng::Object> fxBlood;                       // the spray when the trap snaps
  eng::Handle<eng::Object> characterCHint;                // the hint figure, hidden as the walk starts

  eng::Handle<Level49CuCaiItem> cuCaiItemOld;  // the radish of his last trap; empty until the first
  AudioPlayerRef huytSaoAudioPlayer;           // his whistling (huyt sao), looping

  void CuCaiObjectScrollStart() {
    for (const auto& item : cuCaiItems) CreatMovementCuCaiObject(*item);
  }

  // One run of a radish from where it is to the end of the field, and the wait for the farmer to reach it.
  void CreatMovementCuCaiObject(Level49CuCaiItem& cuCaiItem) {
    const eng::Handle<Level49CuCaiItem> item(cuCaiItem);
    eng::Object& o = cuCaiItem.GetObject();
    Tweens().Kill(o);
    Tweens()
        .MoveLocal(o, {pointReplayScrollCuCai->LocalPosition().xy(), o.LocalPosition().z},
                   bGScrollMovement->speedMovement)
        .SpeedBased()
        .Ease(eng::Ease::Linear)
        .Id(kTweenMovement)
        .OnComplete([this, item] {
          if (!item) return;
          eng::Object& r = item->GetObject();
          r.SetLocalPosition({pointStartScrollCuCai->LocalPosition().xy(), r.LocalPosition().z});
          item->ResetDefault();
          CreatMovementCuCaiObject(*item);
        });
    StartRoutine(cuCaiItem.WaitNearHuman(distanceNeared,
                                         eng::Handle<eng::Object>(humanCharacter->GetObject()), [this, item] {
                                           if (item) NearReaction(*item);
                                         }));
  }

  // Movement on / off: the radishes and the field together.
  void StateMovementCuCai(bool hasMove) {
    if (hasMove) {
      Tweens().Play(kTweenMovement);
      bGScrollMovement->ResumeMovement();
    } else {
      Tweens().Pause(kTweenMovement);
      bGScrollMovement->PauseMovement();
    }
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Move", "NhoCuCai", "NhoCuCai_DungDay", "DatBay", "NhoCuCai_Die"});
    kit::Required(bGScrollMovement, *this, "bGScrollMovement");
    SlotOrThrow(*humanCharacter->GetObject().Get<eng::SkeletonAnimation>(), kSlotSpareTrap,
                "the trap in his basket");
    kit::Required(pointReplayScrollCuCai, *this, "pointReplayScrollCuCai");
    kit::Required(pointStartScrollCuCai, *this, "pointStartScrollCuCai");
    kit::Required(fxBlood, *this, "fxBlood");
    kit::Required(characterCHint, *this, "characterCHint");
    if (cuCaiItems.empty()) kit::MissingPart(*this, "cuCaiItems entry");
    for (const auto& item : cuCaiItems) kit::Required(item, *this, "cuCaiItems entry");
    CheckSpacing();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(huytSaoAudioPlayer);
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    characterCHint->SetActive(false);
    CuCaiObjectScrollStart();
    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip, kVolumeWhistle);
    StartRoutine(AimHint());
    StartRoutine(SproutInView());
  }

 private:
  static constexpr float kVolumeWhistle = 0.6f;
  static constexpr float kHalfViewWidth = 5.4f;  // of the camera's view of the scene
  static constexpr float kMoleHalfWidth = 0.6f;  // so that a mole in view is seen whole
  static constexpr float kSpaceToSpare = 0.25f;  // between radishes, more than a frame's scroll
  static constexpr float kTimeAimHint = 0.25f;   // between two looks at what the hint should show
  static constexpr float kRadishHalfWidth = 0.75f;  // in world units, leaves and all
  static constexpr float kTimeSprout = 0.35f;       // for a radish to pop up out of its hole

  // The field is one endless row: the radishes evenly spaced, and a radish that starts over lands one space
  // behind the last, so the spacing never changes. Spaced wider than his reach and his walk to the trap
  // together (with room to spare), he is done with one radish, pulled and trapped, before the next comes
  // within reach. Closer, the next would reach him while he still walks away from the last; where the two
  // waits ended in one frame, both reactions would start on him at once, and the animation one of them
  // waits for (his death, say) would be cut short and never end. And the trap he left at the radish before
  // must still be in the field when the next comes within reach, so that the one that catches him is always
  // one the player can see.
  void CheckSpacing() {
    std::vector<float> xs;
    for (const auto& item : cuCaiItems) xs.push_back(item->GetObject().LocalPosition().x);
    std::sort(xs.begin(), xs.end());
    const float run = pointStartScrollCuCai->LocalPosition().x - pointReplayScrollCuCai->LocalPosition().x;
    const float space = run / float(xs.size());
    constexpr float kSlack = 0.05f;
    for (size_t i = 1; i < xs.size(); ++i)
      if (std::abs(xs[i] - xs[i - 1] - space) > kSlack)
        LayoutFault(*this, "the radishes stand " + std::to_string(space) +
                               " apart (the run from start to end over their number) and two are not");
    if (space <= distanceNeared + distanceFared + kSpaceToSpare)
      LayoutFault(*this, "radishes closer than distanceNeared + distanceFared would reach him together");
    const float human = humanCharacter->GetObject().LocalPosition().x;
    if (human + distanceNeared - space <= pointReplayScrollCuCai->LocalPosition().x)
      LayoutFault(*this, "the last trap would have scrolled out before the next radish reaches him");
  }

  // Walk on: whistling, walking, the field moving.
  void WalkOn() {
    PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip, kVolumeWhistle);
    humanCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
    StateMovementCuCai(true);
  }
  void StopWhistling() { StopLoop(huytSaoAudioPlayer); }

  void NearReaction(Level49CuCaiItem& item) {
    StateMovementCuCai(false);
    if (!item.isDroped)
      StartReaction(ActionHumanNhoCuCai(item, false));
    else if (cuCaiItemOld)
      StartReaction(ActionTrue(item));
    else
      StartReaction(ActionHumanNhoCuCai(item, true));
  }

  // The pull (or, with a mole under the radish before any trap lies behind him, the fall), the walk away
  // from the hole and the trap set in it.
  eng::Routine ActionHumanNhoCuCai(Level49CuCaiItem& cuCaiItem, bool isFall) {
    const eng::Handle<Level49CuCaiItem> item(cuCaiItem);
    if (isFall) StateMovementCuCai(false);
    StopWhistling();
    item->isPlucked = true;
    const eng::Handle<eng::TrackEntry> pull = humanCharacter->SetActionCharacter(
        isFall ? "NhoCuCai_DungDay" : "NhoCuCai", eng::Loop::No, Restart::Yes);
    if (pull)
      pull->OnEvent([item, isFall](const eng::AnimationEvent& e) {
        if (isFall && e.name != "TurnOff_CuCai") return;
        PlaySound(Clips().nhoCuCaiAudioClip);
        if (item) item->EventKeoCuCai();
      });
    co_await Completion(pull);
    if (!item) co_return;

    WalkOn();
    eng::Flag behind;
    StartRoutine(item->WaitFarHuman(distanceFared, eng::Handle<eng::Object>(humanCharacter->GetObject()),
                                    behind.Setter()));
    co_await behind;
    if (!item) co_return;

    StopWhistling();
    StateMovementCuCai(false);
    humanCharacter->SetDirectLeft();
    // He reaches back into his basket for the next trap: it shows as it comes up out of the basket.
    ShowSpareTrap(true);
    const eng::Handle<eng::TrackEntry> set =
        humanCharacter->SetActionCharacter("DatBay", eng::Loop::No, Restart::Yes);
    if (set)
      set->OnEvent([item](const eng::AnimationEvent&) {
        if (item) item->ShowTrap();
      });
    co_await Completion(set);
    if (!item) co_return;

    humanCharacter->SetDirectRight();
    cuCaiItemOld = item;
    // The trap he carried now lies in the hole: none shows at his basket while he walks on.
    ShowSpareTrap(false);
    WalkOn();
  }

  // The trap strapped in his basket, shown or hidden by its colour, which none of his animations key: the
  // walk's setup pose would otherwise hang it back on at once.
  void ShowSpareTrap(bool shown) {
    eng::Slot& slot = SlotOrThrow(humanCharacter->Skeleton(), kSlotSpareTrap, "the trap in his basket");
    slot.SetAlpha(shown ? 1.f : 0.f);
  }

  // He tugs at a radish with a mole hanging on under it, flies backwards into his last trap, and it snaps.
  eng::Routine ActionTrue(Level49CuCaiItem& cuCaiItem) {
    const eng::Handle<Level49CuCaiItem> item(cuCaiItem);
    StopWhistling();
    Win();
    const eng::Handle<eng::TrackEntry> die =
        humanCharacter->SetActionCharacter("NhoCuCai_Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([this, item](const eng::AnimationEvent& e) {
        if (e.name == "TurnOff_CuCai") {
          PlaySound(Clips().nhoCuCaiAudioClip);
        } else if (e.name == "BiSapBay") {
          if (cuCaiItemOld) cuCaiItemOld->SapBay();
          fxBlood->SetActive(true);
          bloodHumanDieArray.at(0).SetActive();
          PlaySound(Clips().bayGapVaoAudioClip);
          PlaySound(Clips().laHetKhiChetAudioClip);
        }
        if (item) item->EventKeoCuCai();
      });
    co_await Completion(die);
    SetInteractive(false);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  // A radish coming in at the right edge of the screen would show cut in half by it while it slides in:
  // it keeps down in its hole until the whole of it is in view, then pops up out of the soil. Only the
  // radish's own picture is squashed; its slot, drop target and mole come in as they are.
  eng::Routine SproutInView() {
    std::vector<eng::Vec3> grown;
    for (const auto& item : cuCaiItems) grown.push_back(item->cuCaiCharacter->GetObject().LocalScale());
    std::vector<bool> up(cuCaiItems.size(), true);
    while (true) {
      const eng::Camera* camera = eng::Camera::Main(GetWorld());
      const eng::TouchInput* touch = GetWorld().Find<eng::TouchInput>();
      if (camera && touch && touch->Viewport().x > 0 && touch->Viewport().y > 0) {
        const eng::Rect view = camera->WorldView(touch->Viewport());
        const float right = view.x + view.w;
        for (size_t i = 0; i < cuCaiItems.size(); ++i) {
          eng::Object& radish = cuCaiItems[i]->cuCaiCharacter->GetObject();
          const bool inView = radish.Position().x + kRadishHalfWidth <= right;
          if (!inView && up[i]) {
            Tweens().Kill(radish);
            radish.SetLocalScale({grown[i].x, 0, grown[i].z});
            up[i] = false;
          } else if (inView && !up[i]) {
            Tweens().Scale(radish, grown[i], kTimeSprout).Ease(eng::Ease::OutBack);
            up[i] = true;
          }
        }
      }
      co_await eng::NextFrame();
    }
  }

  // The hint drags a mole onto the radish that will catch him: the next one he reaches once a trap lies
  // behind him, so before his first trap the one after the next; the mole is the one nearest to it that
  // sits in its hill in view. With a mole under that radish already, the hint only points at it: now watch.
  struct HintChoice {
    Level49CuCaiItem* radish = nullptr;
    ObjectDrag* mole = nullptr;
    bool operator==(const HintChoice&) const = default;
  };
  HintChoice ChooseHint() const {
    const float human = humanCharacter->GetObject().LocalPosition().x;
    std::vector<Level49CuCaiItem*> ahead;
    for (const auto& item : cuCaiItems)
      if (!item->isPlucked && item->GetObject().LocalPosition().x > human) ahead.push_back(item.get());
    std::sort(ahead.begin(), ahead.end(), [](auto* a, auto* b) {
      return a->GetObject().LocalPosition().x < b->GetObject().LocalPosition().x;
    });
    const size_t pick = cuCaiItemOld ? 0 : 1;
    if (ahead.size() <= pick) return {};
    Level49CuCaiItem* target = ahead[pick];
    return {target, target->isDroped ? nullptr : MoleAtHomeNear(target->GetObject().LocalPosition().x)};
  }

  // Half the width in view in the level's own units: the template may draw the whole field larger.
  float HalfWidthInView() const { return kHalfViewWidth / GetObject().LocalScale().x - kMoleHalfWidth; }

  // The mole nearest to x that sits in its own hill, in view.
  ObjectDrag* MoleAtHomeNear(float x) const {
    ObjectDrag* best = nullptr;
    float bestDistance = 0;
    for (const auto& item : cuCaiItems) {
      ObjectDrag* mole = item->objectDrag.get();
      eng::Object& o = mole->GetObject();
      const bool home = o.ActiveSelf() && o.Parent() == &item->GetObject() && mole->collider2D &&
                        mole->collider2D->Enabled();
      const float at = item->GetObject().LocalPosition().x + o.LocalPosition().x;
      if (!home || std::abs(at) > HalfWidthInView()) continue;
      if (!best || std::abs(at - x) < bestDistance) {
        best = mole;
        bestDistance = std::abs(at - x);
      }
    }
    return best;
  }

  // Keeps the hint on what is left to do as the field goes by and the player drops moles: each new choice
  // goes to the hint step, shown again at once when the player has asked for it.
  eng::Routine AimHint() {
    HintChoice shown;
    while (!isWined) {
      const HintChoice choice = ChooseHint();
      if (choice.radish && !(choice == shown) && !hintsRefsArray.empty()) {
        HintsRefs& step = hintsRefsArray[0];
        step.pointTarget = choice.radish->cuCaiCharacter->GetObject();
        step.resultSpriteRenderer = {};
        if (choice.mole)
          step.resultSpriteRenderer = choice.mole->GetObject().GetInChildren<eng::SpriteRenderer>(true);
        SetStateHint(0, false);
        shown = choice;
      }
      co_await eng::Wait(kTimeAimHint);
    }
  }
};

namespace {
const bool registeredItem = eng::RegisterComponent<Level49CuCaiItem>("Level49CuCaiItem", [](auto& t) {
  t.Field("cuCaiCharacter", &Level49CuCaiItem::cuCaiCharacter);
  t.Field("bayCharacter", &Level49CuCaiItem::bayCharacter);
  t.Field("objectDrop", &Level49CuCaiItem::objectDrop);
  t.Field("objectDrag", &Level49CuCaiItem::objectDrag);
  t.Operation("DropCharacter", &Level49CuCaiItem::DropCharacter);
  t.Operation("ResetDefault", &Level49CuCaiItem::ResetDefault);
  t.Operation("ShowTrap", &Level49CuCaiItem::ShowTrap);
  t.Operation("HideTrap", &Level49CuCaiItem::HideTrap);
  t.Operation("SapBay", &Level49CuCaiItem::SapBay);
  t.Operation("EventKeoCuCai", &Level49CuCaiItem::EventKeoCuCai);
  t.Operation("SetEnableCollider", &Level49CuCaiItem::SetEnableCollider);
});

const bool registered = RegisterLevel<Level49>("Level49", [](auto& t) {
  t.Field("cuCaiItems", &Level49::cuCaiItems);
  t.Field("humanCharacter", &Level49::humanCharacter);
  t.Field("bGScrollMovement", &Level49::bGScrollMovement);
  t.Field("pointReplayScrollCuCai", &Level49::pointReplayScrollCuCai);
  t.Field("pointStartScrollCuCai", &Level49::pointStartScrollCuCai);
  t.Field("distanceNeared", &Level49::distanceNeared);
  t.Field("distanceFared", &Level49::distanceFared);
  t.Field("fxBlood", &Level49::fxBlood);
  t.Field("characterCHint", &Level49::characterCHint);
  t.Operation("CuCaiObjectScrollStart", &Level49::CuCaiObjectScrollStart);
  t.Operation("StateMovementCuCai", &Level49::StateMovementCuCai);
});
}  // namespace
