// A sound player: one pooled one-shot or looping player, or the music player, each on its own scene object
// under the AudioManager and each driving one mixer voice. Its delays and end-of-clip waits are real-time
// tweens named by the object's instance id ("42Delay", "42Play"), so pausing the player holds them too.
//
// The pool hands a stopped player to the next caller, so a caller that keeps a player keeps an
// AudioPlayerRef: it reaches the player only for the one play it was handed, and reads empty once that play
// is over. A stale Stop, or a delayed step of an earlier play, never reaches the sound the player makes now.
#pragma once
#include <cstdint>
#include <string>

#include "core/audio_source.hpp"
#include "engine/audio/audio_clip_ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

enum class TypeAudio { Sound, SoundLoop, Music };  // one-shot, looping sound, music
enum class StateAudio { Stop, Playing, Pause };

class AudioPlayer : public eng::Component {
 public:
  TypeAudio typeAudio = TypeAudio::Sound;    // fixed at creation
  AudioSource audioSource;                   // the engine sound it drives
  StateAudio stateAudio = StateAudio::Stop;  // Playing from the call on, through a delay, until stopped
  float volumeScale = 1;                     // applied to every volume given: 0.8 for music

  // Plays clip once after `delay` seconds of real time, then stops when the clip has ended.
  void PlayOneShot(const eng::AudioClipRef& clip, float volumn, float delay);
  // Plays clip looped (as the player is set) after `delay` seconds of real time, until stopped.
  void PlayLoop(const eng::AudioClipRef& clip, float volumn, float delay);
  // Switches to clip at once.
  void Play(const eng::AudioClipRef& clip, float volumn);
  // Only while Playing: holds the sound and its pending delay or end-of-clip wait.
  void Pause();
  // Only while paused: lets them run on.
  void UnPause();
  // Only while not stopped; frees the player for reuse and puts it back to a flat sound at the origin.
  void Stop();
  // Muting never changes the state or the volume.
  void Mute();
  void UnMute();
  float volume() const { return audioSource.Volume(); }
  void SetVolume(float v);
  // Places the player in the world as a sound that fades with distance (Stop makes it flat again).
  void SetSpace3D(float x, float y);

  // The sound it was last given.
  const eng::AudioClipRef& Clip() const { return clip_; }
  // Counts the plays the player has started; a reference holds the one it was handed.
  std::uint64_t Generation() const { return generation_; }

  // For the manager, which creates players.
  void Setup(TypeAudio type, eng::Mixer& mixer, bool muted);

 private:
  // Starts a new play: false (and a logged error naming the slot) when the slot has no sound.
  bool BeginPlay(const eng::AudioClipRef& clip, float volumn, float delay);
  void StartOnce(std::uint64_t generation);
  void StopIfStill(std::uint64_t generation);
  std::string TweenId(const char* what) const;

  eng::AudioClipRef clip_;
  eng::ClipRef resolved_;
  std::uint64_t generation_ = 0;
};

// A caller's hold on one play of a player (what a level keeps in its loopAudioPlayer field). Empty once that
// play has stopped or the player was handed on; every operation on an empty reference does nothing. So the
// play-or-resume of a loop is `if (!loop) loop = audio.PlayLoopSound(...); else loop.UnPause();`.
class AudioPlayerRef {
 public:
  AudioPlayerRef() = default;
  explicit AudioPlayerRef(AudioPlayer& player) : player_(player), generation_(player.Generation()) {}

  // The player, while it still plays (or holds paused) the play this reference was handed.
  AudioPlayer* get() const;
  explicit operator bool() const { return get() != nullptr; }
  // Stop once the play is over.
  StateAudio State() const;

  void Pause() const;
  void UnPause() const;
  void Stop() const;
  void SetVolume(float v) const;
  void Mute() const;
  void UnMute() const;
  void reset() { *this = AudioPlayerRef(); }

 private:
  eng::Handle<AudioPlayer> player_;
  std::uint64_t generation_ = 0;
};
