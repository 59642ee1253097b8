/*
 * Each play runs the same way: BeginPlay resolves the clip, raises the generation and sets
 * Playing, then the voice starts at once or from a tween when the delay is over. A one-shot adds a
 * second tween as long as the clip, which calls Stop; loops and music run until told to stop.
 * Callbacks of the delayed plays carry the generation they were made for, so a step left from an
 * earlier play does nothing. AudioPlayerRef makes the same comparison before passing a call on.
 */
#include "core/audio_player.hpp"

#include <fmt/format.h>

#include "engine/audio/audio_library.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {

const char* KindName(TypeAudio type) {
  switch (type) {
    case TypeAudio::Sound:
      return "Sound";
    case TypeAudio::SoundLoop:
      return "SoundLoop";
    case TypeAudio::Music:
      return "Music";
  }
  return "?";
}

}  // namespace

// Replaces the whole source, and with it the voice id, so it belongs before the first play. The
// mute comes last because a new AudioSource starts unmuted.
void AudioPlayer::Setup(TypeAudio type, eng::Mixer& mixer, bool muted) {
  typeAudio = type;
  volumeScale = type == TypeAudio::Music ? 0.8f : 1.f;
  audioSource = AudioSource(mixer, type == TypeAudio::Sound ? eng::Looping::No : eng::Looping::Yes);
  audioSource.SetMute(muted);
}

std::string AudioPlayer::TweenId(const char* what) const {
  return std::to_string(GetObject().InstanceId()) + what;
}

bool AudioPlayer::BeginPlay(const eng::AudioClipRef& clip, float volumn, float delay) {
  if (clip.empty()) {
    // Loud for the developer, silent for the player: the slot simply has no sound yet.
    eng::Log::Error(fmt::format("no sound in the slot '{}' yet", clip.Slot()));
    return false;
  }
  resolved_ = clip.Resolve(GetWorld().Service<eng::AudioLibrary>());
  clip_ = clip;
  // Puts earlier plays out of date: if play 3 is still waiting out its delay when play 4 begins,
  // its callback finds 3 against 4 and starts nothing.
  ++generation_;
  stateAudio = StateAudio::Playing;
  eng::Trace::Emit("sound", clip.Slot(),
                   {{"volume", volumn}, {"delay", delay}, {"kind", KindName(typeAudio)}});
  return true;
}

void AudioPlayer::PlayOneShot(const eng::AudioClipRef& clip, float volumn, float delay) {
  if (!BeginPlay(clip, volumn, delay)) return;
  // No voice is needed yet: the source stores the volume and gives it to the voice that StartOnce
  // creates.
  audioSource.SetVolume(volumeScale * volumn);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Sequence()
      .AppendInterval(delay)
      .AppendCallback([self = eng::Handle<AudioPlayer>(*this), generation = generation_] {
        if (AudioPlayer* p = self.get(); p && p->generation_ == generation) p->StartOnce(generation);
      })
      .Id(TweenId("Delay"))
      .Target(*this)
      .RealTime();
}

void AudioPlayer::StartOnce(std::uint64_t generation) {
  audioSource.PlayOnce(resolved_);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // The wait begins with the sound, not with the request: a delay of 0.3 s and a clip of 1.2 s
  // free the player after about 1.5 s.
  tweens.Sequence()
      .AppendInterval(float(resolved_->Seconds()))
      .AppendCallback([self = eng::Handle<AudioPlayer>(*this), generation] {
        if (AudioPlayer* p = self.get()) p->StopIfStill(generation);
      })
      .Id(TweenId("Play"))
      .Target(*this)
      .RealTime();
}

void AudioPlayer::StopIfStill(std::uint64_t generation) {
  if (generation == generation_) Stop();
}

void AudioPlayer::PlayLoop(const eng::AudioClipRef& clip, float volumn, float delay) {
  if (!BeginPlay(clip, volumn, delay)) return;
  audioSource.SetClip(resolved_);
  audioSource.SetVolume(volumeScale * volumn);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Sequence()
      .AppendInterval(delay)
      .AppendCallback([self = eng::Handle<AudioPlayer>(*this), generation = generation_] {
        if (AudioPlayer* p = self.get(); p && p->generation_ == generation) p->audioSource.Play();
      })
      .Id(TweenId("Delay"))
      .Target(*this)
      .RealTime();
}

void AudioPlayer::Play(const eng::AudioClipRef& clip, float volumn) {
  if (!BeginPlay(clip, volumn, 0)) return;
  audioSource.SetClip(resolved_);
  audioSource.SetVolume(volumeScale * volumn);
  audioSource.Play();
}

// The tweens must be held along with the voice, or the end-of-clip wait would run out and stop a
// paused sound. A 2 s clip paused at 0.5 s keeps 1.5 s of its wait.
void AudioPlayer::Pause() {
  if (stateAudio != StateAudio::Playing) return;
  audioSource.Pause();
  stateAudio = StateAudio::Pause;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Pause(TweenId("Delay"));
  tweens.Pause(TweenId("Play"));
}

void AudioPlayer::UnPause() {
  if (stateAudio != StateAudio::Pause) return;
  audioSource.Resume();
  stateAudio = StateAudio::Playing;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Play(TweenId("Delay"));
  tweens.Play(TweenId("Play"));
}

// Leaves the generation as it is; references to this play turn empty through the Stop state. At
// the natural end of a clip this runs inside the "Play" tween's own callback, so the Kill below
// then names the tween that is calling.
void AudioPlayer::Stop() {
  if (stateAudio == StateAudio::Stop) return;
  audioSource.Stop();
  stateAudio = StateAudio::Stop;
  // Undoes SetSpace3D, so that the next caller given this pooled player does not inherit the
  // placement.
  GetObject().SetPosition({0, 0, 0});
  audioSource.spatialBlend = 0;
  audioSource.maxDistance = 500;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(TweenId("Delay"));
  tweens.Kill(TweenId("Play"));
}

void AudioPlayer::Mute() { audioSource.SetMute(true); }
void AudioPlayer::UnMute() { audioSource.SetMute(false); }
void AudioPlayer::SetVolume(float v) { audioSource.SetVolume(volumeScale * v); }

void AudioPlayer::SetSpace3D(float x, float y) {
  GetObject().SetPosition({x, y, -10});
  audioSource.spatialBlend = 1;
  audioSource.maxDistance = 10;
}

AudioPlayer* AudioPlayerRef::get() const {
  AudioPlayer* p = player_.get();
  // Both tests are needed. After a stop the generation still matches, so the state tells; once the
  // player is reused it is Playing again, but a reference holding 5 then meets 6.
  if (!p || p->Generation() != generation_ || p->stateAudio == StateAudio::Stop) return nullptr;
  return p;
}

StateAudio AudioPlayerRef::State() const {
  const AudioPlayer* p = get();
  return p ? p->stateAudio : StateAudio::Stop;
}

void AudioPlayerRef::Pause() const {
  if (AudioPlayer* p = get()) p->Pause();
}
void AudioPlayerRef::UnPause() const {
  if (AudioPlayer* p = get()) p->UnPause();
}
void AudioPlayerRef::Stop() const {
  if (AudioPlayer* p = get()) p->Stop();
}
void AudioPlayerRef::SetVolume(float v) const {
  if (AudioPlayer* p = get()) p->SetVolume(v);
}
void AudioPlayerRef::Mute() const {
  if (AudioPlayer* p = get()) p->Mute();
}
void AudioPlayerRef::UnMute() const {
  if (AudioPlayer* p = get()) p->UnMute();
}
