// Plays clips on a fixed set of voices and mixes them to the audio device, or silently when there is none.
// The main thread owns every voice's state; the device's thread only mixes. Voice state changes on command
// and with the time handed to Advance, never with the device, so a game behaves the same with or without
// sound hardware. A VoiceId reads as stopped once its voice has ended, and never reaches another sound.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.hpp"

namespace eng {

struct VoiceId {
  std::uint64_t value = 0;  // 0: no voice
  constexpr bool operator==(const VoiceId&) const = default;
};

enum class VoiceState { Stopped, Playing, Paused };

// Device: open the system's audio output if it has one. Offline: never touch it; tests pull samples through
// RenderInto.
enum class AudioOutput { Device, Offline };

class Mixer {
 public:
  static constexpr int kVoices = 64;

  explicit Mixer(AudioOutput output);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool HasDevice() const;

  // Starts clip at volume 0..1. When all voices are busy the sound is dropped and the id reads as stopped.
  VoiceId Play(ClipRef clip, float volume, Looping looping);
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  // Muting silences a voice without changing its state, volume or progress.
  void Mute(VoiceId id);
  void Unmute(VoiceId id);

  VoiceState State(VoiceId id) const;
  bool IsPlaying(VoiceId id) const { return State(id) == VoiceState::Playing; }
  bool IsMuted(VoiceId id) const;
  float Volume(VoiceId id) const;  // 0 for a stopped voice
  int BusyVoices() const;

  void SetMasterVolume(float volume);

  // The game's real time passing: a voice that does not loop stops once its clip's length has been played.
  void Advance(double seconds);

  // Mixes the next frames into interleaved stereo, as the device would. Only without a device.
  void RenderInto(std::span<float> interleaved);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
