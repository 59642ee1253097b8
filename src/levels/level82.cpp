// Level 82: at a garden party a woman fills balloons from a gas cylinder, and every balloon bursts in her
// face in a puff of smoke; she fumes, taps her foot and tries again. Tip the bottle of poison into the
// cylinder while she rests between two balloons: the next one swells green, bursts in a cloud of poison,
// and she chokes on it. While she is pumping, her hand is on the balloon and the bottle bounces back.
#include "core/level_script.hpp"
#include "core/loading_panel.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kCleanAfter = 0.25f;  // into a balloon's pass: her hair and face dusted off, no balloon yet
}  // namespace

class Level82 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;       // the woman with her gas cylinder
  eng::Handle<ObjectDrag> binhDocDrag;            // the bottle of poison (binh doc), the only prop
  eng::Handle<eng::ParticleSystem> smokePoisonFX;  // the poison cloud of the last balloon
  eng::Handle<eng::ParticleSystem> smokeFX;        // the puff of smoke of an ordinary burst
  float timeNextAction = 0;                        // her rest between two balloons
  bool dangBom = false;                            // she is pumping (dang bom): no bottle now

  void CaseTrue() {
    if (dangBom) {
      ReturnWhileBusy(*binhDocDrag);
      return;
    }
    StopActionGame();
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template without the woman, one of her acts, the bottle or either cloud is a fault when the level is
  // built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Khi_He_Start", "Khi_He_Loop", "Die"});
    kit::Required(binhDocDrag, *this, "binhDocDrag");
    kit::Required(smokePoisonFX, *this, "smokePoisonFX");
    kit::Required(smokeFX, *this, "smokeFX");
    if (itemCollectEndLevelsConfig.size() < 2) kit::MissingPart(*this, "second end item");
  }

  eng::Routine ActionGame() override {
    // Her opening pose is her first balloon's, just past the dusting-off: fresh and clean, the nozzle bare.
    // It holds while the monster is about (once the figure is awake, a frame after the level is shown) and,
    // opened on launch, while the loading card is up, so that the first burst is seen.
    co_await eng::Wait(0.05);
    eng::Handle<eng::TrackEntry> pump =
        gameplayCharacter->SetActionCharacter("Khi_He_Start", eng::Loop::No, Restart::Yes);
    if (pump) pump->SetTrackTime(kCleanAfter);
    gameplayCharacter->SetTimeScale(0);
    if (!co_await Prologue()) co_return;
    if (LoadingCardUp()) co_await eng::WaitWhile([] { return LoadingCardUp(); });
    gameplayCharacter->SetTimeScale(1);
    for (;;) {
      dangBom = true;
      PlaySound(Clips().bomBongBayAudioClip);  // the gas hisses into the balloon
      if (!pump) pump = gameplayCharacter->SetActionCharacter("Khi_He_Start", eng::Loop::No, Restart::Yes);
      if (pump)
        pump->OnEvent([this](const eng::AnimationEvent& e) {
          if (e.name == "no") {  // the balloon bursts in her face
            PlaySound(Clips().bongBayNoAudioClip);
            PlaySound(Clips().tucGianAudioClip, 1, 0.1f);  // her angry cry
            smokeFX->Play();
          }
        });
      co_await Completion(pump);
      pump = {};

      dangBom = false;
      gameplayCharacter->SetActionCharacter("Khi_He_Loop", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeNextAction);
    }
  }

 private:
  static bool LoadingCardUp() {
    const LoadingPanel* card = LoadingPanel::Instance();
    return card && card->Opening();
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().bomBongBayAudioClip);
    const auto poisoned = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (poisoned)
      poisoned->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "no") {  // the green balloon bursts in a cloud of poison
          PlaySound(Clips().bongBayNoAudioClip);
          PlaySound(Clips().hoDoNgatKhoiAudioClip);                  // she chokes on it
          PlaySound(Clips().nhanVatNuNgoDocChetAudioClip, 1, 0.2f);  // and dies of the poison
          smokePoisonFX->Play();
        }
      });
    co_await Completion(poisoned);

    CompleteLevel();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
  }
};

namespace {
const bool registered = RegisterLevel<Level82>("Level82", [](auto& t) {
  t.Field("gameplayCharacter", &Level82::gameplayCharacter);
  t.Field("binhDocDrag", &Level82::binhDocDrag);
  t.Field("smokePoisonFX", &Level82::smokePoisonFX);
  t.Field("smokeFX", &Level82::smokeFX);
  t.Field("timeNextAction", &Level82::timeNextAction);
  t.Operation("CaseTrue", &Level82::CaseTrue);
});
}  // namespace
