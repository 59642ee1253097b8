// Level 41's own logic beyond its screenplay: the cheese put down during a chase lies there at once but
// changes nothing until that chase and its pause are over; the last chase waits for the monster alone; and
// the breaker set back to off after the shock does not throw itself again. The level's real figures play on
// a bare gameplay hub with short recipes in place of its sounds.
#include "core/widgets.hpp"
#include "level_world.hpp"

namespace {

// Chases along y 0 from x -6 (mouse) and -8 (monster) to x 6 and 8 at 4 units a second, a second apart;
// the last chase at 8 units a second, the mouse stopping at x 0, the monster at x -1.
constexpr const char* kLevelYaml = R"(
name: Level41
components:
  - Level41:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      mouseCharacter: ~/Mouse
      monsterCharacter: ~/Monster
      cauDaoTogge: ~/Breaker
      pointMouseStart: ~/MouseStart
      pointMonsterStart: ~/MonsterStart
      pointMouseEnd: ~/MouseEnd
      pointMonsterEnd: ~/MonsterEnd
      pointMouseCenter: ~/MouseCenter
      pointMonsterCenter: ~/MonsterCenter
      phoMaiPlaceObject: ~/Cheese
      speedRun: 4
      speedRunAfter: 8
      timeDelayRun: 1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood, timeWaitShowBlood: 0}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - {name: MouseStart, position: [-6, 0, 0]}
  - {name: MonsterStart, position: [-8, 0, 0]}
  - {name: MouseEnd, position: [6, 0, 0]}
  - {name: MonsterEnd, position: [8, 0, 0]}
  - {name: MouseCenter, position: [0, -1, 0]}
  - {name: MonsterCenter, position: [-1, -1, 0]}
  - {name: Cheese, active: false}
  - name: Breaker
    components: [{ToggeObject: {callbackChangeState: [{target: "~", call: Level41.TurnOnCauDao}]}}]
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/41/man.figure.yaml, animationName: Fix, loop: true}
      - Character: {}
  - name: Mouse
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/41/mouse.rig.yaml, animationName: Run, loop: true}
      - Character: {}
  - name: Monster
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/41/beast.rig.yaml, animationName: Run, loop: true}
      - Character: {}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat, loop: false}
      - Character: {}
)";

struct Level41Run : kit_test::LevelWorld {
  Level41Run()
      : LevelWorld({&AudioClipData::giatDienAudioClip, &AudioClipData::nhanVatHetAudioClip},
                   {{&AudioClipData::quaiVatCamChayAudioClip, "chase"}}) {
    Open(kLevelYaml);
    Step();
  }
  float X(const char* name) const { return level->Find(name)->LocalPosition().x; }
  bool Shown(const char* name) const { return level->Find(name)->ActiveSelf(); }
};

TEST(Level41, TheCheeseWaitsForTheChaseUnderWayAndTheLastChaseWaitsForTheMonsterAlone) {
  Level41Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Monster") && run.X("Monster") > -4; }, 5)) << "no chase";
  run.Call("CaseTrue");
  EXPECT_TRUE(run.Shown("Cheese")) << "the cheese lies there at once";

  // The chase under way runs out to the end at its own pace, and the chasers go out of sight for the pause.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Monster"); }, 5));
  EXPECT_NEAR(run.X("Monster"), 8, 1e-3) << "the chase under way was cut short";
  EXPECT_EQ(run.PlayingLoops("chase"), 0) << "the running goes quiet in the pause";
  run.RunFor(0.8);
  EXPECT_FALSE(run.Shown("Monster")) << "the last chase started before the pause was over";

  // The last chase: the mouse grabs the cheese and runs on with it; the monster cuts through the man.
  ASSERT_TRUE(run.RunUntil([&] { return run.Figure("Mouse").animAction == "Run_Pm"; }, 3));
  EXPECT_FALSE(run.Shown("Cheese")) << "the mouse took the cheese";
  EXPECT_EQ(run.PlayingLoops("chase"), 1);
  ASSERT_TRUE(run.RunUntil("Man", "Die", 3));
  // (within the one frame of its run on that the wait takes)
  EXPECT_NEAR(run.X("Monster"), -1, 8.0 / 60 + 1e-3) << "he falls when the monster reaches him";

  // The monster, starting further back, reaches the end after the mouse; neither is seen after it.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Monster"); }, 3));
  EXPECT_NEAR(run.X("Monster"), 8, 1e-3);
  EXPECT_FALSE(run.Shown("Mouse"));
  EXPECT_EQ(run.PlayingLoops("chase"), 0);
  EXPECT_TRUE(run.Shown("Blood"));
}

TEST(Level41, TheBreakerSetBackOffAfterTheShockDoesNotThrowItselfAgain) {
  Level41Run run;
  run.RunFor(0.5);
  ToggeObject& breaker = *run.level->Find("Breaker")->Get<ToggeObject>();
  breaker.ChangeState();
  EXPECT_EQ(run.Figure("Man").animAction, "Shockwave");
  ASSERT_TRUE(run.RunUntil("Man", "Fix", 6)) << "he never got back to work";
  EXPECT_FALSE(breaker.isState) << "the breaker was left on";

  // Had setting it back fired its change, he would be shocked again.
  EXPECT_FALSE(run.RunUntil("Man", "Shockwave", 3));

  // And he can be shocked again by the next throw.
  breaker.ChangeState();
  EXPECT_EQ(run.Figure("Man").animAction, "Shockwave");
}

}  // namespace
