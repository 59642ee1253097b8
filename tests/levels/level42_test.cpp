// Level 42's own logic beyond its screenplay, on a bare gameplay hub with the level's real figure: every shot
// of the pistol is heard, not only the first; and the blood comes only once his fall has ended, not with the
// marksman's shot.
#include <string>
#include <utility>
#include <vector>

#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level42
components:
  - Level42:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Smoker
      gunDrag: ~/Gun
      bloodHumanDieArray: [{bloodCharacter: ~/Blood, timeWaitShowBlood: 0}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Smoker, timeDelay: 9}]
  - ControllInteractiveInGame: {}
children:
  - name: Smoker
    components:
      - SkeletonAnimation: {skeletonData: levels/42/smoker.figure.yaml, animationName: Smoking, loop: true}
      - Character: {}
  - name: Gun
    position: [3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level42Run : kit_test::LevelWorld {
  Level42Run() : LevelWorld({}) {
    for (auto [slot, name] : {std::pair{&AudioClipData::sungBanAudioClip, "sungBanAudioClip"},
                              std::pair{&AudioClipData::ngamBanAudioClip, "ngamBanAudioClip"},
                              std::pair{&AudioClipData::hoangHotAudioClip, "hoangHotAudioClip"},
                              std::pair{&AudioClipData::tiengSniperAudioClip, "tiengSniperAudioClip"}})
      (*clips).*slot = eng::AudioClipRef(name, "blip");
    HearSounds();
    Open(kLevel);
    Frame();
  }
  bool Bleeding() { return level->Find("Blood")->ActiveSelf(); }
};

TEST(Level42, EveryShotOfThePistolIsHeardAndHeSmokesOnWithThePistolBack) {
  Level42Run run;
  run.level->Find("Gun")->SetActive(false);  // as the drop leaves it
  run.Call("CaseFail");
  ASSERT_TRUE(run.RunUntil("Smoker", "Smoking", 10));
  EXPECT_EQ(run.Heard("sungBanAudioClip"), 3);
  EXPECT_TRUE(run.level->Find("Gun")->ActiveSelf());
}

TEST(Level42, TheBloodWaitsForTheEndOfHisFallNotForTheShot) {
  Level42Run run;
  run.Call("CaseTrue");
  ASSERT_TRUE(run.RunUntil([&] { return run.Heard("tiengSniperAudioClip") == 1; }, 5));
  EXPECT_FALSE(run.Bleeding());
  ASSERT_TRUE(run.RunUntil([&] { return run.Bleeding(); }, 5));
  // He lies still on the last frame of his fall.
  EXPECT_EQ(run.Figure("Smoker").animAction, "Die");
}

}  // namespace
