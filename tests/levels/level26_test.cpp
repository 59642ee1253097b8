// Level 26's sound beyond its screenplay: the gull's wings beat only while it flies in a reaction, and
// leaving the level in mid-flight, in either case, leaves no wings beating at home. The level's real figures
// play on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

const char* kLevel = R"(
name: Level26
components:
  - Level26:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      birdCharacter: ~/Bird
      fishDrag: ~/Fish
      pointBirdMoveToFish: ~/ToFish
      pointBirdMoveOutRight: ~/OutRight
      pointBirdMoveOutLeft: ~/OutLeft
      bGScrollMovement: ~/Clouds
      bGScrollMovementExtra: ~/Streaks
      bGLanding: ~/Ground
      pointLanding: ~/Landing
      speedBird: 4
      durationDrop: 0.5
      timeWaitBirdFlyAfterShot: 0.3
      speedDrop: 9
      speedLandingShow: 30
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/26/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Bird
    position: [0, 2, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/26/gull.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Fish
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - {name: ToFish, position: [1, 0, 0]}
  - {name: OutRight, position: [8, 2, 0]}
  - {name: OutLeft, position: [-8, 2, 0]}
  - name: Clouds
    components: [{BGScrollMovement: {typeScroll: Vertical, speedMovement: 0.25, isScrollRight: false}}]
    children: [{name: picture, components: [{SpriteRenderer: {size: [15, 42]}}]}]
  - {name: Streaks, active: false}
  - {name: Ground, active: false, position: [0, -21, 0]}
  - {name: Landing, position: [0, -2.42, 0]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level26Run : kit_test::KitWorld {
  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(kAssets / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  AudioManager* audio = nullptr;
  eng::Object* level = nullptr;

  Level26Run() {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    clips->tiengVoCanhAudioClip = eng::AudioClipRef("tiengVoCanhAudioClip", "hum");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);

    level = &Build(kLevel);
    UseLevel(*level);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      world.Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  void Case(const char* name) {
    eng::Component* script = level->Get<LevelBase>();
    eng::TypeRegistry::Instance().Find("Level26")->FindOperation(name)->invoke(*script, {}, {});
  }
  const std::string& Gull() const { return level->Find("Bird")->Get<Character>()->animAction; }
  int Wings(StateAudio state) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == state) ++n;
    return n;
  }
};

// The gull flies in both reactions: off with the fish, and away from the shot. Going home while it is in the
// air stops its wings; a paused player would start again the next time all sounds resume.
TEST(Level26, LeavingWhileTheGullFliesLeavesNoWingsBeating) {
  for (const char* outcome : {"CaseFail", "CaseTrue"}) {
    Level26Run run;
    run.RunFor(0.3);
    EXPECT_EQ(run.Wings(StateAudio::Playing), 0) << outcome << ": the perched gull is quiet";
    run.Case(outcome);
    run.RunFor(0.45);
    ASSERT_EQ(run.Gull(), "Fly") << outcome;
    ASSERT_EQ(run.Wings(StateAudio::Playing), 1) << outcome << ": its wings beat as it flies";
    run.level->SetActive(false);
    EXPECT_EQ(run.Wings(StateAudio::Playing), 0) << outcome << ": its wings beat on at home";
    EXPECT_EQ(run.Wings(StateAudio::Pause), 0) << outcome;
  }
}

}  // namespace
