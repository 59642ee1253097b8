// Level 55: a skier at the halfpipe makes run after run from the left deck, resting a moment on the deck
// between them; her own runs show and hide the drop target, so that she can be handed something only while
// she stands there. Handed the shovel, she flings fresh snow into the pipe, gets a scoop of it back on her
// own head and has a happy run through it all the same.
// Handed the pail of water, she tips it down the wall at once: it freezes to glassy ice, she shoots across
// far too fast, is flung high over the far lip and lands on her back just as her pole comes down into her.
#include <algorithm>
#include <string>

#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kHide = "truoc_tuyet";  // before the snow: she is off down the pipe
constexpr const char* kShow = "sau_tuyet";    // after the snow: she is back on the deck
}  // namespace

class Level55 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;     // the skier
  eng::Handle<ObjectDrag> xengDrag;             // the snow shovel (xeng)
  eng::Handle<eng::Object> dropBoxObject;       // the drop target on her, there only between runs
  float timeDelayNext = 0;                      // from a run's first event (or its end) to the next run
  eng::Handle<eng::ParticleSystem> fxBlood;     // where the pole goes in
  eng::RoutineHandle actionGameCoroutineStart;  // the first run; the loop's is actionGameCoroutine

  // The shovel.
  void CaseFail() {
    Lose();
    StopRuns();
    StartReaction(HandleFail());
  }

  // The pail of water: it has no field, its drop only reaches this.
  void CaseTrue() {
    Win();
    StopRuns();
    StartReaction(HandleTrue());
  }

 protected:
  // The first run is started here, its handle kept apart from the loop's.
  bool HasActionGame() const override { return false; }

  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later. So is a run that would start again before she is back on the deck: the
  // target would stay hidden for good.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Skiing_Start", "Skiing_Loop", "Shovel_Snow", "Skiing", "Pour_Water", "Die"});
    kit::Required(xengDrag, *this, "xengDrag");
    kit::Required(dropBoxObject, *this, "dropBoxObject");
    kit::Required(fxBlood, *this, "fxBlood");
    RequireBackOnTheDeckInTime();
  }

  void OnEnable() override {
    LevelScript::OnEnable();
    if (!isWined) actionGameCoroutineStart = StartRoutine(ActionGame());
  }

  // The first run: she skis in and stops at the top.
  eng::Routine ActionGame() override {
    dropBoxObject->SetActive(false);
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetTimeScale(1);
    co_await Run("Skiing_Start");
    co_await eng::Wait(timeDelayNext);
    actionGameCoroutine = StartRoutine(ActionGameLoop());
  }

 private:
  // Run after run, a rest between them.
  eng::Routine ActionGameLoop() {
    for (;;) {
      co_await Run("Skiing_Loop");
      co_await eng::Wait(timeDelayNext);
    }
  }

  // Starts a run; the flag is set at its first event or at its end, whichever comes first. Its events show
  // and hide the target.
  eng::Flag Run(const char* animation) {
    eng::Flag done;
    const eng::Handle<eng::TrackEntry> run =
        gameplayCharacter->SetActionCharacter(animation, eng::Loop::No, Restart::Yes);
    if (!run) {
      done.Set();
      return done;
    }
    run->OnEvent([this, set = done.Setter()](const eng::AnimationEvent& e) {
      if (e.name == kHide)
        dropBoxObject->SetActive(false);
      else if (e.name == kShow)
        dropBoxObject->SetActive(true);
      set();
    });
    run->OnComplete(done.Setter());
    return done;
  }

  void StopRuns() {
    actionGameCoroutineStart.Stop();
    actionGameCoroutine.Stop();
  }

  // She flings fresh snow into the pipe and has a run through it, and the runs go on.
  eng::Routine HandleFail() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Shovel_Snow", eng::Loop::No, Restart::Yes);
    co_await gameplayCharacter->SetActionCharacter("Skiing", eng::Loop::No, Restart::Yes);
    actionGameCoroutine = StartRoutine(ActionGameLoop());
    PutBack(*xengDrag);
    SetInteractive(true);
  }

  // The water freezes in the pipe; she goes over the far lip and her pole comes down into her.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Pour_Water", eng::Loop::No, Restart::Yes);
    const eng::Handle<eng::TrackEntry> fall =
        gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (fall) {
      fall->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "vang_gay") {
          PlaySound(Clips().gayVangLenTroiAudioClip);
          PlaySound(Clips().nhanVatNuNgaXuongChetAudioClip);
        } else if (e.name == "dam_vao_nguoi") {
          PlaySound(Clips().biDamXuyenQuaNguoiAudioClip);
          fxBlood->GetObject().SetActive(true);
          fxBlood->Play();
        }
      });
    }
    co_await Completion(fall);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }

  // A run counts as done at its first event; the next one restarts the animation timeDelayNext later. The
  // loop's "sau_tuyet" must come before that, or she never shows the target again.
  void RequireBackOnTheDeckInTime() const {
    const auto* skeleton = gameplayCharacter->GetObject().Get<eng::SkeletonAnimation>();
    const eng::Animation* loop = skeleton->skeletonData->FindAnimation("Skiing_Loop");
    float first = loop->duration;
    float back = -1;
    for (const eng::AnimationEvent& e : loop->events) {
      first = std::min(first, e.time);
      if (e.name == kShow && back < 0) back = e.time;
    }
    if (back < 0) kit::MissingPart(*this, "event 'sau_tuyet' in Skiing_Loop");
    if (back >= first + timeDelayNext)
      kit::MissingPart(*this, "timeDelayNext long enough for 'sau_tuyet' before the next run");
  }
};

namespace {
const bool registered = RegisterLevel<Level55>("Level55", [](auto& t) {
  t.Field("gameplayCharacter", &Level55::gameplayCharacter);
  t.Field("xengDrag", &Level55::xengDrag);
  t.Field("dropBoxObject", &Level55::dropBoxObject);
  t.Field("timeDelayNext", &Level55::timeDelayNext);
  t.Field("fxBlood", &Level55::fxBlood);
  t.Operation("CaseFail", &Level55::CaseFail);
  t.Operation("CaseTrue", &Level55::CaseTrue);
});
}  // namespace
