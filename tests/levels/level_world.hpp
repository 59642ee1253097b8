// A level of the game on a bare gameplay hub, for the tests of a level's own logic: its figures and rigs come
// from the game's own files, the sounds are short recipes (a blip for what plays once, a hum for what
// loops, a tune for a second loop) behind the slots the level uses, and the mixer runs offline. A test builds
// its level from a template of its own, with every field the script needs and bare objects for the rest.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/log/trace.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"

namespace kit_test {

inline const std::filesystem::path kGameAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

struct LevelWorld : KitWorld {
  using Slot = eng::AudioClipRef AudioClipData::*;
  // A looping slot and the name its player goes by.
  using LoopSlot = std::pair<Slot, const char*>;

  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(kGameAssets / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  AudioManager* audio = nullptr;
  eng::Object* level = nullptr;

  LevelWorld(std::initializer_list<Slot> oneShots, std::initializer_list<LoopSlot> loops = {}) {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/blip.yaml") << "layers: [{osc: sine, freq: 440, length: 0.3}]\nlength: 0.3\n";
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    std::ofstream(dir / "sounds/tune.yaml")
        << "layers: [{osc: triangle, freq: 220, length: 1}]\nlength: 1\nloop: true\n";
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
  }

  ~LevelWorld() {
    if (hearing_) eng::Trace::SetSink({});
  }

  // Every sound the level asks for, by slot, with the clock's time: kept from the call of HearSounds on.
  struct HeardSound {
    std::string slot;
    double time;
  };
  std::vector<HeardSound> heard;
  void HearSounds() {
    hearing_ = true;
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json&) {
      if (kind == "sound") heard.push_back({std::string(name), world.GetClock().Time()});
    });
  }
  // How often the slot was heard.
  long Heard(std::string_view slot) const {
    return std::count_if(heard.begin(), heard.end(), [&](const HeardSound& h) { return h.slot == slot; });
  }
  // When the slot was heard from `from` on, as times after it.
  std::vector<double> HeardSince(std::string_view slot, double from) const {
    std::vector<double> out;
    for (const HeardSound& h : heard)
      if (h.slot == slot && h.time >= from) out.push_back(h.time - from);
    return out;
  }

  // A looping clip for a slot: the hum, or the tune for a second loop that must differ from it.
  static eng::AudioClipRef Loop(const char* slot, const char* recipe = "hum") { return {slot, recipe}; }

  // Builds the level from its template, lets `prepare` finish what the template cannot say, and makes it
  // the hub's current level, which starts it.
  eng::Object& Open(const std::string& yaml, const std::function<void(eng::Object&)>& prepare = {}) {
    level = &Build(yaml);
    if (prepare) prepare(*level);
    UseLevel(*level);
    return *level;
  }
  eng::Component& Script() { return *level->Get<LevelBase>(); }
  // Calls one of the script's bound operations (a case, as a drop target would).
  void Call(const char* operation) {
    const auto* type = eng::TypeRegistry::Instance().Find(level->Name());
    type->FindOperation(operation)->invoke(Script(), {}, {});
  }
  Character& Figure(const char* name) { return *level->Find(name)->Get<Character>(); }

  void Frame() {
    world.Step(1.0 / 60);
    mixer.Advance(1.0 / 60);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) Frame();
  }
  // Runs until the condition holds (at most `seconds`).
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Runs until the figure has been asked for that animation (at most `seconds`).
  bool RunUntil(const char* figure, const std::string& animation, double seconds = 20) {
    return RunUntil([&] { return Figure(figure).animAction == animation; }, seconds);
  }
  // The looping players that are not stopped.
  std::vector<AudioPlayer*> Loops() const {
    std::vector<AudioPlayer*> out;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio != StateAudio::Stop)
        out.push_back(p.get());
    return out;
  }
  // How many looping players are in that state.
  int Loops(StateAudio state) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == state) ++n;
    return n;
  }
  // How many players are playing the looping slot (by the name it goes by) right now.
  int PlayingLoops(const std::string& slot) const {
    int n = 0;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio == StateAudio::Playing &&
          p->Clip().Slot() == slot)
        ++n;
    return n;
  }

 private:
  bool hearing_ = false;
};

}  // namespace kit_test
