// Level 46's own logic beyond its screenplay: the flute tune is a loop that must end with his playing, each
// time afresh, and with the level when it is left mid-tune (the flute then stays where it was dropped). The
// level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level46
components:
  - Level46:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Charmer
      saoDrag: ~/Flute
      durationThoiSao: 1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood, timeWaitShowBlood: 0}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Charmer, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Charmer
    components:
      - SkeletonAnimation: {skeletonData: levels/46/charmer.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Flute
    position: [-2, -4, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat, loop: false}
      - Character: {}
)";

struct Level46Run : kit_test::LevelWorld {
  Level46Run()
      : LevelWorld({&AudioClipData::tiengRuoiAudioClip, &AudioClipData::lahetAudioClip},
                   {{&AudioClipData::thoiSaoAudioClip, "tune"}}) {
    Open(kLevelYaml);
    Frame();
  }
  eng::Object& Flute() { return *level->Find("Flute"); }
  // The drop of the flute on him: it goes out of sight, then the case.
  void DropFlute() {
    Flute().SetActive(false);
    Call("CaseFail");
  }
};

TEST(Level46, EachFluteDropPlaysTheTuneAfreshUntilHisTimeIsUp) {
  Level46Run run;
  for (int drop = 1; drop <= 2; ++drop) {
    run.DropFlute();
    EXPECT_EQ(run.PlayingLoops("tune"), 1) << "drop " << drop;
    EXPECT_EQ(run.Figure("Charmer").animAction, "ThoiSao");
    ASSERT_TRUE(run.RunUntil("Charmer", "Idle", 2)) << "he never stopped playing, drop " << drop;
    EXPECT_EQ(run.PlayingLoops("tune"), 0) << "the tune plays on after drop " << drop;
    EXPECT_TRUE(run.Flute().ActiveSelf()) << "the flute did not come back, drop " << drop;
    EXPECT_EQ(run.Loops().size(), 0u) << "a finished tune was kept paused, drop " << drop;
  }
}

TEST(Level46, LeavingMidTuneSilencesItAndLeavesTheFluteWithHim) {
  Level46Run run;
  run.DropFlute();
  run.RunFor(0.5);
  run.level->SetActive(false);
  EXPECT_EQ(run.PlayingLoops("tune"), 0);
  run.RunFor(1);
  EXPECT_FALSE(run.Flute().ActiveSelf()) << "the flute came back to a level that was left";
}

}  // namespace
