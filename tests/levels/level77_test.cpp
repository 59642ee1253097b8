// Level 77's own logic beyond its screenplay: one snore for the whole level, paused while he is out of bed
// and resumed after the water, never a second one; and once he is dead, or once the level is left, the
// level holds no snore at all, paused or playing. The level plays on a bare gameplay hub with its real
// sleeper and short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level77
components:
  - Level77:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Sleeper
      cocNuocDrag: ~/Glass
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Sleeper, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Sleeper
    components:
      - SkeletonAnimation: {skeletonData: levels/77/sleeper.figure.yaml, animationName: Sleep, loop: true}
      - Character: {}
  - name: Glass
    position: [4, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
)";

struct Level77Run : kit_test::LevelWorld {
  Level77Run()
      : LevelWorld({&AudioClipData::hoDoNgatKhoiAudioClip, &AudioClipData::dongCuaSoAudioClip},
                   {{&AudioClipData::ngayNguAudioClip, "ngayNguAudioClip"}}) {
    Open(kLevel);
  }
  int Snores() const { return PlayingLoops("ngayNguAudioClip"); }
};

TEST(Level77, TheWaterPausesTheOneSnoreAndBringsItBack) {
  Level77Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Snores() == 1; }, 1)) << "he snores from the start";

  run.Call("CaseFail");
  ASSERT_TRUE(run.RunUntil([&] { return run.Loops(StateAudio::Pause) == 1; }, 2))
      << "out of bed he stops snoring";
  EXPECT_EQ(run.Snores(), 0);
  ASSERT_TRUE(run.RunUntil("Sleeper", "Sleep", 6));
  run.RunFor(0.1);
  EXPECT_EQ(run.Snores(), 1) << "back in bed the same snore goes on";
  EXPECT_EQ(run.Loops().size(), 1u) << "and no second snore was started";
}

TEST(Level77, TheDeadManHoldsNoSnoreAndNeitherDoesALevelLeftMidDrink) {
  {
    Level77Run run;
    run.RunFor(0.3);
    run.Call("CaseTrue");
    ASSERT_TRUE(run.RunUntil([&] { return run.Loops(StateAudio::Pause) == 1; }, 2)) << "he jolts awake";
    run.RunFor(6);
    EXPECT_EQ(run.Figure("Sleeper").animAction, "Die");
    EXPECT_TRUE(run.Loops().empty()) << "after the win no snore of his is held, paused or playing";
  }
  {
    Level77Run run;
    run.RunFor(0.3);
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil([&] { return run.Loops(StateAudio::Pause) == 1; }, 2));
    run.level->SetActive(false);
    run.RunFor(0.2);
    EXPECT_TRUE(run.Loops().empty()) << "leaving while he drinks lets the paused snore go";
  }
}

}  // namespace
