/*
 * Passes calls to the mixer for the current voice and keeps volume and mute here, so they can be
 * set before a voice exists.
 */
#include "core/audio_source.hpp"

void AudioSource::Play() { Start(clip_, loop_); }

void AudioSource::PlayOnce(const eng::ClipRef& clip) { Start(clip, eng::Looping::No); }

void AudioSource::Start(const eng::ClipRef& clip, eng::Looping loop) {
  if (!mixer_ || !clip) return;
  // The old voice goes first, as overwriting its id would leave it playing out of reach. Without a
  // clip the return above leaves it sounding.
  mixer_->Stop(voice_);
  voice_ = mixer_->Play(clip, volume_, loop);
  if (muted_) mixer_->Mute(voice_);
}

void AudioSource::Pause() {
  if (mixer_) mixer_->Pause(voice_);
}

void AudioSource::Resume() {
  if (mixer_) mixer_->Resume(voice_);
}

void AudioSource::Stop() {
  if (mixer_) mixer_->Stop(voice_);
  voice_ = {};
}

bool AudioSource::IsPlaying() const { return mixer_ && mixer_->IsPlaying(voice_); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (mixer_) mixer_->SetVolume(voice_, volume);
}

void AudioSource::SetMute(bool muted) {
  muted_ = muted;
  if (!mixer_) return;
  if (muted)
    mixer_->Mute(voice_);
  else
    mixer_->Unmute(voice_);
}
