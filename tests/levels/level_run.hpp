// A level played on a bare gameplay hub, for the tests of a level's logic beyond its screenplay: its figures
// come from the game's own files, its sounds are two short recipes, and the one sound manager of the game
// hands out the players. Set the slots the level plays, then start the level from its template's text.
//
//   LevelRun run;
//   run.clips->bgBienAudioClip = run.Loop("bgBienAudioClip");
//   run.Start(kLevel);
//   run.RunFor(0.3);
#pragma once
#include <fstream>
#include <optional>
#include <string>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"

namespace level_test {

struct LevelRun : kit_test::KitWorld {
  static std::filesystem::path Assets() { return std::filesystem::path(GT_SOURCE_DIR) / "assets"; }

  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(Assets() / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  AudioManager* audio = nullptr;
  eng::Object* level = nullptr;

  LevelRun() {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    std::ofstream(dir / "sounds/tune.yaml")
        << "layers: [{osc: triangle, freq: 220, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);
  }

  // A looping clip for a slot: the hum, or the tune for a second sound that must differ from it.
  static eng::AudioClipRef Loop(const char* slot, const char* recipe = "hum") { return {slot, recipe}; }

  // Builds the level and makes it the current one; it becomes active, so its idle routine starts.
  void Start(const std::string& yaml) {
    level = &Build(yaml);
    UseLevel(*level);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      world.Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  // An operation of the level's script, as its template's bindings call it.
  void Case(const char* script, const char* operation) {
    eng::TypeRegistry::Instance().Find(script)->FindOperation(operation)->invoke(*level->Get<LevelBase>(), {},
                                                                                 {});
  }
  // The looping players in that state.
  int Loops(StateAudio state) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == state) ++n;
    return n;
  }
};

}  // namespace level_test
