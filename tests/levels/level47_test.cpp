// Level 47's own logic beyond its screenplay: the owl's hooting is the night itself, not part of the puzzle,
// so it starts even when the chestnut is handed over before the night has begun, and goes on through the
// win; the fire she falls into burns on until the level is left. The level's real figure plays on a bare
// gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevelYaml = R"(
name: Level47
components:
  - Level47:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Camp
      timeDelayCuKeu: 0.5
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Camp, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Camp
    components:
      - SkeletonAnimation: {skeletonData: levels/47/camp.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
)";

struct Level47Run : kit_test::LevelWorld {
  Level47Run()
      : LevelWorld({&AudioClipData::conSocCamHatDeAudioClip, &AudioClipData::nhanVatNuaLaHetKhiBiKeoDayAudioClip,
                    &AudioClipData::quaiVatKeu1TiengAudioClip},
                   {{&AudioClipData::luaChayAudioClip, "fire"}}) {
    clips->tiengCuKeuAudioClip = eng::AudioClipRef("hoot", "blip");
    Open(kLevelYaml);
  }
  // How many hoots are sounding right now.
  int Hoots() const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::Sound && p->stateAudio == StateAudio::Playing &&
          p->Clip().Slot() == "hoot")
        ++n;
    return n;
  }
};

TEST(Level47, TheOwlHootsThroughAWinBeforeTheNightBeganAndTheFireBurnsUntilTheLevelIsLeft) {
  Level47Run run;
  run.Call("CaseTrue");  // before the idle routine's first wait is over
  EXPECT_TRUE(run.RunUntil([&] { return run.Hoots() > 0; }, 2)) << "the owl never hooted";
  ASSERT_TRUE(run.RunUntil([&] { return run.PlayingLoops("fire") == 1; }, 6)) << "she never fell in the fire";

  // The act is over and she is left in the fire: the owl and the fire go on.
  run.RunFor(3);
  EXPECT_EQ(run.Figure("Camp").animAction, "CamHatDe");
  EXPECT_EQ(run.PlayingLoops("fire"), 1);
  EXPECT_TRUE(run.RunUntil([&] { return run.Hoots() > 0; }, 1)) << "the owl fell silent after the win";

  run.level->SetActive(false);
  EXPECT_EQ(run.PlayingLoops("fire"), 0) << "the fire burns on after the level is left";
  EXPECT_EQ(run.Hoots(), 0);
  run.RunFor(1.5);
  EXPECT_EQ(run.Hoots(), 0) << "the owl hoots on after the level is left";
}

}  // namespace
