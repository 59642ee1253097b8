// Level 70: a big man at his barbecue whistles a tune and takes a bite of his skewer, over and over. Hand
// him the beer and he glugs it down and carries on. Lay the garden hose at his feet: the water comes on,
// the loose nozzle thrashes, and its jet blasts him back onto the bucket of sharp skewers behind him.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kDelayDrink = 0.5f;   // from the fail until the glugs are heard
constexpr float kDelayScream = 0.2f;  // from the skewers going in until his howl
}  // namespace

class Level70 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man at the barbecue, with the bucket of skewers behind him
  eng::Handle<ObjectDrag> chaiBiaDrag;       // the beer bottle (chai bia), the wrong prop
  float durationHuytSao = 0;                 // seconds of whistling (huyt sao) in each round

  void CaseFail() {
    StopActionGame();
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    StopActionGame();
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the man, one of his acts or the beer is a fault when the level is built, not
  // a barbecue that stands still.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Huyt_Sao", "An_Thit", "Uong_Bia", "Die_Start", "Die_Loop"});
    kit::Required(chaiBiaDrag, *this, "chaiBiaDrag");
  }

  // Whistle, then a bite of meat (an thit), for ever. A whistle already playing goes on without a restart;
  // the meal loops on, but the round moves on after its first bite.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      gameplayCharacter->SetActionCharacter("Huyt_Sao", eng::Loop::Yes, Restart::No);
      co_await eng::Wait(durationHuytSao);

      const auto meal = gameplayCharacter->SetActionCharacter("An_Thit", eng::Loop::Yes, Restart::Yes);
      if (meal)
        meal->OnEvent([](const eng::AnimationEvent& e) {
          if (e.name == "an_thit") PlaySound(Clips().ngoamAudioClip);  // the chomp
        });
      co_await Completion(meal);
    }
  }

 private:
  // The beer (uong bia: drinking beer): glugs, a burp, and the round begins again with the whistle.
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    PlaySound(Clips().uongRuouAudioClip, 1, kDelayDrink);
    co_await gameplayCharacter->SetActionCharacter("Uong_Bia", eng::Loop::No, Restart::Yes);

    PutBack(*chaiBiaDrag);
    StartActionGame();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    const auto blast = gameplayCharacter->SetActionCharacter("Die_Start", eng::Loop::No, Restart::Yes);
    if (blast)
      blast->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "bat_dau_ban_nuoc") {  // the water comes on
          PlaySound(Clips().tiengNuocXoiRaAudioClip);
        } else if (e.name == "voi_dap_trung_nguoi") {  // the jet hits him: onto the skewers
          PlaySound(Clips().xienDamXuyenAudioClip);
          PlaySound(Clips().laHetKhiBiDamXuyenAudioClip, 1, kDelayScream);
        }
      });
    co_await Completion(blast);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level70>("Level70", [](auto& t) {
  t.Field("gameplayCharacter", &Level70::gameplayCharacter);
  t.Field("chaiBiaDrag", &Level70::chaiBiaDrag);
  t.Field("durationHuytSao", &Level70::durationHuytSao);
  t.Operation("CaseFail", &Level70::CaseFail);
  t.Operation("CaseTrue", &Level70::CaseTrue);
});
}  // namespace
