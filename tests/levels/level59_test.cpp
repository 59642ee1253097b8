// Level 59's own logic beyond its screenplay: the fatal charge. With the torch in the hay the cow's hit
// starts his death while the idle routine may still be busy with his leaps; however the leaps and the charge
// are timed, the death plays out to its end on his place and the level ends.
#include <fmt/format.h>

#include <string>

#include "engine/log/log.hpp"
#include "level_world.hpp"

namespace {

// The level with the template's points; the speeds are the test's.
std::string Level(float speedCow, float speedHumanJump) {
  return fmt::format(R"(
name: Level59
components:
  - Level59:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Farmer
      fInCharacter: ~/Fire
      cowCharacter: ~/Cow
      pointHumanUp: ~/Up
      pointHumanDown: ~/OnHay
      pointCowMoveInHumanStartJump: ~/CowStops
      pointCowMoveInHuman: ~/HisPlace
      pointCowMoveOutLeft: ~/CowOut
      pointFUp: ~/FireUp
      boxDropObject: ~/Box
      pointCowProud: ~/CowProud
      speedCow: {}
      speedHumanJump: {}
      speedFIn: 5
      timeDelayCowMoveIn: 3
      itemCollectEndLevelsConfig: [{{pointSpawn: ~/HisPlace, timeDelay: 0.3}}]
  - ControllInteractiveInGame: {{}}
children:
  - name: Farmer
    position: [1.0, -3.35]
    components:
      - SkeletonAnimation: {{skeletonData: levels/59/farmer.figure.yaml, animationName: Idle, loop: true}}
      - Character: {{defaultLayer: 10}}
  - name: Fire
    active: false
    position: [-3.0, -3.0]
    components:
      - SkeletonAnimation: {{skeletonData: fx/fire/fire.rig.yaml, animationName: Burn, loop: true}}
      - Character: {{}}
  - name: Cow
    active: false
    position: [7.6, -3.2]
    components:
      - SkeletonAnimation: {{skeletonData: levels/59/cow.rig.yaml, animationName: Run, loop: true}}
      - Character: {{}}
  - {{name: Up, position: [-1.0, 0.2]}}
  - {{name: OnHay, position: [-3.0, -1.3]}}
  - {{name: CowStops, position: [4.7, -3.2]}}
  - {{name: HisPlace, position: [1.0, -3.35]}}
  - {{name: CowOut, position: [-7.6, -3.2]}}
  - {{name: FireUp, position: [-3.0, -1.7]}}
  - {{name: CowProud, position: [3.4, -3.0]}}
  - name: Box
    components: [{{BoxCollider: {{size: [3, 3]}}}}, {{DropTarget: {{}}}}]
)",
                     speedCow, speedHumanJump);
}

struct Level59Run : kit_test::LevelWorld {
  // The level's "Complete" line, the last step of its win ending.
  bool completed = false;
  int listener;
  bool logWasOn = eng::Log::Enabled();
  Level59Run(float speedCow, float speedHumanJump)
      : LevelWorld({&AudioClipData::nhanVatCuoiKhiNhinKhoBauAudioClip,
                    &AudioClipData::boKeuTruocKhiChayDenHucAudioClip,
                    &AudioClipData::boHucTrungNguoiAudioClip}) {
    eng::Log::SetEnabled(true);
    listener = eng::Log::AddListener([this](eng::LogLevel, std::string_view line) {
      if (line == "Complete") completed = true;
    });
    Open(Level(speedCow, speedHumanJump));
  }
  ~Level59Run() {
    eng::Log::RemoveListener(listener);
    eng::Log::SetEnabled(logWasOn);
  }
};

TEST(Level59, TheFatalChargeAlwaysPlaysHisDeathOutOnHisPlaceAndEndsTheLevel) {
  const struct {
    const char* when;
    float speedCow, speedHumanJump;
  } cases[] = {
      {"the hit as he lands back on his place (the template's timing)", 3.0f, 10},
      {"the hit while he is on his way back up off the hay", 4.9f, 10},
      {"the hit while he is still on his first leap", 12, 2},
  };
  for (const auto& c : cases) {
    Level59Run run(c.speedCow, c.speedHumanJump);
    run.RunFor(0.5);
    run.Call("DropF");  // the torch in the hay before the first charge
    // The end items wait for the monster in the game; here only the level's own ending is watched.
    ASSERT_TRUE(run.RunUntil("Farmer", "Die", 10)) << c.when;
    run.SetNexting(true);
    EXPECT_TRUE(run.RunUntil([&] { return run.completed; }, 8)) << c.when;
    EXPECT_EQ(run.Figure("Farmer").animAction, "Die") << c.when;
    const eng::Vec3 at = run.level->Find("Farmer")->LocalPosition();
    EXPECT_NEAR(at.x, 1.0, 1e-3) << c.when;
    EXPECT_NEAR(at.y, -3.35, 1e-3) << c.when;
  }
}

}  // namespace
