#include <gtest/gtest.h>

#include <cmath>

#include "clip_checks.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/audio/sound_recipes.hpp"
#include "recipe_dir.hpp"

namespace eng {
namespace {

using testing::MeasureSeam;
using testing::RecipeDir;

AudioClip Render(const std::string& yaml) {
  RecipeDir dir;
  return SynthesizeSoundText(yaml, "fixture.yaml", dir.Path());
}

// Uses every random part of the synthesiser: noise colours, crackle, bubbles, a voice, jittered repeats.
const char* kBusyRecipe = R"(
seed: 7
layers:
  - {noise: pink, length: 0.3, chain: [{bandpass: {cutoff: [[0, 300], [0.3, 3000]], q: 3}}]}
  - {noise: crackle, density: 50, length: 0.3}
  - {bubbles: {rate: 40, low: 300, high: 2000}, length: 0.4}
  - {voice: woman, length: 0.4, vowels: [a, o], rasp: 0.5, breath: 0.3}
  - {noise: white, length: 0.02, repeat: {count: 6, every: 0.05, jitter: 0.02, pitch: 3, gain: 6, pan: 0.8}}
chain:
  - reverb: {size: 0.4}
)";

TEST(Synth, SameRecipeGivesTheSameSamplesAndTheSeedChangesThem) {
  const AudioClip a = Render(kBusyRecipe);
  const AudioClip b = Render(kBusyRecipe);
  ASSERT_EQ(a.Frames(), b.Frames());
  EXPECT_TRUE(std::equal(a.Samples().begin(), a.Samples().end(), b.Samples().begin()));

  std::string reseeded = kBusyRecipe;
  reseeded.replace(reseeded.find("seed: 7"), 7, "seed: 8");
  const AudioClip c = Render(reseeded);
  const std::size_t n = std::min(a.Samples().size(), c.Samples().size());
  EXPECT_FALSE(std::equal(a.Samples().begin(), a.Samples().begin() + n, c.Samples().begin()));
}

struct LevelCase {
  const char* what;
  const char* yaml;
  double loudness;  // the level the recipe asks for, when the peak ceiling allows it
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, PeakStaysUnderTheCeilingAndLoudnessIsEven) {
  const AudioClip clip = Render(GetParam().yaml);
  const ClipLevels lv = MeasureLevels(clip.Samples());
  EXPECT_LE(lv.peakDb, -1.0);
  // A sound with a steady body reaches its loudness; a spiky one is held back by the ceiling instead.
  if (lv.peakDb < -1.2)
    EXPECT_NEAR(lv.loudDb, GetParam().loudness, 0.5);
  else
    EXPECT_LE(lv.loudDb, GetParam().loudness + 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Synth, Levels,
    ::testing::Values(
        LevelCase{"quiet_tone", "layers: [{osc: sine, freq: 300, length: 1, gain: -50}]", -16},
        LevelCase{"loud_distorted_saw",
                  "layers: [{osc: saw, freq: 110, length: 1, gain: 20, chain: [{distort: {drive: 8}}]}]",
                  -16},
        LevelCase{"spiky_click",
                  "layers: [{noise: white, length: 0.003, gain: 30}, {osc: sine, freq: 50, length: 1, "
                  "gain: -40}]",
                  -16},
        LevelCase{"asked_quieter", "loudness: -30\nlayers: [{osc: triangle, freq: 200, length: 0.5}]", -30},
        LevelCase{
            "resonant_sweep",
            "layers: [{noise: white, length: 1, chain: [{lowpass: {cutoff: [[0, 200], [1, 8000]], q: 20}}]}]",
            -16}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Synth, KeptLevelIsLeftAlone) {
  const ClipLevels lv = MeasureLevels(
      Render("loudness: keep\nlayers: [{osc: sine, freq: 250, length: 0.5, gain: -20}]").Samples());
  EXPECT_NEAR(lv.peakDb, -20, 0.2);
}

TEST(Synth, LoopSeamHasNoClick) {
  // 50.25 cycles in the loop: cut plainly, the last sample would sit at the crest and the first at zero.
  for (const char* seam : {"", "seam: 0.05\n"}) {
    const AudioClip clip = Render(std::string("length: 1\nloop: true\n") + seam +
                                  "layers: [{osc: sine, freq: 50.25}, {noise: brown, gain: -20}]");
    ASSERT_TRUE(clip.Loops());
    EXPECT_EQ(clip.Frames(), static_cast<std::size_t>(kAudioRate));
    const auto steps = MeasureSeam(clip);
    EXPECT_LE(steps.seam, steps.inside) << "seam " << seam;
  }
}

const char* kSong = R"(
music: {tempo: 120, beats_per_bar: 4, steps_per_beat: 2}
instruments:
  pad: {osc: triangle, env: {attack: 0.02, decay: 0.1, sustain: 0.7, release: 0.8}}
  tick: {noise: white, length: 0.03, chain: [{highpass: 5000}]}
patterns:
  chords: "C4+E4+G4 - - - . . . . | . . . . . . A3+C4+E4 -"
  rest: ". . . . . . . . | . . . . . . . ."
  hats: ". o x o X o x o | x o x o X o x o"
tracks:
  - {name: keys, instrument: pad, play: [rest, chords]}
  - {name: hats, instrument: tick, play: [hats*2], gain: -6}
)";

TEST(Synth, MusicLastsItsBarsAndWrapsItsTailOntoTheStart) {
  const AudioClip song = Render(kSong);
  EXPECT_TRUE(song.Loops());
  EXPECT_EQ(song.Frames(), static_cast<std::size_t>(8 * kAudioRate));  // four bars of 4/4 at 120
  const auto steps = MeasureSeam(song);
  EXPECT_LE(steps.seam, steps.inside);
  // Nothing is played on the first step, but the last chord rings on past the end and is heard there.
  const auto s = song.Samples();
  double head = 0;
  for (std::size_t i = 0; i < 2400; ++i) head = std::max(head, static_cast<double>(std::fabs(s[2 * i])));
  EXPECT_GT(head, 0.01);
}

TEST(Synth, LayerCanPlayAnotherRecipe) {
  RecipeDir dir;
  dir.Write("blip", "layers: [{osc: sine, freq: 1000, length: 0.1}]");
  dir.Write("blips", "layers:\n  - {sound: blip, speed: 0.5, repeat: {count: 3, every: 0.3}}\n");
  const AudioClip clip = SynthesizeSound(dir.Path(), "blips");
  EXPECT_NEAR(clip.Seconds(), 0.8, 0.03);  // three blips slowed to 0.2 s, 0.3 s apart
}

TEST(Synth, ShippedRecipesAreAudibleUnderTheCeilingAndLoopCleanly) {
  int count = 0, music = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::ShippedSounds())) {
    if (entry.path().extension() != ".yaml") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++count;
    const AudioClip clip = SynthesizeSound(testing::ShippedSounds(), name);
    const ClipLevels lv = MeasureLevels(clip.Samples());
    EXPECT_LE(lv.peakDb, -1.0);
    EXPECT_GT(lv.loudDb, -30.0);
    if (clip.Loops()) {
      const auto steps = MeasureSeam(clip);
      EXPECT_LE(steps.seam, steps.inside);
    }
    // The home, puzzle and prize-wheel tracks: composed loops, long enough not to tire on repeat.
    if (name.rfind("audioMusic", 0) == 0) {
      ++music;
      EXPECT_TRUE(clip.Loops());
      EXPECT_GE(clip.Seconds(), 30.0);
      EXPECT_LE(clip.Seconds(), 45.0);
    }
  }
  EXPECT_GE(count, 10);
  EXPECT_EQ(music, 3);
}

}  // namespace
}  // namespace eng
