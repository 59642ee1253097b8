// Level 68's own logic beyond its screenplay: the train's run (its rumble and its whistle every few seconds)
// is the journey, not the puzzle. It starts even under a cork handed over before the run has begun, goes on
// through the death, stops for good when the level is left, and a second showing of the level runs it
// afresh, once, with a rumble of its own. The level's real figure plays on a bare gameplay hub with short
// recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level68
components:
  - Level68:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Stoker
      thanDrag: ~/Coal
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Stoker, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Stoker
    components:
      - SkeletonAnimation: {skeletonData: levels/68/stoker.figure.yaml, animationName: Xuc_Than, loop: true}
      - Character: {}
  - name: Coal
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
)";

struct Level68Run : kit_test::LevelWorld {
  Level68Run()
      : LevelWorld({&AudioClipData::khoiTranVaoKhoangTauAudioClip, &AudioClipData::omCoKhiNgatKhiAudioClip,
                    &AudioClipData::khoHieuAudioClip},
                   {{&AudioClipData::tauHoaDiChuyenAudioClip, "train"}}) {
    clips->tauHoaHuAudioClip = eng::AudioClipRef("whistle", "blip");
    HearSounds();
    Open(kLevelYaml);
  }
  double Now() const { return world.GetClock().Time(); }
};

TEST(Level68, TheTrainRunsUnderAnEarlyCorkAndThroughTheDeathAndStopsWhenTheLevelIsLeft) {
  Level68Run run;
  const double start = run.Now();
  run.Call("CaseTrue");  // before the run's first wait is over
  ASSERT_TRUE(run.RunUntil([&] { return run.PlayingLoops("train") == 1; }, 1)) << "the train never started";
  ASSERT_TRUE(run.RunUntil("Stoker", "Die_Loop", 8)) << "he never died";
  run.RunFor(3);

  // Whistles half a second into the run, then every five seconds, through the death and after it.
  const std::vector<double> whistles = run.HeardSince("whistle", start);
  ASSERT_GE(whistles.size(), 2u);
  EXPECT_NEAR(whistles[0], 0.55, 0.1);
  EXPECT_NEAR(whistles[1] - whistles[0], 5, 0.05);
  EXPECT_EQ(run.PlayingLoops("train"), 1);

  run.level->SetActive(false);
  EXPECT_EQ(run.PlayingLoops("train"), 0) << "the train rumbles on after the level is left";
  const long heard = run.Heard("whistle");
  run.RunFor(6);
  EXPECT_EQ(run.Heard("whistle"), heard) << "the whistle blows on after the level is left";
}

TEST(Level68, ASecondShowingRunsTheTrainAfreshOnce) {
  Level68Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.PlayingLoops("train") == 1; }, 1));
  run.RunFor(2);
  run.level->SetActive(false);
  run.RunFor(1);

  run.level->SetActive(true);
  const double again = run.Now();
  ASSERT_TRUE(run.RunUntil([&] { return run.PlayingLoops("train") == 1; }, 1)) << "no train the second time";
  run.RunFor(11);
  EXPECT_EQ(run.PlayingLoops("train"), 1) << "the first run's rumble plays on under the second's";
  // The second run whistles again, half a second in and then every five seconds.
  EXPECT_EQ(run.HeardSince("whistle", again).size(), 3u);
}

}  // namespace
