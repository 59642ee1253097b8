/*
 * Checks how AudioLibrary makes clips from recipe files and hands them over. Request queues a
 * name, Poll delivers finished clips and throws for a recipe that failed, and GetOrLoadNow returns
 * the clip straight away. Tests that wait therefore call Poll in a loop and yield between rounds.
 * Each RecipeDir is declared before its library, so the folder is removed only after the library
 * is gone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/content_error.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/sound_recipes.hpp"
#include "recipe_dir.hpp"

namespace eng {
namespace {

using testing::RecipeDir;

const char* kTone = "layers: [{osc: saw, freq: 220, length: 0.3, chain: [{lowpass: 1200}]}]";

TEST(AudioLibrary, RequestedClipArrivesThroughPoll) {
  RecipeDir dir;
  dir.Write("tone", kTone);
  AudioLibrary lib(dir.Path());
  lib.Request("tone");
  // A requested clip becomes visible to Find only once Poll has delivered it.
  EXPECT_EQ(lib.Find("tone"), nullptr);
  std::vector<std::string> arrived;
  while (arrived.empty()) {
    arrived = lib.Poll();
    std::this_thread::yield();
  }
  EXPECT_EQ(arrived, std::vector<std::string>{"tone"});
  const ClipRef clip = lib.Find("tone");
  ASSERT_NE(clip, nullptr);
  const AudioClip direct = SynthesizeSound(dir.Path(), "tone");
  EXPECT_TRUE(std::equal(direct.Samples().begin(), direct.Samples().end(), clip->Samples().begin()));
  EXPECT_EQ(lib.GetOrLoadNow("tone"), clip);  // already there: the same clip, no new work
  EXPECT_EQ(lib.Pending(), 0);
}

TEST(AudioLibrary, GetOrLoadNowServesQueuedAndUnrequestedNames) {
  RecipeDir dir;
  for (const char* name : {"a", "b", "c"}) dir.Write(name, kTone);
  AudioLibrary lib(dir.Path());
  lib.Request("a");
  lib.Request("b");
  lib.Request("b");  // asked twice, made once
  const ClipRef b = lib.GetOrLoadNow("b");
  const ClipRef c = lib.GetOrLoadNow("c");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(lib.Find("b"), b);
  while (lib.Pending() > 0) {
    lib.Poll();
    std::this_thread::yield();
  }
  EXPECT_NE(lib.Find("a"), nullptr);
  // Draining the queue must not replace the clip that GetOrLoadNow already returned for b.
  EXPECT_EQ(lib.Find("b"), b);
}

TEST(AudioLibrary, MissingAndBrokenRecipesAreLoud) {
  RecipeDir dir;
  dir.Write("broken", "layers: [{osc: sine, freq: 440, length: 0.1, wobble: 3}]");
  AudioLibrary lib(dir.Path());
  try {
    lib.Request("absent_sound");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("absent_sound"), std::string::npos);
  }
  EXPECT_THROW(lib.GetOrLoadNow("absent_sound"), ContentError);
  // The file exists, so Request accepts it; the bad key comes to light in Poll.
  lib.Request("broken");
  bool thrown = false;
  // The Pending test ends the loop if no error ever comes, and the check on thrown then fails.
  while (!thrown && lib.Pending() > 0) {
    try {
      lib.Poll();
    } catch (const ContentError& e) {
      thrown = true;
      EXPECT_EQ(e.Name(), "wobble");
      EXPECT_EQ(e.File(), "broken.yaml");
    }
    std::this_thread::yield();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(lib.Find("broken"), nullptr);
}

}  // namespace
}  // namespace eng
