// Level 5's own logic beyond its screenplay: the bookkeeper's idle cycle counts his polishes (a nervous look
// up after the first, then after every second one) and turns him right first, then left and right in turn;
// his whistle is one player, heard only while he polishes, that a case pauses at once and the restarted cycle
// resumes. The level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>

#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level5
components:
  - Level5:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      chaiXitDrag: ~/Spray
      goTreoObject: ~/Board
      timeWaitComplete: 0.2
      timeDelayGoTreo1: 0.3
      timeDelayGoTreo2: 0.38
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Board}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/05/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Spray
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Board}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level5Run : kit_test::LevelWorld {
  Level5Run()
      : LevelWorld(
            {&AudioClipData::xoNuocRoiXuongDatAudioClip, &AudioClipData::ketSatRoiXuongDapDatAudioClip},
            {{&AudioClipData::huytSaoDaiAudioClip, "huytSaoDaiAudioClip"},
             {&AudioClipData::doVatRoiTuCaoXuongAudioClip, "doVatRoiTuCaoXuongAudioClip"}}) {
    Open(kLevel);
  }

  Character& Man() { return Figure("Man"); }
  bool RunUntil(const std::string& animation, double seconds = 20) {
    return LevelWorld::RunUntil("Man", animation, seconds);
  }
  void Case(const char* name) { Call(name); }
};

TEST(Level5, HeLooksUpAfterTheFirstPolishThenAfterEverySecondOneAndTurnsRightFirst) {
  Level5Run run;
  std::vector<std::string> seen;
  std::vector<bool> facingRight;  // at the start of each polish after the first
  std::string last;
  for (int i = 0; i < 45 * 60; ++i) {
    run.Frame();
    const std::string& now = run.Man().animAction;
    if (now == last) continue;
    last = now;
    seen.push_back(now);
    if (now == "Cleaning_Glasses" && seen.size() > 2) facingRight.push_back(run.Man().isDirectRight);
  }
  const std::vector<std::string> expected = {"Idle",
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle",  // the opening
                                             "Cleaning_Glasses",
                                             "Idle",  // first of a pair
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle",  // second of a pair
                                             "Cleaning_Glasses",
                                             "Idle",
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle"};
  ASSERT_GE(seen.size(), expected.size());
  seen.resize(expected.size());
  EXPECT_EQ(seen, expected);
  ASSERT_GE(facingRight.size(), 4u);
  EXPECT_EQ(facingRight[0], true);
  EXPECT_EQ(facingRight[1], false);
  EXPECT_EQ(facingRight[2], true);
  EXPECT_EQ(facingRight[3], false);
}

TEST(Level5, TheWhistleIsOnePlayerPausedByACaseAndResumedAtTheNextPolish) {
  Level5Run run;
  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses"));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u);
  AudioPlayer* whistle = run.Loops().front();
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing);

  ASSERT_TRUE(run.RunUntil("Fear"));
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause) << "only heard while he polishes";

  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses"));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u);
  EXPECT_EQ(run.Loops().front(), whistle) << "the same player, resumed";
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing);

  run.Case("CaseFail");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause) << "the spray pauses it at once";
  EXPECT_EQ(run.Man().animAction, "Spray");
  ASSERT_TRUE(run.RunUntil("Idle", 5)) << "the cycle starts over with Idle";
  for (int i = 0; i < 50; ++i) run.Frame();
  EXPECT_EQ(run.Man().animAction, "Idle");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause);
  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses", 3));
  for (int i = 0; i < 10; ++i) run.Frame();
  EXPECT_EQ(run.Loops().size(), 1u);
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing) << "the restarted cycle resumes the same player";

  run.Case("CaseTrue");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause);
  EXPECT_EQ(run.Man().animAction, "Fall");
}

}  // namespace
