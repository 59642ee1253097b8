#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.hpp"

namespace eng {
namespace {

// A clip whose every sample tells where in the clip it is: frame i holds (i + 1) / frames on both sides.
ClipRef Ramp(std::size_t frames, Looping looping = Looping::No) {
  std::vector<float> s(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) s[2 * i] = s[2 * i + 1] = static_cast<float>(i + 1) / frames;
  return std::make_shared<const AudioClip>("ramp", std::move(s), looping);
}

std::vector<float> Pull(Mixer& m, std::size_t frames) {
  std::vector<float> out(frames * 2);
  m.RenderInto(out);
  return out;
}

constexpr std::size_t kRamp = 480;  // frames over which a gain change settles (5 ms), with some room

TEST(Mixer, PlaysAtItsVolumeAndOneShotEndsAfterItsLength) {
  Mixer m(AudioOutput::Offline);
  const ClipRef clip = Ramp(4800);  // 0.1 s
  const VoiceId v = m.Play(clip, 0.5f, Looping::No);
  EXPECT_TRUE(m.IsPlaying(v));
  const auto out = Pull(m, 6000);
  EXPECT_FLOAT_EQ(out[0], 0.5f / 4800);
  EXPECT_FLOAT_EQ(out[2 * 4799 + 1], 0.5f);
  EXPECT_EQ(out[2 * 4800], 0.f);  // played out: silence, however long the device keeps asking

  // State follows the time handed in, not the samples pulled.
  EXPECT_TRUE(m.IsPlaying(v));
  m.Advance(0.05);
  EXPECT_TRUE(m.IsPlaying(v));
  m.Advance(0.06);
  EXPECT_EQ(m.State(v), VoiceState::Stopped);
  EXPECT_EQ(m.BusyVoices(), 0);
}

TEST(Mixer, PauseHoldsPositionAndTimeAndResumeGoesOn) {
  Mixer m(AudioOutput::Offline);
  const VoiceId v = m.Play(Ramp(48000), 1.f, Looping::No);
  Pull(m, 1000);
  m.Advance(0.5);
  m.Pause(v);
  EXPECT_EQ(m.State(v), VoiceState::Paused);
  const auto faded = Pull(m, kRamp);
  const std::size_t heldAt = 1000 + kRamp;  // the fade out still moves on; this bounds where it stopped
  const auto silent = Pull(m, 2000);
  EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.f; }));
  m.Advance(5.0);  // a paused one-shot does not run out
  EXPECT_EQ(m.State(v), VoiceState::Paused);

  m.Resume(v);
  EXPECT_TRUE(m.IsPlaying(v));
  const auto back = Pull(m, 2 * kRamp);
  const float position = back.back() * 48000.f;  // at full gain again, the sample reads out the frame
  EXPECT_GT(position, 1000 + kRamp);
  EXPECT_LT(position, heldAt + 2 * kRamp + 2);
  EXPECT_GT(faded.front(), 0.f);
  m.Advance(0.49);
  EXPECT_TRUE(m.IsPlaying(v));
  m.Advance(0.02);
  EXPECT_EQ(m.State(v), VoiceState::Stopped);
}

TEST(Mixer, MuteKeepsStateVolumeAndProgress) {
  Mixer m(AudioOutput::Offline);
  const VoiceId v = m.Play(Ramp(48000), 0.8f, Looping::No);
  Pull(m, 1000);
  m.Mute(v);
  EXPECT_TRUE(m.IsPlaying(v));
  EXPECT_TRUE(m.IsMuted(v));
  EXPECT_FLOAT_EQ(m.Volume(v), 0.8f);
  const auto muted = Pull(m, 3000);
  EXPECT_EQ(muted.back(), 0.f);
  m.Unmute(v);
  const auto back = Pull(m, kRamp);
  // Muted time still passed: the voice is 4000 frames on, not 1000.
  EXPECT_NEAR(back.back() / 0.8f * 48000.f, 1000 + 3000 + kRamp, 1.5);
}

