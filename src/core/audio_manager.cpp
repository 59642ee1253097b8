/*
 * Hands each sound request to an AudioPlayer, reusing a stopped one of the right kind or creating
 * one, and keeps music on a single player of its own. A request with an empty slot is logged and
 * dropped before a player is taken. The two on/off switches are read from the saved preferences in
 * Awake, reach existing players at once and are applied to later ones at creation. Fades between
 * tracks share one tween id, so starting a new fade first kills the one under way.
 */
#include "core/audio_manager.hpp"

#include <fmt/format.h>

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/tween.hpp"

namespace {
// The tween of a switch of music tracks: started by PlayMusicFade, cut short by PlayMusic.
constexpr const char* kFadeMusic = "FadeMusic";

const char* PlayerName(TypeAudio type) {
  switch (type) {
    case TypeAudio::Sound:
      return "SoundAudioPlayer";
    case TypeAudio::SoundLoop:
      return "SoundLoopAudioPlayer";
    case TypeAudio::Music:
      return "MusicAudioPlayer";
  }
  return "AudioPlayer";
}

bool SayIfEmpty(const eng::AudioClipRef& clip) {
  if (!clip.empty()) return false;
  eng::Log::Error(fmt::format("no sound in the slot '{}' yet", clip.Slot()));
  return true;
}

const bool registered = eng::RegisterComponent<AudioManager>(
    "AudioManager", [](auto& t) { t.Field("audioClipData", &AudioManager::audioClipData); });

}  // namespace

// An instance that AwakeSingleton turns down reads no settings and preloads nothing. A preference
// never saved counts as 1, so sound and music start switched on.
void AudioManager::Awake() {
  if (!AwakeSingleton()) return;
  StateSounds(PlayerPrefs::GetInt(DataGame::stateSoundFX, 1) == 1);
  StateMusic(PlayerPrefs::GetInt(DataGame::stateMusic, 1) == 1);
  // Synthesis starts in the background now, so that a sound is ready by the time something plays it.
  if (audioClipData) {
    auto& library = GetWorld().Service<eng::AudioLibrary>();
    for (const auto& slot : AudioClipData::Slots()) ((*audioClipData).*slot.field).Preload(library);
  }
}

const AudioClipData& AudioManager::Clips() const {
  if (!audioClipData) throw std::logic_error("the AudioManager was given no sound catalogue");
  return *audioClipData;
}

AudioPlayer& AudioManager::CreatePlayer(TypeAudio type) {
  eng::Object& object = GetWorld().CreateObject(PlayerName(type), &GetObject());
  AudioPlayer& player = object.Add<AudioPlayer>();
  // StateSounds and StateMusic reach only players that already exist, so a new one takes its mute
  // from the switch: with stateSoundFX false, a new Sound player starts muted.
  const bool on = type == TypeAudio::Music ? stateMusic : stateSoundFX;
  player.Setup(type, GetWorld().Service<eng::Mixer>(), !on);
  return player;
}

AudioPlayer& AudioManager::MusicPlayer() {
  if (!musicAudioPlayer) musicAudioPlayer = CreatePlayer(TypeAudio::Music);
  return *musicAudioPlayer;
}

// A player waiting out its delay is already Playing and a paused one is not Stop, so neither is
// handed out again. Nothing here marks the player as taken: it counts as free until a play begins
// on it, so start one before asking for another.
AudioPlayer& AudioManager::GetAudioPlayer(TypeAudio type) {
  if (type == TypeAudio::Music) return MusicPlayer();
  for (const auto& h : listAudioPlayers)
    if (AudioPlayer* p = h.get(); p && p->typeAudio == type && p->stateAudio == StateAudio::Stop) return *p;
  AudioPlayer& player = CreatePlayer(type);
  listAudioPlayers.emplace_back(player);
  return player;
}

void AudioManager::PlayOneShot(const eng::AudioClipRef& clip, float volumn, float delay) {
  PlayOneShotReturnRef(clip, volumn, delay);
}

AudioPlayerRef AudioManager::PlayOneShotReturnRef(const eng::AudioClipRef& clip, float volumn, float delay) {
  if (SayIfEmpty(clip)) return {};
  AudioPlayer& player = GetAudioPlayer(TypeAudio::Sound);
  player.PlayOneShot(clip, volumn, delay);
  return AudioPlayerRef(player);
}

