/*
 * Checks the table of sound slots and the catalogue file that fills them. The first test compares
 * the table with the fields of an empty catalogue, the second reads the shipped file against the
 * recipes on disk, and the third feeds in broken files and expects an error that names file, line
 * and culprit. Both reading tests go through CatalogueReader, which gives a world the audio
 * library and the data asset cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio_world.hpp"
#include "core/audio_clip_data.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/data_asset.hpp"

namespace {

namespace fs = std::filesystem;

TEST(AudioClipData, EverySlotKnowsItsOwnNameInCatalogueOrder) {
  const auto slots = AudioClipData::Slots();
  // The positions below are stated as numbers, so a slot added, removed or moved in the table
  // needs this count and those indices updated too.
  ASSERT_EQ(slots.size(), 277u);
  EXPECT_STREQ(slots[0].name, "audioMusicMain");
  EXPECT_STREQ(slots[4].name, "quaiVatNhaiThitAudioClip");
  EXPECT_STREQ(slots[16].name, "roBotPhatRaAmThanhKhiDiChuyenAudioClip");
  EXPECT_STREQ(slots[276].name, "taDaAudioClip");
  const AudioClipData data;
  std::set<std::string> names;
  for (const auto& slot : slots) {
    EXPECT_TRUE(names.insert(slot.name).second) << "twice: " << slot.name;
    // A table line pointing at another slot's field would leave this field named after the wrong slot.
    EXPECT_EQ((data.*slot.field).Slot(), slot.name);
    EXPECT_TRUE((data.*slot.field).empty());
  }
}

// Reads a catalogue file through the data assets, as the scene does.
struct CatalogueReader {
  // The two paths must stay declared before `assets` and `library`: members are built in
  // declaration order, and those two are built from the paths.
  fs::path root;
  fs::path sounds;
  eng::World world;
  eng::AssetDb assets{root};
  eng::AudioLibrary library{sounds};
  eng::DataAssetCache cache{assets};
  CatalogueReader(fs::path assetRoot, fs::path soundDir)
      : root(std::move(assetRoot)), sounds(std::move(soundDir)) {
    world.Provide(&library);
    world.Provide(&cache);
  }
  std::shared_ptr<const AudioClipData> Read(const std::string& file) {
    return cache.Get<AudioClipData>(file, world);
  }
};

TEST(AudioClipData, TheShippedCatalogueFillsEverySlotThatHasARecipe) {
  const fs::path assets = fs::path(GT_SOURCE_DIR) / "assets";
  CatalogueReader reader(assets, assets / "sounds");
  const auto data = reader.Read("data/audio_clip_data.yaml");
  int filled = 0;
  for (const auto& slot : AudioClipData::Slots()) {
    const eng::AudioClipRef& ref = (*data).*slot.field;
    const bool recipe = fs::exists(assets / "sounds" / (std::string(slot.name) + ".yaml"));
    // Holds in both directions: a recipe file named after a slot needs a catalogue line, and a
    // slot without such a file must stay empty.
    EXPECT_EQ(ref.empty(), !recipe) << slot.name
                                    << (recipe ? " has a recipe but no line" : " names no recipe");
    if (!ref.empty()) ++filled;
  }
  EXPECT_GE(filled, 30);
}

TEST(AudioClipData, ABadSlotLineIsAnErrorAtItsLine) {
  struct Case {
    const char* what;
    const char* text;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"a recipe that does not exist", "tucGianAudioClip: half\nsutBongAudioClip: hlaf\n", 2, "hlaf"},
      {"a slot that does not exist", "# sounds\ntucGianAudioClip: half\ntucGianAudioClp: half\n", 3,
       "tucGianAudioClp"},
      {"a slot with no recipe named", "sutBongAudioClip: \"\"\n", 1, "sutBongAudioClip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio_test::TempDir dir;
    // The recipe `half` exists in each case, so the good lines resolve and only the line under
    // test can fail.
    dir.Write("sounds/half.yaml", "layers: [{osc: sine, freq: 440, length: 0.5}]\n");
    dir.Write("data/clips.yaml", c.text);
    CatalogueReader reader(dir.Path(), dir.Path() / "sounds");
    try {
      reader.Read("data/clips.yaml");
      ADD_FAILURE() << "read without complaint";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
      EXPECT_NE(e.File().find("clips.yaml"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
