/*
 * Tests the skin, decor and wheel catalogues in two ways. Small hand-made records show how
 * sorting, lookup by id and the decor place effects behave, and the shipped files are read through
 * the data asset cache to check rules that span several entries. For skins and wheels,
 * deliberately broken texts are also read, and the error must carry the right file, line and name.
 * The Shipped fixture supplies the caches and libraries that reading needs, so tests that resolve
 * pictures or figures run on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <set>

#include "core/data_point_of_decor.hpp"
#include "core/decor_datas.hpp"
#include "core/skin_datas.hpp"
#include "core/spin_datas.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/scene/camera.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/tween/tween.hpp"

namespace {

namespace fs = std::filesystem;

// Sets only what sorting needs. The names are single letters, so Names can turn a whole order into
// one short string.
SkinDataInfor Skin(const char* name, int key) {
  SkinDataInfor s;
  s.name = name;
  s.numberSortShow = key;
  return s;
}

std::string Names(const std::vector<SkinDataInfor>& skins) {
  std::string out;
  for (const auto& s : skins) out += s.name;
  return out;
}

TEST(SkinDatas, SortSkinOrdersByKeyKeepingTiesInListOrderAndKeepsTheSmallestKeys) {
  struct Case {
    int countSkinShow;
    const char* expected;
  };
  // Keys: a 3, b 1, c 2, d 1, e 0. Stable order: e b d c a.
  for (const Case c : {Case{5, "ebdca"}, Case{9, "ebdca"}, Case{3, "ebd"}, Case{1, "e"}, Case{0, ""}}) {
    // The five counts cover a cut equal to the list, beyond it, inside it, down to one, and to
    // nothing. With 3, for example, e (0), b (1) and d (1) stay, and the cut falls after the tie.
    SCOPED_TRACE(c.countSkinShow);
    SkinDatas skins;
    skins.countSkinShow = c.countSkinShow;
    skins.skinDataInfors = {Skin("a", 3), Skin("b", 1), Skin("c", 2), Skin("d", 1), Skin("e", 0)};
    EXPECT_EQ(Names(skins.SortSkin()), c.expected);
    EXPECT_EQ(Names(skins.skinDataInforsSort), c.expected) << "kept as the view";
    // Sorting works on a copy; had it reordered the source list, later ties would be broken by the
    // previous sort and not by list order.
    EXPECT_EQ(Names(skins.skinDataInfors), "abcde") << "the designers' list is left as it is";
  }

  // A longer list with many ties: each key's skins in list order, the keys ascending.
  SkinDatas many;
  // More than the 24 skins below, so nothing is cut off and the complete order can be compared.
  many.countSkinShow = 40;
  std::string byKey[3];
  static const char* const kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                         "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x"};
  // A long list matters because an unstable sort may still keep ties in order on a handful of
  // entries.
  for (int i = 0; i < 24; ++i) {
    // The keys start 0, 1, 2, 0, 1 and the `i / 5` term then shifts the pattern: i = 5 gives 36 %
    // 3 = 0, where plain repetition would give 2.
    const int key = (i * 7 + i / 5) % 3;
    many.skinDataInfors.push_back(Skin(kLetters[i], key));
    // Appending in list order builds the stable result for each key without sorting, so the
    // expectation does not depend on the code under test.
    byKey[key] += kLetters[i];
  }
  EXPECT_EQ(Names(many.SortSkin()), byKey[0] + byKey[1] + byKey[2]);
}

TEST(SkinDatas, GetSkinsSortedKeepsItsViewUntilSortedAgainUnlessTheViewIsEmpty) {
  SkinDatas skins;
  skins.countSkinShow = 2;
  skins.skinDataInfors = {Skin("a", 2), Skin("b", 1)};
  EXPECT_EQ(Names(skins.GetSkinsSorted()), "ba") << "built on first use";
  // The new skin has the smallest key, so it would come first in a fresh view; its absence below
  // shows that the view was not rebuilt.
  skins.skinDataInfors.push_back(Skin("c", 0));
  EXPECT_EQ(Names(skins.GetSkinsSorted()), "ba") << "the kept view";
  // An explicit sort takes in the new skin: c (0) and b (1) fill the two places and a (2) drops
  // out.
  EXPECT_EQ(Names(skins.SortSkin()), "cb");

  skins.countSkinShow = 0;
  EXPECT_EQ(Names(skins.SortSkin()), "");
  // The view left by the sort above is empty, which counts as not built yet. The next call
  // therefore sorts again with the new count and offers c.
  skins.countSkinShow = 1;
  EXPECT_EQ(Names(skins.GetSkinsSorted()), "c") << "an empty view is rebuilt on every call";
}

TEST(DecorDatas, GetItemDecorDataGivesTheFirstItemWithTheIdOrAnEmptyRecord) {
  DecorDataInfor sofas;
  // Two items share id 4 on purpose, so the lookup has to show which one wins.
  sofas.itemDecorDataInfor = {{"Old Couch", 0, {}, TypeDecorUnlock::Free, 0},
                              {"Comfy Sofa", 4, {}, TypeDecorUnlock::Gold, 800},
                              {"Copy", 4, {}, TypeDecorUnlock::Ads, 0}};
  EXPECT_EQ(sofas.GetItemDecorData(4).name, "Comfy Sofa");
  const ItemDecorDataInfor none = sofas.GetItemDecorData(7);
  EXPECT_EQ(none.name, "");
  // Id 0 is also the id of a real item here, so a caller cannot tell a miss by the id; the empty
  // name and sprite show it.
  EXPECT_EQ(none.id, 0);
  EXPECT_TRUE(none.sprite.empty());
  EXPECT_EQ(none.typeDecorUnlock, TypeDecorUnlock::Free);
  EXPECT_EQ(none.goldUnlock, 0);
}

TEST(DataPointOfDecor, ShowsOrHidesThePlaceBlinksItAndBringsTheCameraOver) {
  eng::World world;
  world.CreateScene("Home");
  world.Install<eng::TweenSystem>();
  eng::Object& camera = world.CreateObject("MainCamera");
  camera.SetPosition({0, 0, -10});
  camera.Add<eng::Camera>();
  eng::Object& place = world.CreateObject("Sofa");
  place.SetPosition({2.5f, -3, 0});
  DataPointOfDecor point{DecorId::Sofa, place.Add<eng::SpriteRenderer>()};
  // Steps whole frames, rounded to the nearest: 0.1 s is 6 frames and 0.08 s is 5.
  auto run = [&](double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  };

  // A lookup in an empty category yields the empty record, so this also covers what the place does
  // after a missed id.
  point.SetSprite(DecorDataInfor{}.GetItemDecorData(3));
  EXPECT_FALSE(place.ActiveSelf()) << "an item without a picture hides the place";
  ItemDecorDataInfor couch;
  couch.sprite.file = "ui/decor/sofa/old_couch.svg";
  couch.sprite.picture = std::make_shared<eng::Picture>();
  point.SetSprite(couch);
  EXPECT_TRUE(place.ActiveSelf());
  EXPECT_EQ(point.itemSR->sprite.file, couch.sprite.file);

  // One blink takes 0.2 s, down to half opacity and back. Samples every 0.1 s thus alternate
  // between 0.5 and 1, and the fifth, after two blinks, must rest at exactly 1.
  point.MakeEffectGetNewItem();
  std::vector<float> alphas;
  for (int i = 0; i < 5; ++i) {
    run(0.1);
    alphas.push_back(point.itemSR->color.a);
  }
  EXPECT_NEAR(alphas[0], 0.5f, 0.02f);
  EXPECT_NEAR(alphas[1], 1.f, 0.02f);
  EXPECT_NEAR(alphas[2], 0.5f, 0.02f) << "twice";
  EXPECT_NEAR(alphas[3], 1.f, 0.02f);
  EXPECT_FLOAT_EQ(alphas[4], 1.f);

  point.FocusToItemDecor();
  // After 5 frames the camera must be under way but not there, which rules out both a jump and a
  // late start; 6 frames later it must have arrived.
  run(0.08);
  EXPECT_GT(camera.Position().x, 0.5f);
  EXPECT_LT(camera.Position().x, 2.f);
  run(0.1);
  EXPECT_FLOAT_EQ(camera.Position().x, 2.5f);
  EXPECT_FLOAT_EQ(camera.Position().y, -3.f);
  // Only x and y follow the place. The camera keeps its own depth; taking the place's z of 0 would
  // move it into the plane of the sprites.
  EXPECT_FLOAT_EQ(camera.Position().z, -10.f);
}

// The shipped catalogues, read as the game reads them (pictures measured, not drawn).
struct Shipped : ::testing::Test {
  // `root` must stay the first member: the libraries below are built from it, and members are
  // built in declaration order.
  const fs::path root = fs::path(GT_SOURCE_DIR) / "assets";
  eng::World world;
  eng::RasterQueue raster{1};
  eng::PictureLibrary pictures{root, raster, nullptr, 1.f};
  eng::RigLibrary rigs{root};
  eng::AssetDb assets{root};
  eng::DataAssetCache cache{assets};
  Shipped() {
    world.Provide(&cache);
    world.Provide(&pictures);
    world.Provide(&rigs);
  }
  template <class T>
  std::shared_ptr<const T> Read(const char* file) {
    // Goes through the cache with the fixture's world, so pictures and figures named in the file
    // are looked up in the libraries provided above.
    return cache.Get<T>(file, world);
  }
};

TEST_F(Shipped, SkinsHaveUniqueIdsTheStartingSkinAndTheVipPrize) {
  const auto skins = Read<SkinDatas>("data/skin_datas.yaml");
  std::set<int> ids;
  bool ads = false, gold = false;
  for (const auto& s : skins->skinDataInfors) {
    EXPECT_TRUE(ids.insert(s.id).second) << "id " << s.id << " twice";
    EXPECT_FALSE(s.name.empty());
    EXPECT_FALSE(s.sprite.empty()) << s.name << " has a shop icon";
    EXPECT_TRUE(s.skeletonDataAsset) << s.name << " has a figure";
    ads |= s.typeSkinUnlock == TypeSkinUnlock::Ads;
    // A gold skin without a price does not count here, so at least one must really cost something.
    gold |= s.typeSkinUnlock == TypeSkinUnlock::Gold && s.goldUnlock > 0;
  }
  EXPECT_TRUE(ids.count(0)) << "the monster as he starts";
  EXPECT_TRUE(ads && gold) << "the shop and the wheels offer both kinds";
  bool vipPrize = false;
  // Searched in the sorted view and not in the full list, since a skin beyond `countSkinShow`
  // would be in the file but never offered.
  for (const auto& s : skins->GetSkinsSorted()) vipPrize |= s.id == 16;
  EXPECT_TRUE(vipPrize) << "the VIP wheel's first prize is skin 16, in the offered view";
}

TEST_F(Shipped, EverySkinFigureHasWhatTheMonsterPlays) {
  const auto skins = Read<SkinDatas>("data/skin_datas.yaml");
  EXPECT_EQ(skins->countSkinShow, int(skins->skinDataInfors.size())) << "the shop offers every skin";
  EXPECT_GE(skins->skinDataInfors.size(), 18u);
  // Together with Idle1 to Idle11 this makes 16 animations that each figure must have, whichever
  // skin is worn.
  std::vector<std::string> needed = {"Eat", "Fly1", "Fly2", "Fly3", "WingsOpen"};
  for (int i = 1; i <= 11; ++i) needed.push_back("Idle" + std::to_string(i));
  for (const auto& s : skins->skinDataInfors) {
    SCOPED_TRACE(s.name);
    // An assertion and not an expectation, because the checks below dereference the figure.
    ASSERT_TRUE(s.skeletonDataAsset);
    for (const auto& name : needed) EXPECT_TRUE(s.skeletonDataAsset->FindAnimation(name)) << name;
    if (const eng::Animation* eat = s.skeletonDataAsset->FindAnimation("Eat")) {
      std::set<std::string> events;
      // Event names are gathered into a set, so neither their order nor repeats within the
      // animation matter.
      for (const auto& e : eat->events) events.insert(e.name);
      EXPECT_TRUE(events.count("VoiTay") && events.count("Eat")) << "the treats fly, then count";
    }
    for (const char* bone : {"mouth-point", "item-1", "item-2", "item-3"})
      EXPECT_GE(s.skeletonDataAsset->FindBone(bone), 0) << bone;
    if (s.id == 0) EXPECT_EQ(s.goldUnlock, 0) << "the starting skin is free";
    if (s.typeSkinUnlock == TypeSkinUnlock::Gold) {
      EXPECT_GE(s.goldUnlock, 400);
      EXPECT_LE(s.goldUnlock, 3000);
    }
  }
}

// Bad catalogues, read as the loader reads a file: each fails at the line that is wrong, naming what is.
TEST_F(Shipped, ABadSkinCatalogueNamesTheFileTheLineAndTheName) {
  struct Case {
    const char* fault;
    const char* text;
    int line;
    const char* name;
  };
  const char* const kSkin =
      "  - {name: Gobble, id: 0, numberSortShow: 0, sprite: ui/skins/gobble.svg,\n"
      "     skeletonDataAsset: cast/monster/monster.rig.yaml, typeSkinUnlock: Ads, goldUnlock: 0}\n";
  const std::string head = std::string("countSkinShow: 2\nskinDataInfors:\n") + kSkin;
  // Written one field to a line, so the expected line singles out a field: name is 5, id 6, sprite
  // 8, figure 9 and unlock 10.
  const std::string duplicate =
      head +
      "  - name: Twin\n    id: 0\n    numberSortShow: 1\n    sprite: ui/skins/slime.svg\n"
      "    skeletonDataAsset: cast/monster/skins/slime.figure.yaml\n"
      "    typeSkinUnlock: Ads\n    goldUnlock: 0\n";
  const std::string noIcon =
      head +
      "  - {name: Slime, id: 1, numberSortShow: 1, sprite: ui/skins/slimy.svg,\n"
      "     skeletonDataAsset: cast/monster/skins/slime.figure.yaml, typeSkinUnlock: Ads, goldUnlock: 0}\n";
  const std::string noFigure =
      head +
      "  - name: Slime\n    id: 1\n    numberSortShow: 1\n    sprite: ui/skins/slime.svg\n"
      "    skeletonDataAsset: cast/monster/skins/slimy.figure.yaml\n"
      "    typeSkinUnlock: Ads\n    goldUnlock: 0\n";
  const std::string badUnlock =
      head +
      "  - name: Slime\n    id: 1\n    numberSortShow: 1\n    sprite: ui/skins/slime.svg\n"
      "    skeletonDataAsset: cast/monster/skins/slime.figure.yaml\n"
      "    typeSkinUnlock: Gems\n    goldUnlock: 0\n";
  // The cases keep bare pointers into the strings above, which therefore have to outlive the loop.
  // A repeated id is reported by the skin's name, the other faults by the value that could not be
  // used.
  const Case cases[] = {{"a repeated id", duplicate.c_str(), 6, "Twin"},
                        {"a missing icon", noIcon.c_str(), 5, "ui/skins/slimy.svg"},
                        {"a missing figure", noFigure.c_str(), 9, "cast/monster/skins/slimy.figure.yaml"},
                        {"an unknown way to unlock", badUnlock.c_str(), 10, "Gems"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    SkinDatas skins;
    eng::BuildContext ctx(world, "data/bad_skins.yaml");
    try {
      eng::ReadRecordFields(*eng::TypeOf<SkinDatas>::info, &skins,
                            eng::ReadYamlText(c.text, "data/bad_skins.yaml"), ctx);
      // Part of the reading is put off until this call, so it belongs inside the try: a fault may
      // surface here as well as in the read itself.
      ctx.RunDeferred();
      ADD_FAILURE() << "read without complaint";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.File(), "data/bad_skins.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
    }
  }
}

TEST_F(Shipped, EachWheelsChancesAddUpAndEverySkinSlotHasItsReplacement) {
  const auto spins = Read<SpinDatas>("data/spin_datas.yaml");
  // Each wheel is paired with the list that stands in for its skin prizes once the player owns the
  // skins of that kind.
  const std::pair<const SpinData*, const SpinData*> wheels[] = {
      {&spins->normalSpin, &spins->normalSpinOwerAllSkinAds},
      {&spins->vipSpin, &spins->vipSpinOwerAllSkinGold}};
  for (const auto& [wheel, replacements] : wheels) {
    const auto& slots = wheel->itemSpins;
    ASSERT_EQ(slots.size(), 8u) << "one entry for each of the wheel's eight slices";
    const float sum = std::accumulate(slots.begin(), slots.end(), 0.f,
                                      [](float s, const ItemSpin& i) { return s + i.dropRate; });
    // The chances are percentages over the whole wheel, skin slots included.
    EXPECT_FLOAT_EQ(sum, 100.f);
    std::set<int> ids;
    int skinSlots = 0;
    for (const auto& slot : slots) {
      EXPECT_TRUE(ids.insert(slot.id).second) << "the wheel aims at the first slot of an id";
      if (slot.rewardType == RewardType::Gold) {
        EXPECT_GT(slot.value, 0);
        EXPECT_FALSE(slot.spriteGold.empty()) << "gold slot " << slot.id << " has an icon";
      }
      // From here on only skin slots matter; a gold slot needs no replacement.
      if (slot.rewardType != RewardType::Skin) continue;
      ++skinSlots;
      // The slot's id is used as an index into the replacement list, so the range is asserted
      // before the access. A skin slot with id 3 needs a fourth replacement entry, and that entry
      // must itself carry id 3.
      ASSERT_LT(size_t(slot.id), replacements->itemSpins.size()) << "skin slot " << slot.id;
      const ItemSpin& stand = replacements->itemSpins[size_t(slot.id)];
      EXPECT_EQ(stand.id, slot.id) << "the payout finds the slot by the replacement's id";
      // The replacement has to be gold: another skin could be one the player already owns.
      EXPECT_EQ(stand.rewardType, RewardType::Gold);
      EXPECT_FALSE(stand.spriteGold.empty());
    }
    EXPECT_GE(skinSlots, 1);
  }
  EXPECT_EQ(spins->vipSpin.itemSpins.back().rewardType, RewardType::Skin)
      << "every second VIP spin lands here";
}

TEST_F(Shipped, ABadWheelCatalogueNamesTheLineAndTheSlot) {
  struct Case {
    const char* fault;
    const char* from;  // replaced in the good catalogue below
    const char* to;
    int line;
    const char* name;
  };
  const std::string good =
      "normalSpin:\n"
      "  itemSpins:\n"
      "    - {rewardType: Gold, id: 0, value: 100, dropRate: 60, spriteGold: ui/spin/gold_few.svg}\n"
      "    - {rewardType: Skin, id: 1, value: 1, dropRate: 40}\n"
      "normalSpinOwerAllSkinAds:\n"
      "  itemSpins:\n"
      "    - {rewardType: Gold, id: 0, value: 100, dropRate: 0, spriteGold: ui/spin/gold_few.svg}\n"
      "    - {rewardType: Gold, id: 1, value: 400, dropRate: 0, spriteGold: ui/spin/gold_stack.svg}\n";
  const Case cases[] = {
      {"a repeated id", "Skin, id: 1", "Skin, id: 0", 4, "normalSpin[1]"},
      {"a gold prize without a picture", ", spriteGold: ui/spin/gold_few.svg}\n    - {rewardType: Skin",
       "}\n    - {rewardType: Skin", 3, "normalSpin[0]"},
      {"a missing picture", "dropRate: 60, spriteGold: ui/spin/gold_few.svg",
       "dropRate: 60, spriteGold: ui/spin/gold_lots.svg", 3, "ui/spin/gold_lots.svg"},
      {"chances of 95", "dropRate: 60", "dropRate: 55", 3, "normalSpin"},
      {"a skin slot without its replacement", "    - {rewardType: Gold, id: 1, value: 400", "#", 4,
       "normalSpin[1]"},
      {"a replacement under another id", "Gold, id: 1, value: 400", "Gold, id: 5, value: 400", 4,
       "normalSpin[1]"},
  };
  // The unedited text is read first, so a failure in the cases below can be put down to the edit.
  eng::BuildContext ok(world, "data/good_spins.yaml");
  SpinDatas read;
  eng::ReadRecordFields(*eng::TypeOf<SpinDatas>::info, &read, eng::ReadYamlText(good, "data/good_spins.yaml"),
                        ok);
  ok.RunDeferred();
  ASSERT_EQ(read.normalSpin.itemSpins.size(), 2u) << "the good catalogue reads";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::string text = good;
    const size_t at = text.find(c.from);
    // Without this check, a change to the good text could leave an edit with nothing to replace.
    ASSERT_NE(at, std::string::npos);
    // Only the first match is replaced, which for these edits lies in the intended slot.
    text.replace(at, std::string(c.from).size(), c.to);
    SpinDatas spins;
    eng::BuildContext ctx(world, "data/bad_spins.yaml");
    try {
      eng::ReadRecordFields(*eng::TypeOf<SpinDatas>::info, &spins,
                            eng::ReadYamlText(text, "data/bad_spins.yaml"), ctx);
      ctx.RunDeferred();
      ADD_FAILURE() << "read without complaint";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.File(), "data/bad_spins.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
    }
  }
}

TEST_F(Shipped, DecorHasEveryPlaceInOrderEachWithAFreeFirstItem) {
  const auto decor = Read<DecorDatas>("data/decor_datas.yaml");
  ASSERT_EQ(decor->listDecorData.size(), 16u);
  for (size_t i = 0; i < decor->listDecorData.size(); ++i) {
    const DecorDataInfor& place = decor->listDecorData[i];
    SCOPED_TRACE(place.name);
    // The position in the list must equal the numeric value of the place's id, so entries cannot
    // be reordered in the file alone.
    EXPECT_EQ(int(place.decorId), int(i)) << "the room's places follow the categories";
    // Asserted because the next check reads the first item.
    ASSERT_FALSE(place.itemDecorDataInfor.empty());
    EXPECT_EQ(place.itemDecorDataInfor[0].typeDecorUnlock, TypeDecorUnlock::Free);
    // A new set for each place: item ids must be unique within a place but may repeat between
    // places.
    std::set<int> ids;
    for (const auto& item : place.itemDecorDataInfor) {
      EXPECT_TRUE(ids.insert(item.id).second);
      // Works both ways: a gold item must have a price, and an item unlocked in another way must
      // have none.
      EXPECT_EQ(item.typeDecorUnlock == TypeDecorUnlock::Gold, item.goldUnlock > 0) << item.name;
    }
  }
  // Pins one name to its position, so a shift in the enumeration that the file followed would
  // still show.
  EXPECT_STREQ(DecorIdName(decor->listDecorData[8].decorId), "Top_Light");
}

}  // namespace
