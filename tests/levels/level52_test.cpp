// Level 52's own logic beyond its screenplay: his laugh is one repeating call, started again by every hammer
// blow, so it never doubles up - not even when the blow lands before the idle routine has started it.
#include <string_view>
#include <vector>

#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level52
components:
  - Level52:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Hunter
      buaDrag: ~/Hammer
  - ControllInteractiveInGame: {}
children:
  - name: Hunter
    components:
      - SkeletonAnimation: {skeletonData: levels/52/hunter.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Hammer
    position: [-3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
)";

struct Level52Run : kit_test::LevelWorld {
  Level52Run() : LevelWorld({&AudioClipData::buaDapVaoBangAudioClip}) {
    clips->nhanVatCuoiKhiNhinKhoBauAudioClip = eng::AudioClipRef("nhanVatCuoiKhiNhinKhoBauAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  std::vector<double> LaughsSince(double from) const {
    return HeardSince("nhanVatCuoiKhiNhinKhoBauAudioClip", from);
  }
};

TEST(Level52, AfterEveryHammerBlowHeLaughsOnceASecondAfterTheResetAndThenEveryThreeSeconds) {
  const struct {
    const char* when;
    double blowAt;  // seconds after the level opened
  } cases[] = {{"before the idle routine has started the laugh", 0}, {"while he laughs", 5.5}};
  for (const auto& c : cases) {
    Level52Run run;
    run.RunFor(c.blowAt);
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil("Hunter", "DapBua", 1)) << c.when;
    ASSERT_TRUE(run.RunUntil("Hunter", "Idle", 5)) << c.when;
    const double reset = run.world.GetClock().Time();
    run.RunFor(7.5);
    const std::vector<double> heard = run.LaughsSince(reset);
    ASSERT_EQ(heard.size(), 3u) << c.when;
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 1 + 3.0 * double(i), 0.05) << c.when;
  }
}

}  // namespace
