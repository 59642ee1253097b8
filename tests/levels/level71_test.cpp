// Level 71's own logic beyond its screenplay: the rain is the storm itself, not part of the puzzle. It pours
// on through both outcomes, stops when the level is left, and comes back - once, not twice over - each time
// the level is shown again; it starts even when the umbrella is handed over before the idle routine got that
// far. The level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level71
components:
  - Level71:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      aoMuaDrag: ~/Poncho
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/71/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Poncho
    position: [2, -1, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
)";

struct Level71Run : kit_test::LevelWorld {
  Level71Run()
      : LevelWorld({&AudioClipData::setDanhAudioClip, &AudioClipData::namLaHetAudioClip},
                   {{&AudioClipData::tiengMuaAudioClip, "rain"}}) {
    Open(kLevelYaml);
  }
  bool Raining() { return RunUntil([&] { return PlayingLoops("rain") == 1; }, 2); }
};

TEST(Level71, TheRainPoursThroughTheFailStopsWithTheLevelAndComesBackEachTimeItIsShownAgain) {
  Level71Run run;
  ASSERT_TRUE(run.Raining()) << "no rain when the level started";

  run.Call("CaseFail");
  ASSERT_TRUE(run.RunUntil("Man", "Ao_Mua", 1));
  ASSERT_TRUE(run.RunUntil("Man", "Idle", 6)) << "the poncho act never ended";
  EXPECT_EQ(run.PlayingLoops("rain"), 1) << "the fail touched the rain";

  for (int shown = 2; shown <= 3; ++shown) {
    run.level->SetActive(false);
    EXPECT_EQ(run.Loops(StateAudio::Playing), 0) << "the rain pours on after the level is left";
    run.RunFor(0.5);
    run.level->SetActive(true);
    EXPECT_TRUE(run.Raining()) << "no rain when the level was shown for time " << shown;
    run.RunFor(0.5);
    EXPECT_EQ(run.Loops(StateAudio::Playing), 1) << "not the one rain when shown for time " << shown;
  }
}

TEST(Level71, TheRainStartsWhenTheUmbrellaIsHandedOverFirstAndPoursOnThroughTheWin) {
  Level71Run run;
  run.Call("CaseTrue");  // before the idle routine's first wait is over
  ASSERT_TRUE(run.Raining()) << "the win kept the rain from starting";
  EXPECT_EQ(run.Figure("Man").animAction, "Die") << "the idle routine cut into the strike";
  run.RunFor(6);
  EXPECT_EQ(run.Figure("Man").animAction, "Die") << "he did not stay as the strike left him";
  EXPECT_EQ(run.PlayingLoops("rain"), 1) << "the win touched the rain";
  run.level->SetActive(false);
  EXPECT_EQ(run.Loops(StateAudio::Playing), 0);
}

}  // namespace
