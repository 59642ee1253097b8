// Level 81: a stunt rider on a dusty track jumps his motorbike over a roadworks pit, one pass after another:
// he pulls his goggles down and crouches at the start, then the engine roars and he flies the gap, laps the
// track and rolls back to the start. Plant the STOP sign on the lip of his ramp while he stands at the start,
// and on the next run he obeys it: he brakes hard on the lip, teeters, and topples into the pit. A sign
// thrown at him while he is roaring along only bounces back.
#include "core/level_script.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kMotorTween = "Motor";  // the pending stop of the latest engine roar
}  // namespace

class Level81 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the rider on his motorbike
  eng::Handle<ObjectDrag> thongBaoDrag;      // the STOP sign (thong bao: notice), the only prop
  eng::Handle<eng::Object> thongBaoPlace;    // the sign planted on the lip of the ramp
  float durationNextAction = 0;              // rest at the start between two passes
  float durationStartDriving = 0;            // from the start of a pass to the roar of the engine
  bool isDriving = false;                    // the engine roars and he is on his run: no sign now
  AudioPlayerRef motorAudioPlayer;           // the latest engine roar

  void CaseTrue() {
    if (isDriving) {
      ReturnWhileBusy(*thongBaoDrag);
      return;
    }
    StopActionGame();
    thongBaoPlace->SetActive(true);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template without the rider, one of his acts, the sign or its planted twin is a fault when the level is
  // built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Move", "Die", "Die_Loop"});
    kit::Required(thongBaoDrag, *this, "thongBaoDrag");
    kit::Required(thongBaoPlace, *this, "thongBaoPlace");
  }

  eng::Routine ActionGame() override {
    // He waits, frozen at the start, while the monster is still about (once the figure is awake, a frame
    // after the level is shown).
    co_await eng::Wait(0.05);
    gameplayCharacter->SetTimeScale(0);
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetTimeScale(1);
    for (;;) {
      const eng::Flag passed =
          Completion(gameplayCharacter->SetActionCharacter("Move", eng::Loop::No, Restart::Yes));
      co_await eng::Wait(durationStartDriving);

      StartMotor();
      isDriving = true;
      co_await passed;

      isDriving = false;
      co_await eng::Wait(durationNextAction);
    }
  }

 private:
  // The roar of the bike coming (xe motor di toi), stopped by a sequence once its clip's length has passed.
  // The sequence stops whatever roar the field holds by then; a roar that has ended meanwhile leaves the
  // field empty, so the stop never reaches another sound that its pooled player plays now.
  void StartMotor() {
    const eng::AudioClipRef& clip = Clips().xeMotorDiToiAudioClip;
    motorAudioPlayer = Audio().PlayOneShotReturnRef(clip, 1, 0);
    const eng::Handle<Level81> self(this);
    Tweens()
        .Sequence()
        .AppendInterval(ClipSeconds(clip))
        .AppendCallback([self] {
          if (self) self->motorAudioPlayer.Stop();
        })
        .Id(kMotorTween);
  }
  float ClipSeconds(const eng::AudioClipRef& clip) {
    const eng::ClipRef resolved = clip.Resolve(GetWorld().Service<eng::AudioLibrary>());
    return resolved ? static_cast<float>(resolved->Seconds()) : 0.f;
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    // The last roar of the idle run is let ring out; this run has its own.
    Tweens().Complete(kMotorTween, eng::Callbacks::Skip);
    StartMotor();
    // Planted during the monster's exit he may still be frozen at the start: this run is at full speed.
    gameplayCharacter->SetTimeScale(1);
    const auto fall = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (fall)
      fall->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "roi_xuong_ho") {  // over the lip and into the pit
          Tweens().Complete(kMotorTween, eng::Callbacks::Skip);
          PlaySound(Clips().laHetThamThietAudioClip);  // his harrowing scream
        }
      });
    co_await Completion(fall);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level81>("Level81", [](auto& t) {
  t.Field("gameplayCharacter", &Level81::gameplayCharacter);
  t.Field("thongBaoDrag", &Level81::thongBaoDrag);
  t.Field("thongBaoPlace", &Level81::thongBaoPlace);
  t.Field("durationNextAction", &Level81::durationNextAction);
  t.Field("durationStartDriving", &Level81::durationStartDriving);
  t.Operation("CaseTrue", &Level81::CaseTrue);
});
}  // namespace
