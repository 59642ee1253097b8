// Level 62: a fire genie bursts out of his oil lamp on a carpet in the desert, and a speech bubble grows
// beside him: he is parched. Offer him the can of lamp oil and he gulps it down, flares up with delight and
// swirls back into his lamp, only to come out again. Offer him the carafe of water and it puts him out:
// steam, ash, and a little ghost over the lamp. The script holds no drink: the template's drop handling
// hides the one handed over and puts the oil back on its tray.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"

class Level62 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the genie, with his lamp
  eng::Handle<eng::Object> voicePopup;    // his speech bubble, grown from nothing once he is out
  float durationShowVoicePopup = 0;       // seconds of the bubble's growth

  // The lamp oil.
  void CaseFail() {
    StopActionGame();
    Lose();
    StartReaction(HandleFail());
  }

  // The water. The idle routine has always ended by now: interaction comes on only at its end.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the genie, one of his acts or the bubble is a fault as the level is built, not
  // a stall at his first appearance.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"ThanDenXuatHien", "Idle2", "Drink", "Die_Start"});
    kit::Required(voicePopup, *this, "voicePopup");
  }

  // The appearance switches interaction off at once, inside this activation; but the interaction switch
  // sits after the script on the level's root and would gather the level's drinks and drop target only in
  // its own Awake, after this, and a drink could be handed over while he is still coming out. It gathers
  // them now.
  void OnEnable() override {
    if (controllInteractiveInGame) controllInteractiveInGame->UpdateRefs();
    LevelScript::OnEnable();
  }

  // It plays once: he comes out, the bubble grows, and only then can he be offered a drink.
  eng::Routine ActionGame() override {
    HideBubble();
    SetInteractive(false);
    if (!co_await Prologue()) co_return;

    PlaySound(Clips().thanDenXuatHienAudioClip);
    co_await humanCharacter->SetActionCharacter("ThanDenXuatHien", eng::Loop::No, Restart::Yes);

    humanCharacter->SetActionCharacter("Idle2", eng::Loop::Yes, Restart::Yes);
    eng::Flag grown;
    Tweens()
        .Scale(*voicePopup, {1, 1, 1}, durationShowVoicePopup)
        .Ease(eng::Ease::Linear)
        .OnComplete(grown.Setter());
    co_await grown;

    SetInteractive(true);
  }

 private:
  void HideBubble() { voicePopup->SetLocalScale({0, 0, 0}); }

  // He drinks the oil and goes back into his lamp; the idle routine brings him out again.
  eng::Routine HandleFail() {
    SetInteractive(false);
    HideBubble();
    PlaySound(Clips().uongNuocAudioClip, 1, 0.5f);
    co_await humanCharacter->SetActionCharacter("Drink", eng::Loop::No, Restart::Yes);
    StartActionGame();
  }

  // The water puts him out; he is left slumped over his lamp.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    HideBubble();
    PlaySound(Clips().hoangHotAudioClip);
    co_await humanCharacter->SetActionCharacter("Die_Start", eng::Loop::No, Restart::Yes);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level62>("Level62", [](auto& t) {
  t.Field("humanCharacter", &Level62::humanCharacter);
  t.Field("voicePopup", &Level62::voicePopup);
  t.Field("durationShowVoicePopup", &Level62::durationShowVoicePopup);
  t.Operation("CaseFail", &Level62::CaseFail);
  t.Operation("CaseTrue", &Level62::CaseTrue);
});
}  // namespace
