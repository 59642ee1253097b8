// Level 26's sound beyond its screenplay: the gull's wings beat only while it flies in a reaction, and
// leaving the level in mid-flight, in either case, leaves no wings beating at home. The level's real figures
// play on a bare gameplay hub with short recipes in place of its sounds.
#include "kit/character.hpp"
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level26
components:
  - Level26:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      birdCharacter: ~/Bird
      fishDrag: ~/Fish
      pointBirdMoveToFish: ~/ToFish
      pointBirdMoveOutRight: ~/OutRight
      pointBirdMoveOutLeft: ~/OutLeft
      bGScrollMovement: ~/Clouds
      bGScrollMovementExtra: ~/Streaks
      bGLanding: ~/Ground
      pointLanding: ~/Landing
      speedBird: 4
      durationDrop: 0.5
      timeWaitBirdFlyAfterShot: 0.3
      speedDrop: 9
      speedLandingShow: 30
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/26/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Bird
    position: [0, 2, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/26/gull.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Fish
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - {name: ToFish, position: [1, 0, 0]}
  - {name: OutRight, position: [8, 2, 0]}
  - {name: OutLeft, position: [-8, 2, 0]}
  - name: Clouds
    components: [{BGScrollMovement: {typeScroll: Vertical, speedMovement: 0.25, isScrollRight: false}}]
    children: [{name: picture, components: [{SpriteRenderer: {size: [15, 42]}}]}]
  - {name: Streaks, active: false}
  - {name: Ground, active: false, position: [0, -21, 0]}
  - {name: Landing, position: [0, -2.42, 0]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level26Run : kit_test::LevelWorld {
  Level26Run() : LevelWorld({}, {{&AudioClipData::tiengVoCanhAudioClip, "tiengVoCanhAudioClip"}}) {
    Open(kLevel);
  }
  const std::string& Gull() const { return level->Find("Bird")->Get<Character>()->animAction; }
  int Wings(StateAudio state) const { return Loops(state); }
};

// The gull flies in both reactions: off with the fish, and away from the shot. Going home while it is in the
// air stops its wings; a paused player would start again the next time all sounds resume.
TEST(Level26, LeavingWhileTheGullFliesLeavesNoWingsBeating) {
  for (const char* outcome : {"CaseFail", "CaseTrue"}) {
    Level26Run run;
    run.RunFor(0.3);
    EXPECT_EQ(run.Wings(StateAudio::Playing), 0) << outcome << ": the perched gull is quiet";
    run.Call(outcome);
    run.RunFor(0.45);
    ASSERT_EQ(run.Gull(), "Fly") << outcome;
    ASSERT_EQ(run.Wings(StateAudio::Playing), 1) << outcome << ": its wings beat as it flies";
    run.level->SetActive(false);
    EXPECT_EQ(run.Wings(StateAudio::Playing), 0) << outcome << ": its wings beat on at home";
    EXPECT_EQ(run.Wings(StateAudio::Pause), 0) << outcome;
  }
}

}  // namespace
