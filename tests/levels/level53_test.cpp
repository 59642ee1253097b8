// Level 53's own logic beyond its screenplay: the kiss is one repeating call, started again after every
// drink, so it never doubles up - not even when the wine is handed over before the idle routine has started
// it; and once the gas has gone up the bottle burst in the bang stays gone and no kiss is heard again.
#include <string_view>
#include <vector>

#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level53
components:
  - Level53:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Couple
      wineDrag: ~/Wine
      fxExplosion: ~/Bang
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Couple, timeDelay: 30}, {pointSpawn: ~/Couple, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Couple
    components:
      - SkeletonAnimation: {skeletonData: levels/53/couple.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Wine
    position: [3, -1]
    components: [{BoxCollider: {size: [1, 2]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - name: Bang
    components: [{ParticleSystem: {playOnAwake: false}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level53Run : kit_test::LevelWorld {
  Level53Run()
      : LevelWorld({&AudioClipData::nhanVatNuWowAudioClip, &AudioClipData::biDamXuyenQuaNguoiAudioClip,
                    &AudioClipData::nhanVatNamLaHetKhiChetAudioClip,
                    &AudioClipData::nhanVatNuNgoDocChetAudioClip}) {
    clips->tiengHonAudioClip = eng::AudioClipRef("tiengHonAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  std::vector<double> KissesSince(double from) const { return HeardSince("tiengHonAudioClip", from); }
};

TEST(Level53, AfterEveryDrinkTheKissIsHeardOnceASecondAfterTheResetAndThenEveryThreeSeconds) {
  const struct {
    const char* when;
    double drinkAt;  // seconds after the level opened
  } cases[] = {{"before the idle routine has started the kiss", 0}, {"while they kiss", 5.5}};
  for (const auto& c : cases) {
    Level53Run run;
    run.RunFor(c.drinkAt);
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil("Couple", "UongRuou", 1)) << c.when;
    ASSERT_TRUE(run.RunUntil("Couple", "Idle", 5)) << c.when;
    const double reset = run.world.GetClock().Time();
    run.RunFor(7.5);
    const std::vector<double> heard = run.KissesSince(reset);
    ASSERT_EQ(heard.size(), 3u) << c.when;
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 1 + 3.0 * double(i), 0.05) << c.when;
  }
}

TEST(Level53, TheBottleBurstInTheBangStaysGoneAndTheKissingStopsForGood) {
  Level53Run run;
  run.RunFor(0.5);
  eng::Object& wine = *run.level->Find("Wine");
  run.Call("CaseTrue");
  ASSERT_TRUE(run.RunUntil("Couple", "Die_Loop", 8));
  run.RunFor(1);
  EXPECT_FALSE(wine.ActiveSelf());
  EXPECT_TRUE(run.KissesSince(0.5).empty()) << "no kiss after the gas went up";
}

}  // namespace
