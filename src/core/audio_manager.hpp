// All sound of the game goes through the one AudioManager of the gameplay scene. It hands out pooled players
// by kind (one-shots that return to the pool when their clip ends, loops that the caller keeps and stops),
// keeps the one music player that changes tracks with a fade, applies the player's sound and music switches
// by muting, and holds the sound catalogue. Delays and fades run in real time; with or without an audio
// device everything times the same.
//
//   auto& audio = *AudioManager::Instance();
//   audio.PlayOneShot(audio.Clips().tucGianAudioClip, 1, 0.3f);
//   loopAudioPlayer = audio.PlayLoopSound(audio.Clips().tuoiCayAudioClip, 0.8f);
//   audio.PlayMusicFade(audio.Clips().audioMusicGameplay, 1, 0.5f);
#pragma once
#include <vector>

#include "core/audio_clip_data.hpp"
#include "core/audio_player.hpp"
#include "core/singleton.hpp"

class AudioManager : public Singleton<AudioManager> {
 public:
  // The pool of one-shot and looping players in creation order; the music player is not in it.
  std::vector<eng::Handle<AudioPlayer>> listAudioPlayers;
  eng::Handle<AudioPlayer> musicAudioPlayer;  // created on first use
  bool stateSoundFX = true;
  bool stateMusic = true;
  AudioClipDataRef audioClipData;  // content: the sound catalogue

  // The sound catalogue; throws when the scene gave none.
  const AudioClipData& Clips() const;

  void PlayOneShot(const eng::AudioClipRef& clip, float volumn = 1, float delay = 0);
  // The same, keeping hold of the play to stop it early.
  AudioPlayerRef PlayOneShotReturnRef(const eng::AudioClipRef& clip, float volumn = 1, float delay = 0);
  // Starts clip looped at once (the delay is not used) on a pooled looping player.
  AudioPlayerRef PlayLoopSound(const eng::AudioClipRef& clip, float volumn = 1, float delay = 0);
  // Switches the music: the old track fades out over half of timeFade, the new one starts at once at the
  // music player's full volume and fades to volumn over the other half. The track already playing is left
  // alone.
  void PlayMusicFade(const eng::AudioClipRef& clip, float volumn, float timeFade);
  // Whether such a switch is still under way (it plays its new track when half done, whatever paused it).
  bool IsSwitchingMusic();
  // Switches the music at once, unless clip already plays; the volume argument is not used.
  void PlayMusic(const eng::AudioClipRef& clip, float volumn);

  // The first stopped player of the kind, or a new one appended to the pool (Music: the music player).
  AudioPlayer& GetAudioPlayer(TypeAudio type);

  // On every pooled player of the kind, or on the music player for Music.
  void Pause(TypeAudio type);
  void UnPause(TypeAudio type);
  void Stop(TypeAudio type);
  void PauseAll();
  void UnPauseAll();
  void StopAll();

  // The player's switches: off mutes, on unmutes (the settings screen stores them).
  void StateSounds(bool state);
  void StateMusic(bool state);

 protected:
  void Awake() override;

 private:
  AudioPlayer& CreatePlayer(TypeAudio type);
  AudioPlayer& MusicPlayer();
  template <class F>
  void ForEach(TypeAudio type, F&& f);
};