TEST(Mixer, StopSilencesAndStaleIdsNeverReachANewSound) {
  Mixer m(AudioOutput::Offline);
  const VoiceId old = m.Play(Ramp(4800), 1.f, Looping::Yes);
  m.Stop(old);
  EXPECT_EQ(m.State(old), VoiceState::Stopped);
  const auto out = Pull(m, 1000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));

  const VoiceId fresh = m.Play(Ramp(4800), 0.3f, Looping::Yes);  // takes the freed voice
  EXPECT_NE(fresh, old);
  m.Pause(old);
  m.SetVolume(old, 1.f);
  m.Stop(old);
  EXPECT_TRUE(m.IsPlaying(fresh));
  EXPECT_FLOAT_EQ(m.Volume(fresh), 0.3f);
  EXPECT_EQ(m.State(VoiceId{}), VoiceState::Stopped);
}

TEST(Mixer, LoopWrapsWithoutAGapAndNeverEnds) {
  Mixer m(AudioOutput::Offline);
  const VoiceId v = m.Play(Ramp(100, Looping::Yes), 1.f, Looping::Yes);
  const auto out = Pull(m, 250);
  EXPECT_FLOAT_EQ(out[2 * 99], 1.f);
  EXPECT_FLOAT_EQ(out[2 * 100], out[0]);
  EXPECT_FLOAT_EQ(out[2 * 249], out[2 * 49]);
  m.Advance(100.0);
  EXPECT_TRUE(m.IsPlaying(v));
}

TEST(Mixer, VolumeChangesRampAndAreClamped) {
  Mixer m(AudioOutput::Offline);
  const VoiceId v = m.Play(Ramp(48000), 1.f, Looping::No);
  Pull(m, 100);
  m.SetVolume(v, 0.25f);
  const auto out = Pull(m, kRamp);
  EXPECT_GT(out[0] / (101.f / 48000), 0.9f);  // no jump to the new level
  EXPECT_NEAR(out.back() / ((100 + kRamp) / 48000.f), 0.25f, 1e-3);
  m.SetVolume(v, 7.f);
  EXPECT_FLOAT_EQ(m.Volume(v), 1.f);
}

TEST(Mixer, DropsASoundWhenEveryVoiceIsBusy) {
  Mixer m(AudioOutput::Offline);
  const ClipRef clip = Ramp(480, Looping::Yes);
  std::vector<VoiceId> ids;
  for (int i = 0; i < Mixer::kVoices; ++i) ids.push_back(m.Play(clip, 1.f, Looping::Yes));
  const VoiceId extra = m.Play(clip, 1.f, Looping::Yes);
  EXPECT_EQ(m.State(extra), VoiceState::Stopped);
  for (VoiceId id : ids) EXPECT_TRUE(m.IsPlaying(id));
  m.Stop(ids[10]);
  EXPECT_TRUE(m.IsPlaying(m.Play(clip, 1.f, Looping::Yes)));
}

TEST(Mixer, StateDoesNotDependOnTheDevice) {
  // Whether or not this machine has sound, the same commands and times give the same states.
  Mixer withDevice(AudioOutput::Device);
  Mixer offline(AudioOutput::Offline);
  const ClipRef clip = Ramp(4800);
  std::vector<VoiceState> seen[2];
  int k = 0;
  for (Mixer* m : {&withDevice, &offline}) {
    const VoiceId a = m->Play(clip, 1.f, Looping::No);
    const VoiceId b = m->Play(clip, 1.f, Looping::Yes);
    m->Pause(b);
    m->Advance(0.2);
    seen[k].push_back(m->State(a));
    seen[k].push_back(m->State(b));
    m->Resume(b);
    m->Advance(0.2);
    seen[k++].push_back(m->State(b));
  }
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[1], (std::vector<VoiceState>{VoiceState::Stopped, VoiceState::Paused, VoiceState::Playing}));
}

}  // namespace
}  // namespace eng
