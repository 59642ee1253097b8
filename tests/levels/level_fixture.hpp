// A level's own test world: the puzzle kit's bare gameplay hub (kit_fixture.hpp) with the level's real
// figures read from the game's assets, an offline mixer, and short recipes in place of the level's sounds: a
// blip for each one-shot slot, a hum for each looping one. The level is built from a template of the test's
// own and made the current level; its operations are called as the template's bindings would call them.
#pragma once
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"

namespace level_test {

using Slot = eng::AudioClipRef AudioClipData::*;

struct LevelWorld : kit_test::KitWorld {
  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(std::filesystem::path(GT_SOURCE_DIR) / "assets" / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  AudioManager* audio = nullptr;
  eng::Object* level = nullptr;
  LevelBase* script = nullptr;

  // `loops` pairs each looping slot with its name, which its players then carry.
  LevelWorld(const std::string& yaml, std::initializer_list<Slot> oneShots,
             std::initializer_list<std::pair<Slot, const char*>> loops) {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/blip.yaml") << "layers: [{osc: sine, freq: 440, length: 0.3}]\nlength: 0.3\n";
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Install<eng::AnimatorSystem>();
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    for (Slot slot : oneShots) (*clips).*slot = eng::AudioClipRef("oneShot", "blip");
    for (const auto& [slot, name] : loops) (*clips).*slot = eng::AudioClipRef(name, "hum");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);

    level = &Build(yaml);
    script = level->Get<LevelBase>();
    UseLevel(*level);
  }

  void Frame() {
    world.Step(1.0 / 60);
    mixer.Advance(1.0 / 60);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) Frame();
  }
  Character& Figure(const char* name) { return *level->Find(name)->Get<Character>(); }
  // Runs until the figure has been asked for that animation (at most `seconds`).
  bool RunUntil(const char* figure, const std::string& animation, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (Figure(figure).animAction == animation) return true;
      Frame();
    }
    return false;
  }
  void Case(const char* operation) {
    eng::TypeRegistry::Instance().Find(level->Name())->FindOperation(operation)->invoke(*script, {}, {});
  }
  // The players of that looping slot that are playing.
  int PlayingLoops(const std::string& slot) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == StateAudio::Playing &&
          p->Clip().Slot() == slot)
        ++n;
    return n;
  }
};

}  // namespace level_test
