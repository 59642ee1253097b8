// Level 54: a jumpy young guard on night watch in a back alley, clutching his rifle and loosing a burst into
// the sky at every sound. Handed the paper bag to breathe into, he flings it away and shoots it to tatters.
// Handed the balloon, he hugs it for comfort and squeezes it till it bangs: his burst blasts the crow off the
// lamp, his spin round drops the cat on the bin, and his last shot rings off the lamp post into his own
// chest. Each death brings out its own reward item as it happens, the crow's and his own with a splat.
#include <string>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
// The deaths of "Die", in the order the animation must fire them: each one shows its reward item, and the
// first starts the collection that waits for all three, so a death the rig leaves out would hold the level
// at its end for ever.
constexpr const char* kDeaths[] = {"avata_chet", "gai_chet", "do_chet"};
}  // namespace

class Level54 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the guard, with the crow and the cat his burst reaches
  eng::Handle<ObjectDrag> bagDrag;           // the paper bag

  // The bag.
  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // The balloon: it has no field, its drop only reaches this.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an act or a death the script waits for, is a
  // fault as the level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Fear", "Throw", "Die"});
    kit::Required(bagDrag, *this, "bagDrag");
    RequireDeaths();
    if (bloodHumanDieArray.size() < 2) kit::MissingPart(*this, "second blood (his own, under him)");
    if (itemCollectEndLevelsConfig.size() < 3) kit::MissingPart(*this, "third end item (one for each death)");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Cower();
  }

 private:
  // He trembles on, letting off a burst now and then.
  void Cower() {
    const eng::Handle<eng::TrackEntry> fear =
        gameplayCharacter->SetActionCharacter("Fear", eng::Loop::Yes, Restart::Yes);
    if (fear) fear->OnEvent(Gunshot);
  }

  static void Gunshot(const eng::AnimationEvent& e) {
    if (e.name == "ban_sung") PlaySound(Clips().tiengSungAKAudioClip);
  }

  // He holds the bag out at arm's length, it crinkles, and he flings it up and shoots it to pieces.
  eng::Routine HandleFail() {
    SetInteractive(false);
    const eng::Handle<eng::TrackEntry> toss =
        gameplayCharacter->SetActionCharacter("Throw", eng::Loop::No, Restart::Yes);
    if (toss) toss->OnEvent(Gunshot);
    co_await Completion(toss);

    Cower();
    PutBack(*bagDrag);
    SetInteractive(true);
  }

  // The balloon bangs in his arms and his burst takes the crow, the cat and at last himself; each one's item
  // comes out as it dies.
  eng::Routine HandleTrue() {
    SetInteractive(false);
    const eng::Handle<eng::TrackEntry> die =
        gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die) {
      die->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "avata_chet") {
          bloodHumanDieArray.at(0).SetActive();
          ShowItemCollectEndLevel1();
        } else if (e.name == "gai_chet") {
          ShowItemCollectEndLevel2();
        } else if (e.name == "do_chet") {
          bloodHumanDieArray.at(1).SetActive();
          ShowItemCollectEndLevel3();
        } else if (e.name == "ban_sung") {
          PlaySound(Clips().tiengSungAKAudioClip);
        }
      });
    }
    co_await Completion(die);
    CompleteLevel();
  }

  void RequireDeaths() const {
    const auto* skeleton = gameplayCharacter->GetObject().Get<eng::SkeletonAnimation>();
    const eng::Animation* die = skeleton->skeletonData->FindAnimation("Die");
    for (const char* death : kDeaths) {
      bool found = false;
      for (const eng::AnimationEvent& e : die->events) found = found || e.name == death;
      if (!found) kit::MissingPart(*this, "event '" + std::string(death) + "' in Die");
    }
  }
};

namespace {
const bool registered = RegisterLevel<Level54>("Level54", [](auto& t) {
  t.Field("gameplayCharacter", &Level54::gameplayCharacter);
  t.Field("bagDrag", &Level54::bagDrag);
  t.Operation("CaseFail", &Level54::CaseFail);
  t.Operation("CaseTrue", &Level54::CaseTrue);
});
}  // namespace
