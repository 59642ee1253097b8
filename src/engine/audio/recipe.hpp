// The parsed form of a sound recipe: layers of sources with envelopes and effect chains, or a small music
// sequence. Parsing checks every key and value; synthesis then works from these plain values alone.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng::sound {

// A value over time: one number, or breakpoints (seconds from the layer's start, value) joined by straight
// lines, or by geometric steps for frequencies so that a glide sounds even.
struct Curve {
  std::vector<std::pair<double, double>> points;
  bool geometric = false;

  static Curve Constant(double v) { return Curve{{{0.0, v}}, false}; }
  double At(double t) const;
  double EndTime() const { return points.empty() ? 0 : points.back().first; }
  bool IsConstant() const { return points.size() <= 1; }
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

struct Vibrato {
  double rate = 0;   // Hz
  double depth = 0;  // semitones, peak
  double delay = 0;  // seconds before it fades in
};

struct Fm {
  double ratio = 1;  // modulator frequency as a multiple of the carrier...
  double freq = 0;   // ...or fixed, when not zero
  Curve index = Curve::Constant(1);
};

struct Ring {
  Curve freq = Curve::Constant(30);
  double mix = 1;
};

struct OscSource {
  Wave wave = Wave::Sine;
  std::optional<Curve> freq;  // absent: follow the played note (instruments)
  double ratio = 1;           // multiple of the played note
  Curve width = Curve::Constant(0.5);
  Vibrato vibrato;
  std::optional<Fm> fm;
  std::optional<Ring> ring;
};

enum class NoiseColor { White, Pink, Brown, Crackle };
struct NoiseSource {
  NoiseColor color = NoiseColor::White;
  Curve density = Curve::Constant(40);  // crackle: pops per second
};

enum class Vowel { A, E, I, O, U, Ae, Uh, Er, M };
struct VowelKey {
  double time = 0;
  Vowel vowel = Vowel::A;
};
struct VoiceSource {
  double formantScale = 1;  // from the voice kind, times the recipe's own `formant`
  Curve pitch = Curve::Constant(120);
  std::vector<VowelKey> vowels;
  Curve breath = Curve::Constant(0.05);
  double rasp = 0;  // 0..1: period jitter and doubling, for strained voices
  Vibrato vibrato;
  bool followsNote = false;
};

struct BubbleSource {
  Curve rate = Curve::Constant(20);  // bubbles per second
  double low = 400, high = 1600;     // Hz, picked evenly on a log scale
  double rise = 2;                   // pitch ratio over one bubble's life
  double decay = 0.06;               // seconds
};

struct SoundSource {
  std::string name;
  double speed = 1;
};

using Source = std::variant<OscSource, NoiseSource, VoiceSource, BubbleSource, SoundSource>;

struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 1, release = 0.05;
};
using Envelope = std::variant<std::monostate, Adsr, Curve>;

enum class FilterKind { Lowpass, Highpass, Bandpass };
struct FilterFx {
  FilterKind kind = FilterKind::Lowpass;
  Curve cutoff = Curve::Constant(1000);
  Curve q = Curve::Constant(0.707);
  int stages = 1;
};
struct DistortFx {
  double drive = 2;
  double mix = 1;
};
struct EchoFx {
  double delay = 0.2, feedback = 0.35, mix = 0.3, damp = 0.3;
};
struct ReverbFx {
  double size = 0.5, damp = 0.4, mix = 0.25;
};
struct TremoloFx {
  Curve rate = Curve::Constant(6);
  double depth = 0.5;
  bool square = false;
};
using Effect = std::variant<FilterFx, DistortFx, EchoFx, ReverbFx, TremoloFx>;

struct Repeat {
  int count = 1;
  double every = 0;        // seconds between starts
  double jitter = 0;       // +- seconds
  double pitchJitter = 0;  // +- semitones
  double pitchStep = 0;    // semitones added per repetition
  double gainJitter = 0;   // +- dB
  double gainStep = 0;     // dB added per repetition
  double panJitter = 0;    // +- pan
};

struct Layer {
  std::string name;
  std::string file;
  int line = 0;
  double at = 0;
  std::optional<double> length;  // the held time; a release rings past it
  double gainDb = 0;
  double pan = 0;
  Source source;
  Envelope envelope;
  std::vector<Effect> chain;
  Repeat repeat;
};

struct Instrument {
  std::vector<Layer> layers;
  double gainDb = 0;
};

struct NoteEvent {
  int step = 0;
  int gateSteps = 1;
  std::vector<double> freqs;  // empty: an unpitched hit
  double velocity = 0.8;
};

struct Track {
  std::string name;
  std::string instrument;
  double gainDb = 0;
  double pan = 0;
  std::vector<NoteEvent> notes;
  int totalSteps = 0;
};

struct Music {
  double tempo = 120;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  double swing = 0;  // fraction of a step that every second step is pushed late
  std::map<std::string, Instrument> instruments;
  std::vector<Track> tracks;
  int totalSteps = 0;
  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

enum class Seam { Crossfade, Wrap };

struct Recipe {
  std::string name;
  std::string file;
  std::optional<double> length;
  bool loop = false;
  Seam seam = Seam::Crossfade;
  double seamSeconds = 0.1;
  std::uint64_t seed = 1;
  std::optional<double> loudnessDb = -16.0;  // absent: keep the level, apply only the peak ceiling
  double peakDb = -1.0;
  double gainDb = 0;
  std::vector<Layer> layers;
  std::vector<Effect> chain;
  std::optional<Music> music;
};

}  // namespace eng::sound
