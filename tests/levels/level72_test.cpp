// Level 72's own logic beyond its screenplay: the chomps belong to his eating, not to the present, so they
// fall silent for the whole of the present's act and come back with his eating. The level's real figure
// plays on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level72
components:
  - Level72:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Eater
      bongBayDrag: ~/Balloon
      bloodHumanDieArray: [{bloodCharacter: ~/Blood, timeWaitShowBlood: 0}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Eater, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Eater
    components:
      - SkeletonAnimation: {skeletonData: levels/72/eater.figure.yaml, animationName: Eat, loop: true}
      - Character: {}
  - name: Balloon
    position: [-3, -4, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat, loop: false}
      - Character: {}
)";

struct Level72Run : kit_test::LevelWorld {
  Level72Run()
      : LevelWorld({&AudioClipData::bongBayNoAudioClip, &AudioClipData::xienDamXuyenAudioClip}) {
    clips->ngoamAudioClip = eng::AudioClipRef("chomp", "blip");
    HearSounds();
    Open(kLevelYaml);
  }
  double Now() { return world.GetClock().Time(); }
};

TEST(Level72, TheChompsFallSilentForThePresentAndComeBackWithHisEating) {
  Level72Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Heard("chomp") > 0; }, 4)) << "he never chomped";

  const long chompsBefore = run.Heard("chomp");
  run.Call("CaseFail");
  const double giftFrom = run.Now();
  ASSERT_TRUE(run.RunUntil("Eater", "Gift_Box_Loop", 4));
  ASSERT_TRUE(run.RunUntil("Eater", "Eat", 4)) << "he never got back to eating";
  const double giftFor = run.Now() - giftFrom;
  EXPECT_EQ(run.Heard("chomp"), chompsBefore) << "a chomp over the present";
  EXPECT_GE(giftFor, 1.5) << "the present was not held for its moment";

  const double eatingAgain = run.Now();
  EXPECT_TRUE(run.RunUntil([&] { return !run.HeardSince("chomp", eatingAgain).empty(); }, 3))
      << "the chomps never came back";
}

}  // namespace
