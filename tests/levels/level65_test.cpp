// Level 65's state beyond its screenplay: the bucket in the fisher's place as he bends to bait decides the
// whole cast, and only a meat cast ends the level. A swap made while a cast runs waits for the next one,
// however the buckets are tapped meanwhile; two quick taps turn the buckets round where they are and leave
// the worms in place. The level's real fisher plays on a bare gameplay hub with short recipes in place of
// its sounds.
#include <string>
#include <vector>

#include "core/level_base.hpp"
#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level65
components:
  - Level65:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Fisher
      xoGiun: ~/Worms
      xoThit: ~/Meat
      fxBlood: ~/Blood
      durationSwap: 0.4
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Fisher, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/Meat}]
  - ControllInteractiveInGame: {}
children:
  - name: Fisher
    components:
      - SkeletonAnimation: {skeletonData: levels/65/fisher.figure.yaml, animationName: Moc_Giun}
      - Character: {}
  - {name: Worms, position: [1, 0, 0]}
  - {name: Meat, position: [3, 0, 0]}
  - {name: Blood, active: false}
)";

struct Level65Run : kit_test::LevelWorld {
  Level65Run() : LevelWorld({&AudioClipData::laHetKhiBiCanAudioClip, &AudioClipData::quangMoiCauAudioClip}) {
    Open(kLevel);
    RunFor(0.2);
  }
  float X(const char* bucket) const { return level->Find(bucket)->LocalPosition().x; }
  bool StepDone() { return level->Get<LevelBase>()->hintsRefsArray.at(0).isDone; }
};

TEST(Level65, TheBucketInPlaceAtTheBaitDecidesTheWholeCast) {
  struct Case {
    const char* name;
    int tapsBefore;   // taps before he bends to bait in the second cycle
    int tapsDuring;   // taps while that cycle casts
    const char* bait;  // what he hooks in the second cycle
    const char* catchOf;
    bool ends;
  };
  const Case cases[] = {
      {"no tap", 0, 0, "Moc_Giun", "NgoiCau_Fish", false},
      {"the meat swapped in", 1, 0, "Moc_Thit", "NgoiCau_Vurn", true},
      {"swapped in and back again", 2, 0, "Moc_Giun", "NgoiCau_Fish", false},
      {"the worms swapped back too late", 1, 1, "Moc_Thit", "NgoiCau_Vurn", true},
      {"the meat swapped in too late", 0, 1, "Moc_Giun", "NgoiCau_Fish", false},
  };
  for (const Case& c : cases) {
    Level65Run run;
    // The first cycle is a worm's: taps made during it count from the next.
    ASSERT_TRUE(run.RunUntil("Fisher", "NgoiCau_Fish", 5)) << c.name;
    for (int i = 0; i < c.tapsBefore; ++i) run.Call("PickToXo"), run.RunFor(0.6);
    ASSERT_TRUE(run.RunUntil("Fisher", c.bait, 8)) << c.name;
    run.RunFor(0.5);
    for (int i = 0; i < c.tapsDuring; ++i) run.Call("PickToXo"), run.RunFor(0.6);
    EXPECT_TRUE(run.RunUntil("Fisher", c.catchOf, 4)) << c.name;
    EXPECT_EQ(run.RunUntil("Fisher", "Die_Loop", 8), c.ends) << c.name;
    EXPECT_EQ(run.Figure("Fisher").animAction == "Die_Loop", c.ends) << c.name << ": the next cycle began";
  }
}

TEST(Level65, ATapDuringASwapTurnsTheBucketsRoundWhereTheyAre) {
  Level65Run run;
  run.Call("PickToXo");
  EXPECT_TRUE(run.StepDone()) << "the meat is on its way to his place";
  run.RunFor(0.2);
  EXPECT_GT(run.X("Worms"), 1.5f);
  EXPECT_LT(run.X("Worms"), 2.5f) << "halfway";
  run.Call("PickToXo");
  EXPECT_FALSE(run.StepDone()) << "the worms are on their way back";
  run.RunFor(0.6);
  EXPECT_FLOAT_EQ(run.X("Worms"), 1);
  EXPECT_FLOAT_EQ(run.X("Meat"), 3);
}

}  // namespace
