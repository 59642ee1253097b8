// Level 27's sound beyond its screenplay: the sea takes the music's place while the level is shown, even when
// the level starts as the screens switch tracks, and leaving gives the music back whatever became of the sea.
// Its real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>
#include <functional>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

const char* kLevel = R"(
name: Level27
components:
  - Level27:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      chaiRuouDrag: ~/Wine
      kinhLupDrag: ~/Glass
      fxFireSmall: ~/Fire
      fxFireBig: ~/Fire
      fxFireBigExtra: ~/Fire
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/27/man.figure.yaml, animationName: Idle1, loop: true}
      - Character: {}
  - name: Wine
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Glass
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Fire
    components: [{ParticleSystem: {playOnAwake: false, looping: true}}]
)";

struct Level27Run : kit_test::KitWorld {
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

  Level27Run() {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    std::ofstream(dir / "sounds/tune.yaml")
        << "layers: [{osc: triangle, freq: 220, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    clips->bgBienAudioClip = eng::AudioClipRef("bgBienAudioClip", "hum");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);
    audio->PlayMusic(eng::AudioClipRef("audioMusicGameplay", "hum"), 1);

    level = &Build(kLevel);
    UseLevel(*level);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      world.Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  StateAudio Music() const { return audio->musicAudioPlayer->stateAudio; }
  int LoopsHeld() const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio != StateAudio::Stop) ++n;
    return n;
  }
};

// However the level is left (by the home button with the sea still on, or after every loop was stopped, as
// the level-complete screen does), the music it paused comes back and the sea is gone.
TEST(Level27, LeavingGivesBackTheMusicWhateverBecameOfTheSea) {
  const std::vector<std::pair<const char*, std::function<void(AudioManager&)>>> cases = {
      {"the sea still on", [](AudioManager&) {}},
      {"every loop stopped first", [](AudioManager& a) { a.Stop(TypeAudio::SoundLoop); }},
      {"every loop paused first", [](AudioManager& a) { a.Pause(TypeAudio::SoundLoop); }},
  };
  for (const auto& [what, before] : cases) {
    Level27Run run;
    run.RunFor(0.3);
    ASSERT_EQ(run.Music(), StateAudio::Pause) << what << ": the sea takes the music's place";
    ASSERT_EQ(run.LoopsHeld(), 1) << what;
    before(*run.audio);
    run.level->SetActive(false);
    EXPECT_EQ(run.Music(), StateAudio::Playing) << what;
    EXPECT_EQ(run.LoopsHeld(), 0) << what << ": the sea plays on";
  }
}

// Shown from the home screen, the level starts while the gameplay track is still fading in; the track's
// switch must not start the music again over the sea.
TEST(Level27, TheSeaWaitsForATrackStillFadingIn) {
  Level27Run run;
  run.audio->PlayMusicFade(eng::AudioClipRef("audioMusicMain", "tune"), 1, 0.5f);
  run.RunFor(1.0);
  EXPECT_EQ(run.Music(), StateAudio::Pause);
  EXPECT_EQ(run.LoopsHeld(), 1);
}

}  // namespace
