// Level 83's own logic beyond its screenplay: his rabbit pops out of the hat twice in every trick, and he
// titters at the first time only - once a trick, trick after trick, and again after the wand's finish.
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level83
components:
  - Level83:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Magician
      duaDrag: ~/Wand
      timeNextAction: 0.5
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Magician, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/Magician}]
  - ControllInteractiveInGame: {}
children:
  - name: Magician
    components:
      - SkeletonAnimation: {skeletonData: levels/83/magician.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Wand
    position: [-3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {speedMoveBack: 12}}, {Pickable: {}}]
)";

constexpr const char* kGiggle = "nhanVatCuoiHiHiAudioClip";

struct Level83Run : kit_test::LevelWorld {
  Level83Run() : LevelWorld({&AudioClipData::daoDamQuaNguoiAudioClip, &AudioClipData::khoHieuAudioClip}) {
    clips->nhanVatCuoiHiHiAudioClip = eng::AudioClipRef(kGiggle, "blip");
    clips->taDaAudioClip = eng::AudioClipRef("taDaAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  // One trick and the pause after it, with the template's pause.
  static constexpr double kCycle = 3.4 + 0.5;
};

TEST(Level83, HeTittersOnceATrickHoweverOftenTheRabbitShowsUp) {
  Level83Run run;
  ASSERT_TRUE(run.RunUntil("Magician", "Ao_Thuat_1", 1));
  run.RunFor(3.6);  // the first trick, both of its rabbits, into the pause
  EXPECT_EQ(run.Heard(kGiggle), 1);
  for (int trick = 2; trick <= 3; ++trick) {
    run.RunFor(Level83Run::kCycle);
    EXPECT_EQ(run.Heard(kGiggle), trick) << "after trick " << trick;
  }

  // The wand's finish, in the pause; the tricks after it titter again.
  run.Call("CaseFail");
  ASSERT_TRUE(run.RunUntil("Magician", "Ao_Thuat_1", 5));
  EXPECT_EQ(run.Heard("taDaAudioClip"), 1);
  EXPECT_EQ(run.Heard(kGiggle), 3);
  run.RunFor(3.6);
  EXPECT_EQ(run.Heard(kGiggle), 4);
}

}  // namespace
