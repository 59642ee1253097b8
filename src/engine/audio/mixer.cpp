#include "engine/audio/mixer.hpp"

#include <SDL.h>
#include <algorithm>

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace eng {

namespace {

// Gain changes (start, stop, pause, mute, volume) ramp over a few milliseconds so that none of them clicks.
constexpr float kRampStep = 1.0f / (0.005f * kAudioRate);

}  // namespace

struct Mixer::Impl {
  // What the mixing thread sees, guarded by `lock`. `clip` is kept alive by the matching Control entry.
  struct Slot {
    const AudioClip* clip = nullptr;
    std::size_t frame = 0;
    float gain = 0;    // the gain now, ramping towards target
    float target = 0;  // volume, or 0 while muted, paused or stopping
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    bool drained = false;  // a one-shot that has played its last frame
  };
  // The main thread's view of each voice.
  struct Control {
    std::uint32_t generation = 1;
    VoiceState state = VoiceState::Stopped;
    bool busy = false;  // the slot still holds a clip (it may be fading out after Stop)
    float volume = 0;
    bool muted = false;
    double elapsed = 0;
    ClipRef clip;
  };

  std::mutex lock;
  std::array<Slot, kVoices> slots;
  std::array<Control, kVoices> controls;
  float master = 1;
  SDL_AudioDeviceID device = 0;
  bool sdlStarted = false;

  static VoiceId MakeId(int index, std::uint32_t generation) {
    return {(static_cast<std::uint64_t>(generation) << 32) | static_cast<std::uint64_t>(index + 1)};
  }

  // The index of a live voice, or -1 for an id whose voice has ended.
  int Find(VoiceId id) const {
    const std::uint64_t index = (id.value & 0xffffffffu);
    if (index == 0 || index > kVoices) return -1;
    const Control& c = controls[index - 1];
    if (c.state == VoiceState::Stopped || c.generation != static_cast<std::uint32_t>(id.value >> 32))
      return -1;
    return static_cast<int>(index - 1);
  }

  float TargetOf(const Control& c) const {
    return c.state == VoiceState::Playing && !c.muted ? c.volume : 0.f;
  }

  // Main thread, under the lock: sends the control's wishes to the mixing side.
  void Push(int i) {
    Slot& s = slots[i];
    const Control& c = controls[i];
    s.target = TargetOf(c);
    s.paused = c.state == VoiceState::Paused;
  }

  // Main thread: frees slots whose fade-out has finished. `force` frees every stopping slot at once.
  void Reclaim(bool force) {
    std::array<ClipRef, kVoices> released;
    {
      std::lock_guard guard(lock);
      for (int i = 0; i < kVoices; ++i) {
        Slot& s = slots[i];
        Control& c = controls[i];
        if (!c.busy || c.state != VoiceState::Stopped) continue;
        if (force || s.drained || s.gain <= 0.f || device == 0) {
          s = Slot{};
          c.busy = false;
          released[i] = std::move(c.clip);
        }
      }
    }
    // Clips are freed here, outside the lock and never on the mixing thread.
  }

  void StopVoice(int i) {
    Control& c = controls[i];
    c.state = VoiceState::Stopped;
    c.generation++;
    Slot& s = slots[i];
    s.stopping = true;
    s.target = 0;
    s.paused = false;
  }

  // Mixing thread (or RenderInto), under the lock.
  void Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kAudioChannels, 0.f);
    for (Slot& s : slots) {
      if (!s.clip || s.drained) continue;
      const float* src = s.clip->Samples().data();
      const std::size_t length = s.clip->Frames();
      for (std::size_t i = 0; i < frames; ++i) {
        if (s.gain < s.target)
          s.gain = std::min(s.target, s.gain + kRampStep);
        else if (s.gain > s.target)
          s.gain = std::max(s.target, s.gain - kRampStep);
        if (s.gain <= 0.f && (s.paused || s.stopping)) break;  // a paused voice holds its place
        out[2 * i] += src[2 * s.frame] * s.gain;
        out[2 * i + 1] += src[2 * s.frame + 1] * s.gain;
        if (++s.frame >= length) {
          if (!s.loop) {
            s.drained = true;
            break;
          }
          s.frame = 0;
        }
      }
    }
    for (std::size_t i = 0; i < frames * kAudioChannels; ++i) out[i] = std::clamp(out[i] * master, -1.f, 1.f);
  }

  static void Callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<Impl*>(user);
    std::lock_guard guard(self->lock);
    self->Mix(reinterpret_cast<float*>(stream),
              static_cast<std::size_t>(bytes) / sizeof(float) / kAudioChannels);
  }

  void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlStarted = true;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so Mix always sees our format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      sdlStarted = false;
      return;
    }
    SDL_PauseAudioDevice(device, 0);
  }

  ~Impl() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Mixer::Mixer(AudioOutput output) : impl_(std::make_unique<Impl>()) {
  if (output == AudioOutput::Device) impl_->OpenDevice();
}

