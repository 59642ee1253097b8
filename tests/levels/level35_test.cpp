// Level 35's timing beyond its screenplay: the couple's idle cycle runs on beside the true case, which waits
// for the poisoned meal ("Eat_2") and then for "Die". Whenever the steak reaches the sill - early or late in
// their "Happy" pause, or during a meal - they end up eating the poisoned fish and dying of it. An idle meal
// begun after the poisoned fish was served used to take its place, and the level waited for ever. The
// level's real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <string>

#include "level_world.hpp"

namespace {

// Long pauses between meals, a quick gull and a short pour, so that the poisoned meal is served early in a
// pause and lasts beyond it.
const char* const kLevel = R"(
name: Level35
components:
  - Level35:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Couple
      thuocDocCharacter: ~/Poison/Figure
      bepCharacter: ~/Grill
      birdCharacter: ~/Gull
      pointBirdMoveOut: ~/Out
      thitMatDat: ~/OnGround
      thitCuaSo: ~/OnSill
      thitDrag: ~/Steak
      thuocDocDrag: ~/Poison
      durationHappy: 3
      speedBird: 100
      timeDelayHumanEatDie: 0.2
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Out, timeDelay: 30}, {pointSpawn: ~/Out, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Couple
    components:
      - SkeletonAnimation: {skeletonData: levels/35/couple.figure.yaml, animationName: Happy, loop: true}
      - Character: {}
  - name: Grill
    components:
      - SkeletonAnimation: {skeletonData: levels/35/grill.rig.yaml, animationName: Nuong_Ca_1, loop: true}
      - Character: {}
  - name: Gull
    position: [-3, 3, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/35/gull.rig.yaml, animationName: Fly, loop: true}
      - Character: {}
  - name: Poison
    position: [2, 1, 0]
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {}}]
    children:
      - name: Figure
        components:
          - SkeletonAnimation: {skeletonData: levels/35/poison.rig.yaml, animationName: Idle, loop: true}
          - Character: {}
  - name: Steak
    position: [-2, -2, 0]
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {}}]
  - {name: OnGround, active: false, position: [1, -2, 0]}
  - {name: OnSill, active: false, position: [3, 1, 0]}
  - {name: Out, position: [4, 4, 0]}
)";

struct Level35Run : kit_test::LevelWorld {
  Level35Run()
      : LevelWorld({&AudioClipData::nhanVatNuAnMungLucDuocAnThitAudioClip,
                    &AudioClipData::tiengChimHaiAuKeuAudioClip, &AudioClipData::nhanVatNamNgoDocChetAudioClip,
                    &AudioClipData::nhanVatNuNgoDocChetAudioClip},
                   {{&AudioClipData::tiengVoCanhAudioClip, "wings"}}) {
    Open(kLevel);
  }
  const std::string& Couple() { return Figure("Couple").animAction; }
};

TEST(Level35, TheCoupleDieOfThePoisonWheneverTheSteakReachesTheSill) {
  // Seconds after the level opens: early in their first pause, with most of it still to come; at its very
  // end, so that one more idle meal begins first; in the middle of that meal; and in the next pause.
  for (double at : {0.2, 1.0, 2.9, 4.0, 6.5}) {
    Level35Run run;
    run.RunFor(at);
    run.Call("DropThitCuaSo");
    ASSERT_TRUE(run.RunUntil("Couple", "Eat_2", 12))
        << "the poisoned meal never came, steak at " << at << " s";
    EXPECT_TRUE(run.RunUntil("Couple", "Die", 6)) << "an idle meal took the poisoned one's place, steak at "
                                                  << at << " s, the couple at " << run.Couple();
    // "Die" plays to its end: nothing of the idle cycle replaces it.
    run.RunFor(5);
    EXPECT_EQ(run.Couple(), "Die") << "steak at " << at << " s";
  }
}

}  // namespace
