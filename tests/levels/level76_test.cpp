// Level 76's own logic beyond its screenplay: the moan from the cold is a tracked one-shot that a case cuts
// off. A moan longer than the time between two moans must not let its release forget the next one (or a
// case would leave that one sounding), and a cake handed over before the moaning has begun must not start
// it twice over. The level's real figure plays on a bare gameplay hub with short recipes for its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level76
components:
  - Level76:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      banhDrag: ~/Cake
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/76/freezer.figure.yaml, animationName: Cold, loop: true}
      - Character: {}
  - name: Cake
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
)";

struct Level76Run : kit_test::LevelWorld {
  explicit Level76Run(double moanSeconds)
      : LevelWorld({&AudioClipData::nhaiBanhAudioClip, &AudioClipData::luaChayAudioClip,
                    &AudioClipData::bangNutAudioClip, &AudioClipData::roiXuongNuocAudioClip,
                    &AudioClipData::laHetKhiBiDongBangAudioClip}) {
    std::ofstream(dir / "sounds/moan.yaml")
        << "layers: [{osc: saw, freq: 180, length: " << moanSeconds << "}]\nlength: " << moanSeconds << "\n";
    clips->renViLanhAudioClip = eng::AudioClipRef("moan", "moan");
    HearSounds();
    Open(kLevelYaml);
  }
  // How many moans are sounding right now.
  int Moaning() const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::Sound && p->stateAudio == StateAudio::Playing &&
          p->Clip().Slot() == "moan")
        ++n;
    return n;
  }
};

TEST(Level76, ACaseCutsOffTheMoanEvenWhenTheLastOneRanOverIntoTheNext) {
  Level76Run run(4);  // longer than the 3 s between moans
  // The first moan starts at 0.55 s and ends at 4.55 s; the second starts at 3.55 s.
  run.RunFor(4.8);
  ASSERT_EQ(run.Moaning(), 1) << "the second moan is not sounding";
  run.Call("CaseFail");
  run.Frame();
  EXPECT_EQ(run.Moaning(), 0) << "the moan plays on through the cake";
}

TEST(Level76, ACakeBeforeTheMoaningBeganStartsItOnceWhenHeHasEaten) {
  Level76Run run(0.3);
  run.Call("CaseFail");  // before the idle routine's first wait is over
  ASSERT_TRUE(run.RunUntil("Man", "Eat", 1));
  EXPECT_EQ(run.Moaning(), 0);
  ASSERT_TRUE(run.RunUntil("Man", "Cold", 4)) << "he never went back to shivering";
  const double back = run.world.GetClock().Time();
  run.RunFor(6.8);
  const auto moans = run.HeardSince("moan", back);
  ASSERT_EQ(moans.size(), 3u) << "the moaning did not come back once, every 3 s";
  EXPECT_NEAR(moans[0], 0.5, 0.05);
  EXPECT_NEAR(moans[1] - moans[0], 3, 0.05);
}

}  // namespace