Mixer::~Mixer() = default;

bool Mixer::HasDevice() const { return impl_->device != 0; }

VoiceId Mixer::Play(ClipRef clip, float volume, Looping looping) {
  if (!clip || clip->Frames() == 0) return {};
  Impl& m = *impl_;
  m.Reclaim(false);
  auto freeSlot = [&] {
    for (int i = 0; i < kVoices; ++i)
      if (!m.controls[i].busy) return i;
    return -1;
  };
  int i = freeSlot();
  if (i < 0) {
    m.Reclaim(true);
    i = freeSlot();
  }
  if (i < 0) return {};
  Impl::Control& c = m.controls[i];
  c.generation++;
  c.state = VoiceState::Playing;
  c.busy = true;
  c.volume = std::clamp(volume, 0.f, 1.f);
  c.muted = false;
  c.elapsed = 0;
  c.clip = std::move(clip);
  {
    std::lock_guard guard(m.lock);
    Impl::Slot& s = m.slots[i];
    s = Impl::Slot{};
    s.clip = c.clip.get();
    s.loop = looping == Looping::Yes;
    // Clips begin at silence by construction; starting at full gain keeps a sharp attack sharp.
    s.gain = c.volume;
    m.Push(i);
  }
  return Impl::MakeId(i, c.generation);
}

void Mixer::Pause(VoiceId id) {
  const int i = impl_->Find(id);
  if (i < 0 || impl_->controls[i].state != VoiceState::Playing) return;
  impl_->controls[i].state = VoiceState::Paused;
  std::lock_guard guard(impl_->lock);
  impl_->Push(i);
}

void Mixer::Resume(VoiceId id) {
  const int i = impl_->Find(id);
  if (i < 0 || impl_->controls[i].state != VoiceState::Paused) return;
  impl_->controls[i].state = VoiceState::Playing;
  std::lock_guard guard(impl_->lock);
  impl_->Push(i);
}

void Mixer::Stop(VoiceId id) {
  const int i = impl_->Find(id);
  if (i < 0) return;
  {
    std::lock_guard guard(impl_->lock);
    impl_->StopVoice(i);
  }
  impl_->Reclaim(false);
}

void Mixer::StopAll() {
  {
    std::lock_guard guard(impl_->lock);
    for (int i = 0; i < kVoices; ++i)
      if (impl_->controls[i].state != VoiceState::Stopped) impl_->StopVoice(i);
  }
  impl_->Reclaim(false);
}

void Mixer::SetVolume(VoiceId id, float volume) {
  const int i = impl_->Find(id);
  if (i < 0) return;
  impl_->controls[i].volume = std::clamp(volume, 0.f, 1.f);
  std::lock_guard guard(impl_->lock);
  impl_->Push(i);
}

void Mixer::Mute(VoiceId id) {
  const int i = impl_->Find(id);
  if (i < 0) return;
  impl_->controls[i].muted = true;
  std::lock_guard guard(impl_->lock);
  impl_->Push(i);
}

void Mixer::Unmute(VoiceId id) {
  const int i = impl_->Find(id);
  if (i < 0) return;
  impl_->controls[i].muted = false;
  std::lock_guard guard(impl_->lock);
  impl_->Push(i);
}

VoiceState Mixer::State(VoiceId id) const {
  const int i = impl_->Find(id);
  return i < 0 ? VoiceState::Stopped : impl_->controls[i].state;
}

bool Mixer::IsMuted(VoiceId id) const {
  const int i = impl_->Find(id);
  return i >= 0 && impl_->controls[i].muted;
}

float Mixer::Volume(VoiceId id) const {
  const int i = impl_->Find(id);
  return i < 0 ? 0.f : impl_->controls[i].volume;
}

int Mixer::BusyVoices() const {
  int n = 0;
  for (const auto& c : impl_->controls) n += c.busy ? 1 : 0;
  return n;
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard guard(impl_->lock);
  impl_->master = std::clamp(volume, 0.f, 1.f);
}

void Mixer::Advance(double seconds) {
  Impl& m = *impl_;
  {
    std::lock_guard guard(m.lock);
    for (int i = 0; i < kVoices; ++i) {
      Impl::Control& c = m.controls[i];
      if (c.state != VoiceState::Playing) continue;
      c.elapsed += seconds;
      if (!m.slots[i].loop && c.elapsed >= c.clip->Seconds()) m.StopVoice(i);
    }
  }
  m.Reclaim(false);
}

void Mixer::RenderInto(std::span<float> interleaved) {
  if (impl_->device != 0) throw std::logic_error("Mixer::RenderInto: the device is pulling the samples");
  if (interleaved.size() % kAudioChannels != 0)
    throw std::invalid_argument("Mixer::RenderInto: not a whole number of frames");
  std::lock_guard guard(impl_->lock);
  impl_->Mix(interleaved.data(), interleaved.size() / kAudioChannels);
}

}  // namespace eng
