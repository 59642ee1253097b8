// Level 25's own logic beyond its screenplay: his whistle is one player, stopped by either ball and started
// again when the football drive is over; a ball dropped in before his waiting has begun gets the same, so the
// bowling ball never sets him whistling on his way down the gorge (the whistle would play on until the level
// is left). The level's real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

const char* kLevel = R"(
name: Level25
components:
  - Level25:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Driver
      cauCharacter: ~/Bridge
      bongDaDrag: ~/Football
      pointMoveOut: ~/Turn
      pointMoveBreak: ~/Break
      speedHumanBongDa: 20
      speedHumanBongBowling: 3
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Break, timeDelay: 30}]  # past the end of the test
  - ControllInteractiveInGame: {}
children:
  - name: Driver
    position: [-3, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/25/driver.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
      - TurnOffSlotSkeletonAnimation: {slotsHide: [turnon-Ball, turnon-Bowling]}
  - name: Bridge
    components:
      - SkeletonAnimation: {skeletonData: levels/25/bridge.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Football
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Turn, position: [8, 0, 0]}
  - {name: Break, position: [0, 0, 0]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level25Run : kit_test::KitWorld {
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
  eng::Component* script = nullptr;

  Level25Run() {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/blip.yaml") << "layers: [{osc: sine, freq: 440, length: 0.3}]\nlength: 0.3\n";
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Install<eng::AnimatorSystem>();
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    clips->laHetRoiXuongDuoiAudioClip = eng::AudioClipRef("laHetRoiXuongDuoiAudioClip", "blip");
    clips->huytSaoDaiAudioClip = eng::AudioClipRef("huytSaoDaiAudioClip", "hum");
    clips->xeDiChuyenAudioClip = eng::AudioClipRef("xeDiChuyenAudioClip", "hum");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);

    level = &Build(kLevel);
    script = level->Get<LevelBase>();
    UseLevel(*level);
  }

  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      world.Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  void Case(const char* name) {
    eng::TypeRegistry::Instance().Find("Level25")->FindOperation(name)->invoke(*script, {}, {});
  }
  // The players of that loop that are playing.
  int Playing(const std::string& slot) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == StateAudio::Playing &&
          p->Clip().Slot() == slot)
        ++n;
    return n;
  }
};

TEST(Level25, HisWhistleStopsForEitherBallAndComesBackOnlyAfterTheFootballDrive) {
  struct Drop {
    const char* what;
    const char* operation;
    double after;   // seconds after the level became active
    int whistling;  // players of his whistle playing once the drive is long over
  };
  const Drop drops[] = {
      {"the football while he whistles", "CaseFail", 1.0, 1},
      {"the football before he has begun to whistle", "CaseFail", 0.02, 1},
      {"the bowling ball while he whistles", "CaseTrue", 1.0, 0},
      {"the bowling ball before he has begun to whistle", "CaseTrue", 0.02, 0},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.what);
    Level25Run run;
    run.RunFor(d.after);
    EXPECT_EQ(run.Playing("huytSaoDaiAudioClip"), d.after > 0.05 ? 1 : 0);

    run.Case(d.operation);
    EXPECT_EQ(run.Playing("huytSaoDaiAudioClip"), 0) << "a ball stops the whistle at once";
    run.RunFor(6);
    EXPECT_EQ(run.Playing("huytSaoDaiAudioClip"), d.whistling);
    EXPECT_EQ(run.Playing("xeDiChuyenAudioClip"), 0) << "the engine falls silent when the drive ends";
  }
}

}  // namespace
