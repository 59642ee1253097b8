// Level 70's cycle beyond its screenplay: a beer stops the whistle-and-bite round wherever it stands, no bite
// is heard while he drinks, and the round starts afresh after it with a full whistle; however many beers
// come, there is only ever one round, so one chomp a round.
#include <vector>

#include "level_world.hpp"

namespace {

// Two seconds of whistling a round.
constexpr const char* kLevel = R"(
name: Level70
components:
  - Level70:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      chaiBiaDrag: ~/Beer
      durationHuytSao: 2
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/70/man.figure.yaml, animationName: Huyt_Sao, loop: true}
      - Character: {}
  - name: Beer
    position: [4, -2]
    components: [{BoxCollider: {size: [1, 2]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

constexpr double kWhistle = 2;
constexpr double kBite = 0.5;  // into the meal, when the chomp is heard

struct Level70Run : kit_test::LevelWorld {
  Level70Run()
      : LevelWorld({&AudioClipData::uongRuouAudioClip, &AudioClipData::tiengNuocXoiRaAudioClip,
                    &AudioClipData::xienDamXuyenAudioClip, &AudioClipData::laHetKhiBiDamXuyenAudioClip}) {
    clips->ngoamAudioClip = eng::AudioClipRef("ngoamAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  std::vector<double> ChompsSince(double from) const { return HeardSince("ngoamAudioClip", from); }
  double Now() const { return world.GetClock().Time(); }
};

TEST(Level70, ABeerStopsTheRoundAndANewOneBeginsWithAFullWhistle) {
  const struct {
    const char* when;
    double beerAt;  // seconds after the level opened
  } cases[] = {{"halfway through the whistle", 1.0}, {"in the middle of the meal", 2.3}};
  for (const auto& c : cases) {
    Level70Run run;
    run.RunFor(c.beerAt);
    run.Call("CaseFail");
    const double beer = run.Now();
    ASSERT_EQ(run.Figure("Man").animAction, "Uong_Bia") << c.when;
    ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4)) << c.when << ": he never went back to whistling";
    const double back = run.Now();
    EXPECT_TRUE(run.ChompsSince(beer + 0.05).empty()) << c.when << ": a bite was heard while he drank";

    ASSERT_TRUE(run.RunUntil("Man", "An_Thit", kWhistle + 1)) << c.when;
    EXPECT_NEAR(run.Now() - back, kWhistle, 0.15)
        << c.when << ": the whistle after the beer was not a full one";
  }
}

TEST(Level70, AfterEveryBeerThereIsOneRoundAndOneChompARound) {
  Level70Run run;
  for (double at : {0.5, 2.4}) {  // a beer while he whistles, then another during his meal
    run.RunFor(at);
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4));
  }
  ASSERT_TRUE(run.RunUntil("Man", "An_Thit", kWhistle + 1));
  const double meal = run.Now();
  run.RunFor(3 * (kWhistle + 1.6));  // three rounds of whistle and meal
  const std::vector<double> chomps = run.ChompsSince(meal);
  ASSERT_EQ(chomps.size(), 3u) << "one bite a round";
  for (size_t i = 0; i < chomps.size(); ++i)
    EXPECT_NEAR(chomps[i], kBite + double(i) * (kWhistle + 1.6), 0.1);
}

}  // namespace
