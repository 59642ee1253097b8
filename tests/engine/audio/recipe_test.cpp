/*
 * Checks sound recipes from both sides: what a faulty one reports and what a good one sounds like.
 * The first half feeds a table of broken recipe texts to SynthesizeSoundText and compares the
 * file, line and key in the ContentError. The rest writes recipes into a temporary folder, lets
 * SynthesizeSound follow their links to other recipes, and measures the length, pitch and balance
 * of the resulting clips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/content_error.hpp"
#include "engine/audio/sound_recipes.hpp"
#include "recipe_dir.hpp"

namespace eng {
namespace {

using testing::RecipeDir;

// One faulty recipe and the error it should give. The line counts from 1 within yaml, key is the
// expected Name of the error, and what also becomes the name of the test.
struct BadRecipe {
  const char* what;
  const char* yaml;
  int line;
  const char* key;
};

class ContentErrors : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(ContentErrors, NameFileLineAndKey) {
  const BadRecipe& c = GetParam();
  // The broken text is passed in directly, so the folder stays empty.
  RecipeDir dir;
  try {
    SynthesizeSoundText(c.yaml, "broken.yaml", dir.Path());
    FAIL() << "accepted: " << c.what;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "broken.yaml") << e.what();
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_EQ(e.Name(), c.key) << e.what();
    const std::string text = e.what();
    EXPECT_NE(text.find("broken.yaml:" + std::to_string(c.line)), std::string::npos) << text;
    EXPECT_NE(text.find(c.key), std::string::npos) << text;
  }
}

constexpr const char* kMusicHead = R"(music: {tempo: 120, steps_per_beat: 2}
instruments:
  beep: {osc: sine, env: {attack: 0.01, release: 0.05}}
)";

std::string Music(const char* rest) { return std::string(kMusicHead) + rest; }
const std::string kShortBar = Music(
    "patterns:\n  a: \"C4 . . . . . . . | C4 . .\"\ntracks:\n"
    "  - {name: lead, instrument: beep, play: [a]}\n");
// The track plays b, which is not among the patterns, so the play line is at fault.
const std::string kNoPattern = Music(
    "patterns:\n  a: \"C4 . . . . . . .\"\ntracks:\n"
    "  - name: lead\n    instrument: beep\n    play: [a, b]\n");
const std::string kBadNote = Music(
    "patterns:\n  a: \"C4 . H4 . . . . .\"\ntracks:\n"
    "  - name: lead\n    instrument: beep\n    play:\n      - a\n");
// a*2 plays the pattern twice, so the second track has 16 steps against 8 in the first. The second
// track is the one reported.
const std::string kUneven = Music(
    "patterns:\n  a: \"C4 . . . . . . .\"\ntracks:\n"
    "  - {name: one, instrument: beep, play: [a]}\n"
    "  - {name: two, instrument: beep, play: [a*2]}\n");

INSTANTIATE_TEST_SUITE_P(
    Recipe, ContentErrors,
    ::testing::Values(
        BadRecipe{"unknown top-level key", "layers:\n  - {osc: sine, freq: 440, length: 0.1}\nvolume: 3\n", 3,
                  "volume"},
        BadRecipe{"unknown layer key", "layers:\n  - osc: sine\n    frq: 440\n    length: 0.1\n", 3, "frq"},
        BadRecipe{"a word for a number", "layers:\n  - osc: sine\n    freq: loud\n    length: 0.1\n", 3,
                  "freq"},
        BadRecipe{"out of range", "layers:\n  - osc: sine\n    freq: 440\n    length: 0.1\n    pan: 2\n", 5,
                  "pan"},
        BadRecipe{"unknown wave", "layers:\n  - osc: sinus\n    freq: 440\n    length: 0.1\n", 2, "osc"},
        BadRecipe{
            "unknown effect",
            "layers:\n  - osc: sine\n    freq: 440\n    length: 0.1\n    chain:\n      - flanger: {mix: 1}\n",
            6, "flanger"},
        BadRecipe{"unknown key in an effect",
                  "layers:\n  - osc: sine\n    freq: 440\n    length: 0.1\n    chain:\n      - lowpass: "
                  "{cutof: 100}\n",
                  6, "cutof"},
        BadRecipe{"layer with no length", "layers:\n  - osc: sine\n    freq: 440\n", 2, "length"},
        BadRecipe{"two sources", "layers:\n  - osc: sine\n    noise: white\n    length: 0.1\n", 2, "layer"},
        BadRecipe{"bad vowel", "layers:\n  - voice: man\n    length: 0.5\n    vowels: [a, y]\n", 4, "vowels"},
        BadRecipe{"curve going back",
                  "layers:\n  - osc: sine\n    length: 1\n    freq: [[0, 100], [0.5, 200], [0.2, 300]]\n", 4,
                  "freq"},
        BadRecipe{"key given twice",
                  "layers:\n  - osc: sine\n    freq: 440\n    freq: 220\n    length: 0.1\n", 4, "freq"},
        BadRecipe{"loop without length", "loop: true\nlayers:\n  - {osc: sine, freq: 440, length: 1}\n", 1,
                  "length"},
        BadRecipe{"not YAML", "layers:\n  - osc: sine\n    freq: [440\n", 4, ""},
        BadRecipe{"incomplete bar", kShortBar.c_str(), 5, "a"},
        BadRecipe{"unknown pattern", kNoPattern.c_str(), 9, "play"},
        BadRecipe{"bad note", kBadNote.c_str(), 10, "play"},
        BadRecipe{"tracks of different lengths", kUneven.c_str(), 8, "play"}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a test name, so "unknown top-level
      // key" becomes unknown_top_level_key. The descriptions must stay distinct after this change.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(Recipe, MissingRecipeAndMissingBaseAreNamed) {
  RecipeDir dir;
  try {
    SynthesizeSound(dir.Path(), "no_such_sound");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("no_such_sound"), std::string::npos) << e.what();
  }
  dir.Write("child", "about: a variant\nbase: lost_parent\npitch: 2\n");
  try {
    SynthesizeSound(dir.Path(), "child");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "child.yaml");
    EXPECT_EQ(e.Line(), 2);
    EXPECT_NE(std::string(e.what()).find("lost_parent"), std::string::npos) << e.what();
  }
  // Two recipes that are each other's base, and below them one that uses itself as a layer, must
  // end in an error and not in endless recursion.
  dir.Write("ping", "base: pong\n");
  dir.Write("pong", "base: ping\n");
  EXPECT_THROW(SynthesizeSound(dir.Path(), "ping"), ContentError);
  dir.Write("echoes", "layers:\n  - sound: echoes\n");
  EXPECT_THROW(SynthesizeSound(dir.Path(), "echoes"), ContentError);
}

// Counts upward zero crossings of the left channel: a frequency meter for plain tones.
double Frequency(const AudioClip& clip) {
  // Samples are interleaved, so 2 * i is the left side of frame i. A 400 Hz tone lasting one
  // second crosses upward about 400 times; one missed at either end explains the small tolerances
  // in the tests.
  const auto s = clip.Samples();
  int crossings = 0;
  for (std::size_t i = 1; i < clip.Frames(); ++i)
    if (s[2 * (i - 1)] < 0 && s[2 * i] >= 0) ++crossings;
  return crossings / clip.Seconds();
}

TEST(Recipe, VariantInheritsBaseAndOverridesByLayerName) {
  RecipeDir dir;
  // The variants below change one thing each: pitch 1.5 turns 400 Hz into 600, the layer named
  // main gets a new freq of 100, and stretch 2 doubles the length.
  dir.Write("tone", "layers:\n  - name: main\n    osc: sine\n    freq: 400\n    length: 1\n    pan: -0.5\n");
  dir.Write("tone_high", "base: tone\npitch: 1.5\n");
  dir.Write("tone_low", "base: tone\nlayers:\n  - name: main\n    freq: 100\n");
  dir.Write("tone_long", "base: tone\nstretch: 2\n");
  dir.Write("tone_bad", "base: tone\nlayers:\n  - name: main\n    frequency: 100\n");

  const AudioClip base = SynthesizeSound(dir.Path(), "tone");
  EXPECT_NEAR(Frequency(base), 400, 2);
  EXPECT_NEAR(Frequency(SynthesizeSound(dir.Path(), "tone_high")), 600, 3);
  const AudioClip low = SynthesizeSound(dir.Path(), "tone_low");
  EXPECT_NEAR(Frequency(low), 100, 2);
  EXPECT_NEAR(low.Seconds(), base.Seconds(), 0.01);  // length and pan come from the base
  // Adds up the absolute sample values of each side. The pan of -0.5 is written only in the base,
  // so a left side more than twice as loud shows that it was inherited.
  double left = 0, right = 0;
  for (std::size_t i = 0; i < low.Frames(); ++i)
    left += std::fabs(low.Samples()[2 * i]), right += std::fabs(low.Samples()[2 * i + 1]);
  EXPECT_GT(left, 2 * right);
  EXPECT_NEAR(SynthesizeSound(dir.Path(), "tone_long").Seconds(), 2 * base.Seconds(), 0.02);
  try {
    SynthesizeSound(dir.Path(), "tone_bad");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "tone_bad.yaml");  // the file that made the mistake, not the base
    EXPECT_EQ(e.Line(), 4);
    EXPECT_EQ(e.Name(), "frequency");
  }
}

}  // namespace
}  // namespace eng
