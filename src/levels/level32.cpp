// Level 32: on a scorching day a girl in her swimsuit runs across the lawn and flops, worn out, into the
// empty paddling pool, too tired to move. Hand her the pet rabbit and she hugs it up by its ears until it
// kicks free and hops back home. Drag the little rain cloud over her and it pours: the pool fills up over
// her head, and she is far too exhausted to climb out.
#include "core/game_manager.hpp"
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level32 : public LevelScript {
 public:
  eng::Handle<Character> girlCharacter;
  eng::Handle<ObjectDrag> thoDrag;           // the rabbit (tho)
  eng::Handle<eng::Object> cloudObject;      // the rain cloud over her, once it has been brought
  eng::Handle<eng::ParticleSystem> fxSmoke;  // the puff as she flops into the pool
  AudioPlayerRef tiengBuocChan;              // her footsteps (buoc chan) on the grass as she runs in
  eng::RoutineHandle caseFailHandle;         // the last fail reaction started

  void CaseFail() {
    Lose();
    hasCaseFail = true;
    caseFailHandle = StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleCaseTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without one of its acts, is a fault when the level is
  // built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(thoDrag, *this, "thoDrag");
    kit::Required(cloudObject, *this, "cloudObject");
    kit::Required(fxSmoke, *this, "fxSmoke");
    kit::RequireActs(girlCharacter, *this, "girlCharacter",
                     {"Run", "Idle", "KeoConTho", "Water", "Die_Loop"});
  }

  // The intro run: nothing can be touched until she lies in the pool. While the monster's sequence still
  // runs (the level arrived through the transition) she stands frozen at the start of her run.
  eng::Routine ActionGame() override {
    HoldTouch(true);
    co_await eng::Wait(0.05f);
    if (!GetObject().ActiveInHierarchy()) co_return;
    girlCharacter->SetTimeScale(0);
    if (MonsterIsNexting()) co_await eng::WaitWhile([] { return MonsterIsNexting(); });

    girlCharacter->SetTimeScale(1);
    HoldTouch(true);  // the end of the monster's sequence switched the touch root on again
    SetInteractive(false);
    PlayOrResume(tiengBuocChan, Clips().chanChayTrenCoAudioClip);
    const auto run = girlCharacter->SetActionCharacter("Run", eng::Loop::No, Restart::Yes);
    const eng::Handle<Level32> self(*this);
    if (run)
      run->OnEvent([self](const eng::AnimationEvent&) {
        if (!self) return;
        StopLoop(self->tiengBuocChan);
        self->fxSmoke->Play();
        PlaySound(Clips().nhanVatNuHetLucRoiXuongAudioClip);  // she drops, exhausted
      });
    co_await Completion(run);

    girlCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
    HoldTouch(false);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    if (tiengBuocChan) tiengBuocChan.Stop();
    // Left mid-intro, the level gives the touch root back: nothing else of the level would.
    if (isHoldingTouch) HoldTouch(false);
  }

 private:
  bool hasCaseFail = false;     // a fail reaction was started at some time (its handle reads empty once done)
  bool isHoldingTouch = false;  // the intro has switched the touch root off

  void HoldTouch(bool hold) {
    isHoldingTouch = hold;
    // As the game shuts down the manager may be gone before the level: nothing is left to give back then.
    auto* gm = Morvane::Dev::GameManager::Instance();
    if (auto* root = gm ? gm->touchInputObject.get() : nullptr) root->SetActive(!hold);
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto pull = girlCharacter->SetActionCharacter("KeoConTho", eng::Loop::No, Restart::Yes);
    const eng::Handle<Level32> self(*this);
    if (pull)
      pull->OnEvent([self](const eng::AnimationEvent& e) {
        if (self && e.name == "TurnOn_Tho")
          PutBack(*self->thoDrag);  // it kicks free and is back in its place
      });
    co_await Completion(pull);

    girlCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    if (hasCaseFail) {
      caseFailHandle.Stop();
      PutBack(*thoDrag);
      girlCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    }
    SetInteractive(false);
    cloudObject->SetActive(true);
    co_await eng::Wait(0.5f);

    PlaySound(Clips().tiengMuaAudioClip);  // the rain
    const auto water = girlCharacter->SetActionCharacter("Water", eng::Loop::No, Restart::Yes);
    if (water)
      water->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tiengChetDuoiSacNuocAudioClip); });
    co_await Completion(water);

    girlCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level32>("Level32", [](auto& t) {
  t.Field("girlCharacter", &Level32::girlCharacter);
  t.Field("thoDrag", &Level32::thoDrag);
  t.Field("cloudObject", &Level32::cloudObject);
  t.Field("fxSmoke", &Level32::fxSmoke);
  t.Operation("CaseFail", &Level32::CaseFail);
  t.Operation("CaseTrue", &Level32::CaseTrue);
});
}  // namespace
