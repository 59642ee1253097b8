// Level 65: a fisher on a jungle river bank baits his hook, casts and waits, over and over. At his feet stand
// two buckets, worms and raw meat, and a tap swaps them over. Whatever stands in his place when he bends to
// bait decides the whole cast: a worm brings up a little fish that he kisses and throws back, the meat brings
// a piranha sailing out of the river onto his nose. Nothing here is wrong and no tap wins: the meat cast
// itself ends the level.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

class Level65 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the fisher
  eng::Handle<eng::Object> xoGiun;           // the worm bucket (xo giun)
  eng::Handle<eng::Object> xoThit;           // the meat bucket (xo thit)
  eng::Handle<eng::Object> fxBlood;          // the spray of the bite, shown when he is bitten
  float durationSwap = 0;                    // seconds a swap of the buckets takes
  bool isXoThit = false;                     // the meat stands in his place
  eng::Vec2 posLeft;                         // his place, where the worms stand at start
  eng::Vec2 posRight;                        // the other place, where the meat stands at start

  // A tap on either bucket swaps them; a swap under way turns round from wherever the buckets are.
  void PickToXo() {
    isXoThit = !isXoThit;
    SetStateHint(0, isXoThit);
    MoveBucket(*xoGiun, isXoThit ? posRight : posLeft);
    MoveBucket(*xoThit, isXoThit ? posLeft : posRight);
  }

 protected:
  // A template that leaves out the fisher, one of his acts, a bucket or the blood is a fault when the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Moc_Thit", "Moc_Giun", "NgoiCau_Vurn", "NgoiCau_Fish", "Die_Loop"});
    posLeft = kit::Required(xoGiun, *this, "xoGiun").LocalPosition().xy();
    posRight = kit::Required(xoThit, *this, "xoThit").LocalPosition().xy();
    kit::Required(fxBlood, *this, "fxBlood");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetTimeScale(1);
    for (;;) {
      // The bucket in his place as he bends to bait decides the whole cast; a swap from here on waits for
      // the next one.
      const bool isMocThit = isXoThit;
      co_await gameplayCharacter->SetActionCharacter(isMocThit ? "Moc_Thit" : "Moc_Giun", eng::Loop::No,
                                                     Restart::Yes);
      const auto cast = gameplayCharacter->SetActionCharacter(isMocThit ? "NgoiCau_Vurn" : "NgoiCau_Fish",
                                                              eng::Loop::No, Restart::Yes);
      if (cast)
        cast->OnEvent([blood = fxBlood](const eng::AnimationEvent& e) {
          if (e.name == "Can") {  // the catch bites him
            PlaySound(Clips().laHetKhiBiCanAudioClip);
            if (blood) blood->SetActive(true);
          } else if (e.name == "Keo") {  // the cast
            PlaySound(Clips().quangMoiCauAudioClip);
          }
        });
      co_await Completion(cast);
      if (isMocThit) break;
    }
    CompleteLevel();
    ShowItemCollectEndLevel1();
    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
  }

 private:
  void MoveBucket(eng::Object& bucket, eng::Vec2 to) {
    Tweens().MoveLocalX(bucket, to.x, durationSwap).Ease(eng::Ease::Linear);
  }
};

namespace {
const bool registered = RegisterLevel<Level65>("Level65", [](auto& t) {
  t.Field("gameplayCharacter", &Level65::gameplayCharacter);
  t.Field("xoGiun", &Level65::xoGiun);
  t.Field("xoThit", &Level65::xoThit);
  t.Field("fxBlood", &Level65::fxBlood);
  t.Field("durationSwap", &Level65::durationSwap);
  t.Operation("PickToXo", &Level65::PickToXo);
});
}  // namespace
