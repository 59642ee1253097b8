// Level 53: a couple kiss on a roof terrace beside a candle-lit café table, a kiss heard every few seconds.
// Hand them the wine and she takes a swig - "Wow!" - and back they go to kissing. Set the gas canister by
// the candle: the gas hisses over them, the flame sets it off, the bang bursts the bottle on the table and
// blows the sunshade sky high, and it comes back down like a spear through the pair of them.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kKissCall = "PlaySoundLoop";
constexpr float kKissFirst = 1;   // seconds before the first kiss is heard
constexpr float kKissPeriod = 3;  // seconds between kisses
}  // namespace

class Level53 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;      // the couple, with the table, its candle and the sunshade
  eng::Handle<ObjectDrag> wineDrag;              // the wine bottle on the table
  eng::Handle<eng::ParticleSystem> fxExplosion;  // the sparks of the bang

  void CaseFail() {
    CancelInvoke(kKissCall);
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    CancelInvoke(kKissCall);
    Win();
    StartReaction(HandleTrue());
  }

  // Their kiss (tieng hon).
  void PlaySoundLoop() { PlaySound(Clips().tiengHonAudioClip); }

 protected:
  // A template that leaves out the couple, one of their acts, the bottle or the bang is a fault when the
  // level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "UongRuou", "KeoGaVaoBat", "Die_Loop"});
    kit::Required(wineDrag, *this, "wineDrag");
    kit::Required(fxExplosion, *this, "fxExplosion");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartKissing();
  }

 private:
  // The kiss runs as one repeating call. A drink handed over before the idle routine got this far has already
  // started it again, so it is cancelled first: the kiss is never heard twice over.
  void StartKissing() {
    CancelInvoke(kKissCall);
    InvokeRepeating(
        kKissCall, [this] { PlaySoundLoop(); }, kKissFirst, kKissPeriod);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto drink = gameplayCharacter->SetActionCharacter("UongRuou", eng::Loop::No, Restart::Yes);
    if (drink)
      drink->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "UongRuou") PlaySound(Clips().nhanVatNuWowAudioClip);  // her "Wow!" after the swig
      });
    co_await Completion(drink);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*wineDrag);
    StartKissing();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    // The bottle stays on the table for the bang, out of play.
    if (controllInteractiveInGame && wineDrag->collider2D)
      controllInteractiveInGame->RemoveItemInteractive(*wineDrag->collider2D, true);
    SetInteractive(false);
    const auto boom = gameplayCharacter->SetActionCharacter("KeoGaVaoBat", eng::Loop::No, Restart::Yes);
    if (boom)
      boom->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "Dam") {  // the sunshade's pole runs them through
          PlaySound(Clips().biDamXuyenQuaNguoiAudioClip);
          PlaySound(Clips().nhanVatNamLaHetKhiChetAudioClip);
          PlaySound(Clips().nhanVatNuNgoDocChetAudioClip);
        } else if (e.name == "Explosion") {
          fxExplosion->Play();
        } else if (e.name == "ChaiRuou") {  // the wine bottle bursts
          wineDrag->SetInActive();
        }
      });
    co_await Completion(boom);

    bloodHumanDieArray.at(0).SetActive();
    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
  }
};

namespace {
const bool registered = RegisterLevel<Level53>("Level53", [](auto& t) {
  t.Field("gameplayCharacter", &Level53::gameplayCharacter);
  t.Field("wineDrag", &Level53::wineDrag);
  t.Field("fxExplosion", &Level53::fxExplosion);
  t.Operation("CaseFail", &Level53::CaseFail);
  t.Operation("CaseTrue", &Level53::CaseTrue);
  t.Operation("PlaySoundLoop", &Level53::PlaySoundLoop);
});
}  // namespace
