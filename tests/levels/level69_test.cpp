// Level 69's sound beyond its screenplay: the horse creaks only from the rocking that carries the creak
// handler, so her crying is quiet and the creaks come back with the rocking after it; the music waits
// through all of it; and leaving gives the music back, even before the level had paused it.
#include <functional>
#include <utility>
#include <vector>

#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level69
components:
  - Level69:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Girl
      boxTextDrag: ~/Stop
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/69/girl.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Stop
    position: [-3, 3]
    components: [{BoxCollider: {size: [2, 1.5]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level69Run : kit_test::LevelWorld {
  Level69Run() : LevelWorld({&AudioClipData::bongBayNoAudioClip, &AudioClipData::nhanVatNuHoangSoAudioClip}) {
    clips->nguaGoCotKet1AudioClip = eng::AudioClipRef("nguaGoCotKet1AudioClip", "blip");
    clips->nguaGoCotKet2AudioClip = eng::AudioClipRef("nguaGoCotKet2AudioClip", "blip");
    clips->NhanVatNuKhocNheAudioClip = eng::AudioClipRef("NhanVatNuKhocNheAudioClip", "blip");
    audio->PlayMusic(Loop("audioMusicGameplay", "tune"), 1);
    HearSounds();
    Open(kLevel);
  }
  StateAudio Music() const { return audio->musicAudioPlayer->stateAudio; }
  size_t CreaksSince(double from) const {
    return HeardSince("nguaGoCotKet1AudioClip", from).size() +
           HeardSince("nguaGoCotKet2AudioClip", from).size();
  }
  double Now() const { return world.GetClock().Time(); }
};

TEST(Level69, HerCryingIsQuietAndTheCreakingComesBackWithTheRocking) {
  Level69Run run;
  run.RunFor(2);
  ASSERT_GE(run.CreaksSince(0), 2u) << "she rocks forth and back from the start";
  ASSERT_EQ(run.Music(), StateAudio::Pause) << "the creaking plays in place of the music";

  run.RunFor(0.5);
  run.Call("CaseFail");
  const double cry = run.Now();
  EXPECT_EQ(run.HeardSince("NhanVatNuKhocNheAudioClip", cry).size(), 1u);
  ASSERT_TRUE(run.RunUntil("Girl", "Cry", 0.1));
  ASSERT_TRUE(run.RunUntil("Girl", "Idle", 4)) << "she never went back to rocking";
  const double back = run.Now();
  EXPECT_EQ(run.CreaksSince(cry + 0.2) - run.CreaksSince(back), 0u) << "the horse creaked while she cried";

  run.RunFor(2);
  EXPECT_GE(run.CreaksSince(back), 2u) << "the creaking did not come back with the rocking";
  EXPECT_EQ(run.Music(), StateAudio::Pause) << "the music came back over the creaking";
}

// However the level is left, the music plays again: before the level paused it, while she rocks, while she
// cries, and after the bang.
TEST(Level69, LeavingGivesBackTheMusicWhateverSheWasDoing) {
  const std::vector<std::pair<const char*, std::function<void(Level69Run&)>>> cases = {
      {"before the music was paused", [](Level69Run&) {}},
      {"while she rocks", [](Level69Run& r) { r.RunFor(1); }},
      {"while she cries",
       [](Level69Run& r) {
         r.RunFor(1);
         r.Call("CaseFail");
         r.RunFor(1);
       }},
      {"after the bang",
       [](Level69Run& r) {
         r.RunFor(1);
         r.Call("CaseTrue");
         r.RunFor(3);
       }},
  };
  for (const auto& [what, before] : cases) {
    Level69Run run;
    before(run);
    run.level->SetActive(false);
    const double left = run.Now() + 0.001;  // what the last frame before leaving played is not after it
    run.RunFor(2);
    EXPECT_EQ(run.Music(), StateAudio::Playing) << what;
    EXPECT_EQ(run.CreaksSince(left), 0u) << what << ": the horse creaks on after the level was left";
  }
}

}  // namespace
