// Level 75's own logic beyond its screenplay: the climb is never stopped, only frozen by pausing his move
// along the wall, so a case must hold him even when it comes in the frame between two legs (when there is
// no move to pause yet), and the selfie must let him go on from the hold where it stopped him. The level's
// real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <cmath>

#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level75
components:
  - Level75:
      controllInteractiveInGame: "~"
      boyCharacter: ~/Boy
      birdCharacter: ~/Crow
      pointLeft: ~/Left
      pointRight: ~/Right
      pointBirdMoveIn: ~/Boy/Over
      pointBirdMoveOut: ~/Away
      mobilePick: ~/Phone
      boySpeedMove: 1.5
      birdSpeedMove: 8
      bloodHumanDieArray: [{bloodCharacter: ~/Boy, timeWaitShowBlood: 30}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Boy, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - {name: Left, position: [-1.6, -0.45]}
  - {name: Right, position: [1.6, -0.45]}
  - {name: Away, position: [-7, 7]}
  - {name: Phone}
  - name: Boy
    position: [0.6, -0.45]
    components:
      - SkeletonAnimation: {skeletonData: levels/75/boy.figure.yaml, animationName: Leo_Tuong, loop: true}
      - Character: {}
    children:
      - {name: Over, position: [0, 4.3]}
  - name: Crow
    position: [7, 5]
    components:
      - SkeletonAnimation: {skeletonData: levels/75/crow.rig.yaml, animationName: Fly, loop: true}
      - Character: {}
)";

struct Level75Run : kit_test::LevelWorld {
  Level75Run()
      : LevelWorld({&AudioClipData::tiengChupAnhAudioClip, &AudioClipData::ngacNhienAudioClip,
                    &AudioClipData::lahetAudioClip, &AudioClipData::nhanVatRoiChamDatAudioClip}) {
    Open(kLevelYaml);
  }
  float BoyX() { return level->Find("Boy")->LocalPosition().x; }
  bool PhoneShown() { return level->Find("Phone")->ActiveSelf(); }
};

TEST(Level75, ACaseInTheFrameBetweenTwoLegsStillHoldsHimWhereHeIs) {
  Level75Run run;
  // The first leg ends at the left end; the next frame would start him back to the right.
  ASSERT_TRUE(run.RunUntil([&] { return std::abs(run.BoyX() - -1.6f) < 1e-4f; }, 5)) << "he never got there";
  run.Call("CaseTrue");
  run.RunFor(2);
  EXPECT_NEAR(run.BoyX(), -1.6f, 1e-4f) << "he climbs on along the wall as he falls off it";
}

TEST(Level75, TheSelfieStopsHimWhereHeClingsAndHeClimbsOnFromThere) {
  Level75Run run;
  run.RunFor(0.5);  // on his way to the left end
  const float stopped = run.BoyX();
  ASSERT_LT(stopped, 0.6f);
  ASSERT_GT(stopped, -1.6f);

  run.Call("CaseFail");
  EXPECT_FALSE(run.PhoneShown()) << "the phone stays on the grass while it is in his hand";
  run.RunFor(1.5);
  EXPECT_NEAR(run.BoyX(), stopped, 1e-4f) << "he moves along the wall while taking his selfie";

  ASSERT_TRUE(run.RunUntil("Boy", "Leo_Tuong", 3)) << "he never climbed on";
  EXPECT_TRUE(run.PhoneShown());
  run.RunFor(0.3);
  EXPECT_LT(run.BoyX(), stopped) << "he does not carry on towards the left end";
  EXPECT_GT(run.BoyX(), stopped - 0.6f) << "he jumped rather than climbed on from where he was";
}

}  // namespace
