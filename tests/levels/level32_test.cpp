// Level 32's intro beyond its screenplay: while the girl runs in and flops into the pool, the game's touch
// root is off and nothing of the level can be touched; once she is down both come back. Left during the
// intro (for home, or by any other way the level is switched off), the level gives the touch root back
// itself: the intro would never reach the step that does. The level's real figure plays on a bare gameplay
// hub with short recipes in place of its sounds.
#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level32
components:
  - Level32:
      controllInteractiveInGame: "~"
      girlCharacter: ~/Girl
      thoDrag: ~/Rabbit
      cloudObject: ~/RainCloud
      fxSmoke: ~/Smoke
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}]  # never within the test
  - ControllInteractiveInGame: {}
children:
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/32/girl.figure.yaml, animationName: Run}
      - Character: {}
  - name: Target
    position: [0, 2, 0]
    components: [{BoxCollider: {size: [2, 2]}}, {DropTarget: {}}]
  - name: Rabbit
    position: [3, -3, 0]
    components:
      - BoxCollider: {size: [0.8, 0.8]}
      - ObjectDrag: {}
      - Pickable: {onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]}
  - {name: RainCloud, active: false}
  - name: Smoke
    components: [{ParticleSystem: {playOnAwake: false, bursts: [{count: 4}]}}]
)";

struct Level32Run : kit_test::LevelWorld {
  Level32Run()
      : LevelWorld({&AudioClipData::nhanVatNuHetLucRoiXuongAudioClip, &AudioClipData::tiengMuaAudioClip,
                    &AudioClipData::tiengChetDuoiSacNuocAudioClip},
                   {{&AudioClipData::chanChayTrenCoAudioClip, "feet"}}) {
    Open(kLevel);
    Step();
  }
  bool RabbitTakesAFinger() const { return level->Find("Rabbit")->Get<eng::BoxCollider>()->Enabled(); }
};

TEST(Level32, NothingCanBeTouchedUntilSheIsDownInThePool) {
  Level32Run run;
  run.RunFor(1);
  ASSERT_EQ(run.Figure("Girl").animAction, "Run");
  EXPECT_FALSE(run.touchRoot.ActiveSelf()) << "the touch root is on mid-run";
  EXPECT_FALSE(run.RabbitTakesAFinger()) << "the rabbit can be taken mid-run";
  EXPECT_EQ(run.Loops().size(), 1u) << "her footsteps";

  ASSERT_TRUE(run.RunUntil("Girl", "Idle", 5));
  run.Step();
  EXPECT_TRUE(run.touchRoot.ActiveSelf());
  EXPECT_TRUE(run.RabbitTakesAFinger());
  EXPECT_TRUE(run.Loops().empty()) << "her footsteps go on after she is down";
}

TEST(Level32, LeftDuringTheIntroTheLevelGivesTheTouchRootBack) {
  // Within the first wait (the run not even started), and mid-run.
  for (double leaveAfter : {0.02, 1.0}) {
    Level32Run run;
    run.RunFor(leaveAfter);
    ASSERT_FALSE(run.touchRoot.ActiveSelf()) << "after " << leaveAfter << " s";
    run.level->SetActive(false);
    run.Step();
    EXPECT_TRUE(run.touchRoot.ActiveSelf()) << "left after " << leaveAfter << " s, the touch root stays off";
    EXPECT_TRUE(run.Loops().empty()) << "her footsteps run on after " << leaveAfter << " s";
  }
}

}  // namespace
