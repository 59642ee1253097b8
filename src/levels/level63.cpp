// Level 63: a bald tourist on safari has walked right up to a lion dozing on a boulder. Throw the stone and
// it bonks the lion awake: the lion snarls, he waves at it and giggles, and it bats the stone straight back
// off his bald head before it dozes off again. Give him the shaggy wig from the stand, the very colours of a
// lion's mane: the lion wakes to a rival male on its patch, and springs.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr float kGiggleDelay = 0.5f;  // seconds from his wave to his giggle
}  // namespace

class Level63 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the tourist, with the lion on its boulder
  eng::Handle<ObjectDrag> stoneDrag;         // the stone at his feet
  eng::Handle<eng::Object> tocGiaObject;     // the wig (toc gia) on his head
  eng::Handle<eng::Object> fxBlood;          // the burst as the lion lands on him

  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // The wig from the stand: it has no field, its drop only reaches this. It is on his head at once.
  void CaseTrue() {
    tocGiaObject->SetActive(true);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // Nothing runs until the player drops something: the lion dozes in the figure's own loop.
  bool HasActionGame() const override { return false; }

  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle1", "NemDa", "Angry", "Die_Start", "Die_Loop"});
    kit::Required(stoneDrag, *this, "stoneDrag");
    kit::Required(tocGiaObject, *this, "tocGiaObject");
    kit::Required(fxBlood, *this, "fxBlood");
  }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto toss = gameplayCharacter->SetActionCharacter("NemDa", eng::Loop::No, Restart::Yes);
    if (toss)
      toss->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "WakeUp")
          PlaySound(Clips().quaiVatGamAudioClip);  // the lion's growl
        else if (e.name == "VayTay")
          PlaySound(Clips().nhanVatCuoiHiHiAudioClip, 1, kGiggleDelay);  // his giggle behind his hand
      });
    co_await Completion(toss);
    co_await gameplayCharacter->SetActionCharacter("Angry", eng::Loop::No, Restart::Yes);

    gameplayCharacter->SetActionCharacter("Idle1", eng::Loop::Yes, Restart::Yes);
    PutBack(*stoneDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await gameplayCharacter->SetActionCharacter("Die_Start", eng::Loop::No, Restart::Yes);

    PlaySound(Clips().lahetAudioClip);  // his scream under the lion
    fxBlood->SetActive(true);
    bloodHumanDieArray.at(0).SetActive();
    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level63>("Level63", [](auto& t) {
  t.Field("gameplayCharacter", &Level63::gameplayCharacter);
  t.Field("stoneDrag", &Level63::stoneDrag);
  t.Field("tocGiaObject", &Level63::tocGiaObject);
  t.Field("fxBlood", &Level63::fxBlood);
  t.Operation("CaseFail", &Level63::CaseFail);
  t.Operation("CaseTrue", &Level63::CaseTrue);
});
}  // namespace