AudioPlayerRef AudioManager::PlayLoopSound(const eng::AudioClipRef& clip, float volumn, float /*delay*/) {
  if (SayIfEmpty(clip)) return {};
  AudioPlayer& player = GetAudioPlayer(TypeAudio::SoundLoop);
  player.PlayLoop(clip, volumn, 0);
  return AudioPlayerRef(player);
}

void AudioManager::PlayMusicFade(const eng::AudioClipRef& clip, float volumn, float timeFade) {
  if (SayIfEmpty(clip)) return;
  AudioPlayer& music = MusicPlayer();
  // Only a track that is Playing is left alone; the same track paused or stopped goes through the
  // whole switch and starts again.
  if (music.Clip().SameSound(clip) && music.stateAudio == StateAudio::Playing) return;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(kFadeMusic);
  // The tween's steps run after this call has returned, so they check a handle each time instead
  // of keeping a reference to the player.
  const eng::Handle<AudioPlayer> h(music);
  auto get = [h] { return h ? h->volume() : 0.f; };
  // Writes the source's volume directly, bypassing volumeScale, which is why the end value of the
  // second fade multiplies by it.
  auto set = [h](float v) {
    if (h) h->audioSource.SetVolume(v);
  };
  // With timeFade 0.5 and volumn 0.5, the old track takes 0.25 s to reach 0, then the new one
  // starts at 0.8 and takes 0.25 s to reach 0.8 * 0.5 = 0.4.
  tweens.Sequence()
      .Append(tweens.To<float>(get, set, 0.f, timeFade / 2))
      .AppendCallback([h, clip] {
        if (h) h->Play(clip, 1);
      })
      .Append(tweens.To<float>(get, set, music.volumeScale * volumn, timeFade / 2))
      .Id(kFadeMusic)
      .Target(music)
      .RealTime();
}

bool AudioManager::IsSwitchingMusic() { return GetWorld().Get<eng::TweenSystem>().IsTweening(kFadeMusic); }

void AudioManager::PlayMusic(const eng::AudioClipRef& clip, float /*volumn*/) {
  // Killed ahead of the checks, since a fade still pending would start its own track after this
  // call; an empty clip cancels it too.
  GetWorld().Get<eng::TweenSystem>().Kill(kFadeMusic);
  if (SayIfEmpty(clip)) return;
  AudioPlayer& music = MusicPlayer();
  if (music.Clip().SameSound(clip) && music.stateAudio == StateAudio::Playing) return;
  music.Play(clip, 1);
}

template <class F>
void AudioManager::ForEach(TypeAudio type, F&& f) {
  if (type == TypeAudio::Music) {
    if (AudioPlayer* m = musicAudioPlayer.get()) f(*m);
    return;
  }
  for (const auto& h : listAudioPlayers)
    if (AudioPlayer* p = h.get(); p && p->typeAudio == type) f(*p);
}

void AudioManager::Pause(TypeAudio type) {
  ForEach(type, [](AudioPlayer& p) { p.Pause(); });
}
void AudioManager::UnPause(TypeAudio type) {
  ForEach(type, [](AudioPlayer& p) { p.UnPause(); });
}
void AudioManager::Stop(TypeAudio type) {
  ForEach(type, [](AudioPlayer& p) { p.Stop(); });
}

void AudioManager::PauseAll() {
  for (const auto& h : listAudioPlayers)
    if (h) h->Pause();
  if (musicAudioPlayer) musicAudioPlayer->Pause();
}
void AudioManager::UnPauseAll() {
  for (const auto& h : listAudioPlayers)
    if (h) h->UnPause();
  if (musicAudioPlayer) musicAudioPlayer->UnPause();
}
void AudioManager::StopAll() {
  for (const auto& h : listAudioPlayers)
    if (h) h->Stop();
  if (musicAudioPlayer) musicAudioPlayer->Stop();
}

// Stopped and paused players are switched too, because a pooled player keeps its mute from one
// play to the next.
void AudioManager::StateSounds(bool state) {
  stateSoundFX = state;
  for (const auto& h : listAudioPlayers)
    if (h) state ? h->UnMute() : h->Mute();
}

void AudioManager::StateMusic(bool state) {
  stateMusic = state;
  if (musicAudioPlayer) state ? musicAudioPlayer->UnMute() : musicAudioPlayer->Mute();
}
