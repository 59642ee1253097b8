// Level 2's own logic beyond its screenplay: which kick the boy plays depends on whether his newspaper is wet
// at the moment of the drop, and the watering loop is one player, paused between waterings and resumed, that
// the true case and leaving the level stop. The level's real figures and railing play on a bare gameplay hub
// with short recipes in place of its sounds.
#include <algorithm>
#include <fstream>

#include "engine/anim/animator.hpp"
#include "level_world.hpp"

namespace {

// Every field of the level, its figures and railing from the game's own files, the rest bare objects.
const char* kLevel = R"(
name: Level2
components:
  - Level2:
      controllInteractiveInGame: "~"
      girlCharacter: ~/Girl
      boyCharacter: ~/Boy
      ballObject: ~/Ball
      ballObjectDrag: ~/BallDrag
      waterObject: ~/Water
      pointStartBall: ~/Points
      pointBallStartShot: ~/Points
      pointBallToLanCan: ~/Points
      pointBallToOut: ~/Points
      pointGirlFall: ~/Points
      lanCanAC: ~/Railing
      waterDropCharacter: ~/Water/Drops
      fxShotToLanCanObject: ~/Points
      speedBall: 10
      speedGirl: 10
      durationDance: 1
      timeWaitAngry: 1
      timeDelayShotPrepare: 0.2
      timeDelayShot: 0.1
      timeMoveToStartShot: 0.2
      timeDelayHumanDie: 0.5
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Points}, {pointSpawn: ~/Points}]
  - ControllInteractiveInGame: {}
children:
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/02/girl.figure.yaml, animationName: Happy, loop: true}
      - Character: {}
  - name: Boy
    components:
      - SkeletonAnimation: {skeletonData: levels/02/boy.figure.yaml, animationName: Read_Newspaper, loop: true}
      - Character: {}
  - name: Water
    children:
      - name: Drops
        active: false
        components:
          - SkeletonAnimation: {skeletonData: levels/02/water.rig.yaml, animationName: tuoicay, loop: true}
          - Character: {}
  - name: Railing
    components: [{Animator: {}}]
    children:
      - {name: End, children: [{name: Piece}, {name: Splinters, active: false}]}
      - {name: Stub, active: false}
      - {name: FlowerBox, children: [{name: Box}, {name: Spilled, active: false}]}
      - {name: DustEnd, active: false}
      - {name: DustBox, active: false}
  - {name: Ball, active: false}
  - {name: BallDrag}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
  - {name: Points}
)";

// One run of the level from its activation; one at a time, as the sound manager is one per game.
struct Level2Run : kit_test::LevelWorld {
  Level2Run()
      : LevelWorld({&AudioClipData::nhanVatNuCuoiAudioClip, &AudioClipData::tucGianAudioClip,
                    &AudioClipData::sutBongAudioClip, &AudioClipData::lanCanBiVoAudioClip},
                   {{&AudioClipData::tuoiCayAudioClip, "tuoiCayAudioClip"}}) {
    Open(kLevel, [](eng::Object& level) {
      level.Find("Railing")->Get<eng::Animator>()->SetController(
          eng::LoadAnimatorController(kit_test::kGameAssets / "levels/02/railing.anim.yaml"));
    });
  }
  void CaseTrue() { Call("CaseTrue"); }
};

TEST(Level2, TheKickIsTheWetOneOnlyWhileThePaperIsWet) {
  struct Case {
    const char* figure;
    const char* playing;  // the moment of the drop: this figure has just started this animation
    const char* kick;
  };
  const Case cases[] = {
      {"Boy", "Read_Newspaper", "Play_Football_Kho"},     {"Girl", "Spray", "Play_Football_Kho"},
      {"Boy", "Read_Newspaper_Uot", "Play_Football_Uot"}, {"Boy", "Angry", "Play_Football_Uot"},
      {"Boy", "Read_Newspaper_Kho", "Play_Football_Kho"},
  };
  for (const Case& c : cases) {
    Level2Run run;
    ASSERT_TRUE(run.RunUntil(c.figure, c.playing)) << c.playing;
    run.Frame();
    run.CaseTrue();
    run.Frame();
    EXPECT_EQ(run.Figure("Boy").animAction, c.kick) << "a drop during " << c.playing;
    // The bare hub has no end items, so the run stops before the deaths.
    for (int i = 0; i < 40; ++i) run.Frame();
    EXPECT_EQ(run.Figure("Girl").animAction, "Fall")
        << "the railing broke, after a drop during " << c.playing;
    EXPECT_TRUE(run.level->Find("Railing/Stub")->ActiveSelf());
  }
}

TEST(Level2, TheWateringLoopIsPausedBetweenWateringsAndStoppedForGood) {
  Level2Run run;
  ASSERT_TRUE(run.RunUntil("Girl", "Spray"));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u);
  AudioPlayer* loop = run.Loops().front();
  EXPECT_EQ(loop->stateAudio, StateAudio::Playing);

  ASSERT_TRUE(run.RunUntil("Girl", "Idle"));
  EXPECT_EQ(loop->stateAudio, StateAudio::Pause) << "the end of a watering pauses the loop";

  ASSERT_TRUE(run.RunUntil("Girl", "Spray", 30));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u) << "the next watering resumes the same loop";
  EXPECT_EQ(run.Loops().front(), loop);
  EXPECT_EQ(loop->stateAudio, StateAudio::Playing);

  run.CaseTrue();
  run.Frame();
  EXPECT_TRUE(run.Loops().empty()) << "the true case stops the loop";
}

TEST(Level2, LeavingTheLevelStopsAPausedOrPlayingLoop) {
  for (const char* moment : {"Spray", "Idle"}) {
    Level2Run run;
    ASSERT_TRUE(run.RunUntil("Girl", moment)) << moment;
    for (int i = 0; i < 30; ++i) run.Frame();
    ASSERT_EQ(run.Loops().size(), 1u) << moment;
    run.level->SetActive(false);
    run.Frame();
    EXPECT_TRUE(run.Loops().empty()) << "left during " << moment;
  }
}

TEST(Level2, ALevelDestroyedInTheMiddleOfTheKickLeavesNothingRunning) {
  Level2Run run;
  ASSERT_TRUE(run.RunUntil("Girl", "Spray"));
  for (int i = 0; i < 30; ++i) run.Frame();
  run.CaseTrue();
  for (int i = 0; i < 20; ++i) run.Frame();  // the ball on its way to the railing
  eng::Object& ball = *run.level->Find("Ball");
  ASSERT_TRUE(ball.ActiveSelf());
  run.world.Destroy(*run.level);
  for (int i = 0; i < 3 * 60; ++i) run.Frame();  // its moves and waits find it gone
  EXPECT_TRUE(run.Loops().empty());
}

}  // namespace
