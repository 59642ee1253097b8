// A small game world for the sound tests: an offline mixer, a library of a few short recipes and a preference
// store in a throw-away folder, and a catalogue whose slots play those recipes. Run advances the world and
// the mixer together, as the game's frame does.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/audio_manager.hpp"
#include "core/game_context.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace audio_test {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("gt_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_ / "sounds");
    std::filesystem::create_directories(path_ / "data");
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream(path_ / relative) << text;
  }

 private:
  std::filesystem::path path_;
};

struct SoundLine {
  std::string name;
  nlohmann::json fields;
};

struct AudioWorld {
  TempDir dir;
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> library;
  std::unique_ptr<eng::PrefStore> prefs;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  std::vector<SoundLine> sounds;  // the sound trace
  std::vector<std::string> errors;
  int logListener = 0;
  eng::World world;

  AudioWorld() {
    // Clips of known lengths: two one-shots, a loop and two music tracks.
    dir.Write("sounds/half.yaml", "layers: [{osc: sine, freq: 440, length: 0.5}]\nlength: 0.5\n");
    dir.Write("sounds/one.yaml", "layers: [{osc: triangle, freq: 330, length: 1}]\nlength: 1\n");
    dir.Write("sounds/hum.yaml", "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n");
    dir.Write("sounds/tuneA.yaml", "layers: [{osc: sine, freq: 262, length: 2}]\nlength: 2\nloop: true\n");
    dir.Write("sounds/tuneB.yaml", "layers: [{osc: sine, freq: 392, length: 2}]\nlength: 2\nloop: true\n");
    library = std::make_unique<eng::AudioLibrary>(dir.Path() / "sounds");
    prefs = std::make_unique<eng::PrefStore>(dir.Path() / "prefs.json");
    clips->tucGianAudioClip = eng::AudioClipRef("tucGianAudioClip", "half");
    clips->sutBongAudioClip = eng::AudioClipRef("sutBongAudioClip", "one");
    clips->tuoiCayAudioClip = eng::AudioClipRef("tuoiCayAudioClip", "hum");
    clips->audioMusicMain = eng::AudioClipRef("audioMusicMain", "tuneA");
    clips->audioMusicGameplay = eng::AudioClipRef("audioMusicGameplay", "tuneB");
    world.CreateScene("GamePlay");
    world.Install<eng::TweenSystem>();
    world.Provide(&mixer);
    world.Provide(library.get());
    world.Provide(prefs.get());
    GameContext::Set(&world);
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      if (kind == "sound") sounds.push_back({std::string(name), fields});
    });
    logListener = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~AudioWorld() {
    eng::Log::RemoveListener(logListener);
    eng::Trace::SetSink(nullptr);
    GameContext::Set(nullptr);
  }

  // A manager as the scene makes it: its catalogue set before it wakes.
  AudioManager& MakeManager() {
    eng::Object& o = world.CreateObject("AudioManager");
    o.SetActive(false);
    AudioManager& manager = o.Add<AudioManager>();
    manager.audioClipData = clips;
    o.SetActive(true);
    return manager;
  }

  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      world.Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }

  // The mixer's view of a player's voice.
  bool Sounding(const AudioPlayer& p) const { return mixer.IsPlaying(p.audioSource.Voice()); }
};

}  // namespace audio_test
