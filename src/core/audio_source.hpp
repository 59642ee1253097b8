// The engine sound an AudioPlayer drives: one mixer voice at a time, plus the settings that outlive a voice
// (the clip, the volume, the mute switch, looping and the placement), so that a new voice starts the way the
// last one was left. Without a mixer every operation does nothing.
#pragma once
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"

class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(eng::Mixer& mixer, eng::Looping loop) : mixer_(&mixer), loop_(loop) {}

  const eng::ClipRef& Clip() const { return clip_; }
  void SetClip(eng::ClipRef clip) { clip_ = std::move(clip); }
  bool Loops() const { return loop_ == eng::Looping::Yes; }

  // The clip from its start on a fresh voice, looping or not as the source is set.
  void Play();
  // The given clip once, whatever the loop setting; the source's clip stays as it was.
  void PlayOnce(const eng::ClipRef& clip);
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;
  // The voice of the sound now started (none before the first start and after a stop).
  eng::VoiceId Voice() const { return voice_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMute(bool muted);

  // How far the sound carries: 0 for a flat sound heard everywhere, 1 for one placed in the world.
  float spatialBlend = 0;
  float maxDistance = 500;

 private:
  void Start(const eng::ClipRef& clip, eng::Looping loop);

  eng::Mixer* mixer_ = nullptr;  // the world's mixer, not owned
  eng::Looping loop_ = eng::Looping::No;
  eng::ClipRef clip_;
  eng::VoiceId voice_;
  float volume_ = 1;
  bool muted_ = false;
};
