// Level 80's giggle beyond its screenplay: a stick cuts the giggle off at once, and after the snap she
// giggles again half a second after she has calmed down and then every five seconds, never twice over -
// not even when the stick comes before her giggling has started; once struck by the lightning she giggles
// no more. The level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>
#include <vector>

#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level80
components:
  - Level80:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Girl
      queDrag: ~/Stick
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/80/girl.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Stick
    position: [3, -1]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
)";

struct Level80Run : kit_test::LevelWorld {
  Level80Run()
      : LevelWorld({&AudioClipData::nhanVatNuHoangMangAudioClip, &AudioClipData::nhanVatNuNgaXuongChetAudioClip}) {
    std::ofstream(dir / "sounds/giggle.yaml") << "layers: [{osc: sine, freq: 660, length: 1.5}]\nlength: 1.5\n";
    clips->nhanVatNuCuoiAudioClip = eng::AudioClipRef("nhanVatNuCuoiAudioClip", "giggle");
    clips->setDanhAudioClip = eng::AudioClipRef("setDanhAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  int GigglesPlaying() const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->stateAudio == StateAudio::Playing && p->Clip().Slot() == "nhanVatNuCuoiAudioClip") ++n;
    return n;
  }
};

TEST(Level80, AfterTheStickSheGigglesHalfASecondAfterCalmingDownAndThenEveryFiveSeconds) {
  const struct {
    const char* when;
    double stickAt;  // seconds after the level opened
  } cases[] = {{"before her giggling has started", 0}, {"halfway through a giggle", 1.2}};
  for (const auto& c : cases) {
    Level80Run run;
    run.RunFor(c.stickAt);
    run.Call("CaseFail");
    EXPECT_EQ(run.GigglesPlaying(), 0) << c.when << ": the stick did not cut the giggle off";
    ASSERT_TRUE(run.RunUntil("Girl", "Gay_Loop", 3)) << c.when;
    ASSERT_TRUE(run.RunUntil("Girl", "Idle", 3)) << c.when;
    const double calm = run.world.GetClock().Time();
    run.RunFor(11);
    const std::vector<double> giggles = run.HeardSince("nhanVatNuCuoiAudioClip", calm);
    ASSERT_EQ(giggles.size(), 3u) << c.when << ": she giggles twice over, or not at all";
    EXPECT_NEAR(giggles[0], 0.5, 0.05) << c.when;
    EXPECT_NEAR(giggles[1], 5.5, 0.05) << c.when;
    EXPECT_NEAR(giggles[2], 10.5, 0.05) << c.when;
  }
}

TEST(Level80, OnceStruckByTheLightningSheGigglesNoMore) {
  Level80Run run;
  run.RunFor(1.2);
  ASSERT_EQ(run.GigglesPlaying(), 1);
  run.Call("CaseTrue");
  EXPECT_EQ(run.GigglesPlaying(), 0) << "the club did not cut the giggle off";
  const double struck = run.world.GetClock().Time();
  run.RunFor(12);
  EXPECT_TRUE(run.HeardSince("nhanVatNuCuoiAudioClip", struck).empty());
  EXPECT_EQ(run.Heard("setDanhAudioClip"), 1) << "the lightning never struck";
}

}  // namespace
