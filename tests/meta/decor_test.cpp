// The decor screen and the home room, built from their scene files over the shipped catalogue: the first
// launch's free choices, what a tap on a tile does in each state, prices kept with the item at once, the ad
// that answers late or twice, stored choices the catalogue no longer has, the tab row that scrolls by whole
// tabs, and the room's places against the catalogue.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/decor_datas.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/scene/camera.hpp"
#include "meta/decor_keys.hpp"
#include "meta/decor_ui.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

namespace fs = std::filesystem;

// Runs the decor screen and the home room without the rest of the game, one world per instance.
// The constructor lays out a scratch folder and the services; a test may then edit the catalogue
// or store preferences, and Boot builds the scene from them, so such changes must come before
// Boot. After that a test taps with Click or Open, lets frames pass with RunFor, and compares
// three views of the result: the stored preferences, the tiles' badges and the room's sprites.
// Each trace event since construction is kept, those of the start included.
struct DecorWorld : TraceLog {
  fs::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> db;
  // Declared before the picture library that is built on it, so it is destroyed after it.
  eng::RasterQueue raster{1};
  std::unique_ptr<eng::PictureLibrary> pictures;
  std::unique_ptr<eng::DataAssetCache> cache;
  eng::MessageBus bus;
  eng::SortingLayers layers;
  NoMetrics metrics;
  std::unique_ptr<eng::World> world;
  // This world's own copy, shared with the game manager in Boot. A test can reorder or rewrite it
  // without touching what the cache holds.
  std::shared_ptr<DecorDatas> catalogue;

  Morvane::Dev::GameManager* gm = nullptr;
  DecorUI* decor = nullptr;
  HomeUI* home = nullptr;
  ItemDecorOnBG* room = nullptr;
  eng::Object* camera = nullptr;

  // The process id keeps test programs that run side by side apart. Two worlds in one process
  // would share the folder, so one must be gone before the next is made.
  DecorWorld()
      : dir(fs::temp_directory_path() / ("gt_decor_test_" + std::to_string(::getpid()))),
        layers(eng::SortingLayers::Load(fs::path(GT_SOURCE_DIR) / "assets/data/sorting_layers.yaml")) {
    const fs::path source = fs::path(GT_SOURCE_DIR) / "assets";
    // Clears what a crashed run may have left. Removing the tree deletes the links made below, not
    // the folders they point to, so the shipped assets stay whole.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The links let scenes and data load by their usual paths under the scratch folder, while
    // prefs.json is written beside them and never into the source tree.
    for (const char* part : {"ui", "scenes", "data"}) fs::create_directory_symlink(source / part, dir / part);
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    db = std::make_unique<eng::AssetDb>(dir);
    pictures = std::make_unique<eng::PictureLibrary>(source, raster, nullptr, 1.f);
    cache = std::make_unique<eng::DataAssetCache>(*db);
    // The sink holds this object's address, so the destructor has to take it away again. It is set
    // before the world exists, which is why a test that counts only its own events clears the
    // trace after Boot.
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      trace.push_back({std::string(kind), std::string(name), fields});
    });
    // The ads manager outlives a world. Without this reset, a case that left an ad unwatched, or
    // the banner hidden, would change the outcome of the next one.
    AdsManager::intance().rewardWatched = true;
    AdsManager::intance().ignoreBanner = false;
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->Install<eng::TweenSystem>();
    world->Install<eng::UiSystem>(metrics);
    world->Install<eng::AnimatorSystem>();
    world->Provide(prefs.get());
    world->Provide(db.get());
    world->Provide(pictures.get());
    world->Provide(cache.get());
    world->Provide(&bus);
    world->Provide(&layers);
    GameContext::Set(world.get());
    catalogue = std::make_shared<DecorDatas>(*cache->Get<DecorDatas>("data/decor_datas.yaml", *world));
    PlayerPrefs::SetInt("firstOpen", 1);
  }
  // The world goes first, while the context, the trace sink and the services it was given are
  // still there for whatever its objects do on the way out. The error code keeps a failed clean-up
  // from throwing out of the destructor.
  ~DecorWorld() {
    world.reset();
    GameContext::Set(nullptr);
    eng::Trace::SetSink(nullptr);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // The game's layout: the room beside the canvas, the decor screen on the canvas.
  void Boot(int gold = 0) {
    // Stored before the manager is created, so the manager starts with this amount. It overwrites
    // any gold a test stored earlier, even when Boot is called without an argument.
    PlayerPrefs::SetInt("goldTotal", gold);
    auto& w = *world;
    eng::Object& root = w.CreateObject("Game");
    // Everything is put together under an inactive root and switched on at the end, when the
    // manager already has its catalogue and both screens. Switching it on earlier would start
    // components whose references are still empty.
    root.SetActive(false);
    camera = &w.CreateObject("MainCamera", &root);
    camera->SetPosition({0, 0, -10});
    camera->Add<eng::Camera>();
    eng::BuildOptions options = db->Options();
    options.parent = &root;
    eng::Object& roomObject =
        eng::BuildFromTemplate(w, db->Template("scenes/gameplay/home_room.yaml"), options);
    room = roomObject.Get<ItemDecorOnBG>();
    eng::Object& canvas = w.CreateObject("Canvas", &root);
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::RectTransform>();
    home = &w.CreateObject("HomeUI", &canvas).Add<HomeUI>();
    home->bgHomeObject = roomObject;
    // The same options serve both templates; only the parent changes, so the room hangs beside the
    // canvas and the decor screen on it.
    options.parent = &canvas;
    decor = eng::BuildFromTemplate(w, db->Template("scenes/gameplay/decor.yaml"), options).Get<DecorUI>();
    gm = &w.CreateObject("GameManager", &root).Add<Morvane::Dev::GameManager>();
    gm->informationProject = std::make_shared<InformationProject>();
    gm->decorDatas = catalogue;
    gm->homeUI = home;
    gm->decorUI = decor;
    root.SetActive(true);
    RunFor(0.1);
  }

  // Rounds to the nearest whole frame, so a product that lands a hair under a whole number does
  // not lose one: 0.1 seconds gives 6.5, cut to 6 steps.
  void RunFor(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world->Step(1.0 / 60);
  }
  int Chosen(DecorId place) const { return PlayerPrefs::GetInt(DecorSelectedKey(place), kNoDecorChosen); }
  // A missing key reads as 0, the same as an item that was never taken.
  int State(DecorId place, int id) const { return PlayerPrefs::GetInt(DecorStateKey(place, id), 0); }
  // The room's place of a category: its renderer object and what it shows.
  eng::SpriteRenderer& Place(DecorId place) const {
    for (auto& p : room->dataPointOfDecorArray)
      if (p.decorId == place) return *p.itemSR;
    throw std::logic_error("no place");
  }
  // Taps the tab of that place and does nothing if there is none. The tiles then belong to the new
  // place, so a Tile reference taken before should not be used after it.
  void Open(DecorId place) {
    for (auto& tab : decor->itemDecors)
      if (tab->decorDataInfor.decorId == place) Click(tab->buttonClick);
  }
  ItemOfDecor& Tile(size_t k) const { return *decor->itemOfDecors.at(k); }
  // An empty handle, or one whose object is gone, counts as not shown.
  bool Shows(const eng::Handle<eng::Object>& badge) const { return badge && badge->ActiveSelf(); }
};

// The world is built for each test but not booted, so the test can still prepare it. Tests that
// need a new world for each case make their own instead.
struct DecorFixture : ::testing::Test, DecorWorld {};

const std::string& FileOf(const ItemDecorDataInfor& item) { return item.sprite.file; }

TEST_F(DecorFixture, TheFirstLaunchPutsUpEachPlacesFirstFreeItemAndAPlaceWithoutOneStaysBare) {
  // Sofas: the free item second; frames: no free item at all.
  auto& sofas = catalogue->listDecorData[size_t(DecorId::Sofa)].itemDecorDataInfor;
  // With the free sofa in second place, picking simply the first item would fail, and so would
  // storing a position where the item's id belongs.
  std::swap(sofas[0], sofas[1]);
  for (auto& item : catalogue->listDecorData[size_t(DecorId::Frame)].itemDecorDataInfor)
    if (item.typeDecorUnlock == TypeDecorUnlock::Free) item.typeDecorUnlock = TypeDecorUnlock::Ads;
  Boot();
  for (const DecorDataInfor& category : catalogue->listDecorData) {
    SCOPED_TRACE(category.name);
    const eng::SpriteRenderer& place = Place(category.decorId);
    if (category.decorId == DecorId::Frame) {
      EXPECT_EQ(Chosen(category.decorId), kNoDecorChosen);
      EXPECT_FALSE(place.GetObject().ActiveSelf()) << "nothing to put up";
      continue;
    }
    const ItemDecorDataInfor& free =
        category.decorId == DecorId::Sofa ? category.itemDecorDataInfor[1] : category.itemDecorDataInfor[0];
    EXPECT_EQ(Chosen(category.decorId), free.id);
    EXPECT_EQ(State(category.decorId, free.id), int(StateItemDecorUI::Selected));
    EXPECT_TRUE(place.GetObject().ActiveSelf());
    EXPECT_EQ(place.sprite.file, FileOf(free));
  }
  // The first place's tiles are on show, the free one marked in use.
  ASSERT_EQ(decor->itemOfDecors.size(), catalogue->listDecorData[0].itemDecorDataInfor.size());
  EXPECT_TRUE(Shows(Tile(0).selectedObject));
  EXPECT_TRUE(Shows(Tile(1).freeAdsObject));
  EXPECT_TRUE(Shows(Tile(2).getGoldObject));
  EXPECT_EQ(Tile(2).textValueGold->text,
            std::to_string(catalogue->listDecorData[0].itemDecorDataInfor[2].goldUnlock));
}

// A tap on the carpet's tiles (0 free, 1 for an ad, 2 for 700 gold) in each state the game can meet.
TEST(DecorTiles, ATapTakesUnlocksBuysOrPutsUpAsTheStateAndTheGoldAllow) {
  constexpr DecorId kRug = DecorId::Carpet;
  struct Case {
    const char* name;
    int gold, inFlight;  // gold shown, and granted but still flying
    size_t tile;         // which tile is tapped
    bool adWatched;
    int chosen;    // the carpet's choice afterwards
    int goldKept;  // the gold the preferences keep afterwards
    bool notice;   // the "not enough gold" notice
    std::vector<std::string> events;
  } cases[] = {
      {"price met exactly", 700, 0, 2, true, 2, 0, false, {"DECOR_USE_Carpet", "DECOR_BUY_Carpet"}},
      {"one gold short", 699, 0, 2, true, 0, 699, true, {}},
      {"short on the counter, coins still flying",
       400,
       300,
       2,
       true,
       2,
       0,
       false,
       {"DECOR_USE_Carpet", "DECOR_BUY_Carpet"}},
      {"ad watched",
       0,
       0,
       1,
       true,
       1,
       0,
       false,
       {"ADS_REWARD_CLICK_DECOR", "DECOR_CLICK_Carpet", "ADS_REWARD_COMPLETED_DECOR", "DECOR_USE_Carpet",
        "DECOR_COMPLETED_Carpet"}},
      {"ad closed early", 0, 0, 1, false, 0, 0, false, {"ADS_REWARD_CLICK_DECOR", "DECOR_CLICK_Carpet"}},
      {"the item already in use", 5000, 0, 0, true, 0, 5000, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case starts with empty preferences. The last one is destroyed at the
    // end of its pass, before this one claims the same folder.
    DecorWorld w;
    w.Boot(c.gold);
    // Gold still in the air counts towards a price: 400 on the counter and 300 flying meet the 700
    // exactly, and nothing is left afterwards.
    if (c.inFlight) w.gm->GrantGoldInFlight(c.inFlight);
    // Has to follow the constructor, which sets it back to true.
    AdsManager::intance().rewardWatched = c.adWatched;
    w.trace.clear();
    Click(w.Tile(c.tile).buttonClick);
    // Read straight after the tap, before any frame runs. The other checks wait a second, so that
    // an ad has answered and the gold has settled.
    EXPECT_EQ(w.Tile(2).notiNotEnoughGold->isShowing, c.notice);
    w.RunFor(1);
    EXPECT_EQ(w.Chosen(kRug), c.chosen);
    // The fallback of -1 keeps a missing key from passing as an empty purse.
    EXPECT_EQ(PlayerPrefs::GetInt("goldTotal", -1), c.goldKept);
    EXPECT_EQ(w.Names("analytics"), c.events);
    for (size_t k = 0; k < w.decor->itemOfDecors.size(); ++k)
      EXPECT_EQ(w.Shows(w.Tile(k).selectedObject), int(k) == c.chosen) << "tile " << k;
    // The carpet is the catalogue's first category, and its ids equal their positions, so the
    // chosen id also serves as the index here and for the tiles above.
    EXPECT_EQ(w.Place(kRug).sprite.file,
              FileOf(w.catalogue->listDecorData[0].itemDecorDataInfor[size_t(c.chosen)]));
    if (c.chosen != 0) {
      EXPECT_EQ(w.State(kRug, 0), int(StateItemDecorUI::UnSelect)) << "the free rug is owned, not in use";
      EXPECT_TRUE(w.Shows(w.Tile(0).ownedObject));
    }
  }
}

TEST_F(DecorFixture, ThePriceAndTheItemAreKeptTogetherBeforeTheCounterHasCountedDown) {
  Boot(2000);
  decor->Show();
  Open(DecorId::Sofa);
  RunFor(0.4);
  const int price = Tile(2).itemOfDecorDataInfor.goldUnlock;
  // Both taps fall in one frame, before the counter moves. The second meets an item already in use
  // and must not pay again.
  Click(Tile(2).buttonClick);
  Click(Tile(2).buttonClick);
  // What a quit now would find on the next launch.
  EXPECT_EQ(prefs->GetInt("goldTotal", -1), 2000 - price);
  EXPECT_EQ(prefs->GetInt(DecorSelectedKey(DecorId::Sofa), -1), 2);
  EXPECT_EQ(prefs->GetInt(DecorStateKey(DecorId::Sofa, 2), -1), int(StateItemDecorUI::Selected));
  EXPECT_EQ(gm->goldTotal, 2000) << "the counter has not counted yet";
  RunFor(1);
  EXPECT_EQ(gm->goldTotal, 2000 - price) << "a double tap pays once";
  EXPECT_EQ(decor->goldItem->goldText->text, std::to_string(2000 - price)) << "the counter follows";
}

TEST_F(DecorFixture, AnAdAskedTwiceIsShownOnceAndGrantsWhatWasAskedForAfterTheTabChanged) {
  Boot();
  Open(DecorId::Curtain);
  RunFor(0.2);
  // Neither tap has had its answer yet, so the second finds an ad already pending.
  Click(Tile(1).buttonClick);
  Click(Tile(1).buttonClick);
  Open(DecorId::Sofa);  // before the ad answers, on the next frame
  RunFor(0.5);
  const auto ads = Names("ad");
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "ShowRewardedAd"), 1);
  EXPECT_EQ(Chosen(DecorId::Curtain), 1) << "the curtain asked for";
  EXPECT_EQ(Chosen(DecorId::Sofa), 0) << "not the sofa now under the finger";
  // The tiles now show sofas. The second one must stay unmarked, although the item of the same id
  // was just granted for the curtain.
  EXPECT_TRUE(Shows(Tile(0).selectedObject));
  EXPECT_FALSE(Shows(Tile(1).selectedObject));
}

TEST(DecorStored, ChoicesTheCatalogueLacksFallBackToTheFreeItemAndUnknownStatesChangeNothing) {
  DecorWorld w;
  // Stored before Boot, because the choices are checked against the catalogue when the game
  // starts.
  PlayerPrefs::SetInt(DecorSelectedKey(DecorId::Carpet), 9);  // an item since dropped
  PlayerPrefs::SetInt(DecorSelectedKey(DecorId::Sofa), 2);    // bought in an earlier run
  PlayerPrefs::SetInt(DecorStateKey(DecorId::Sofa, 2), 2);
  PlayerPrefs::SetInt(DecorStateKey(DecorId::Sofa, 1), 7);  // a value no version writes
  w.Boot();
  EXPECT_EQ(w.Chosen(DecorId::Carpet), 0);
  EXPECT_EQ(w.Place(DecorId::Carpet).sprite.file,
            FileOf(w.catalogue->listDecorData[0].itemDecorDataInfor[0]));
  EXPECT_EQ(w.Chosen(DecorId::Sofa), 2) << "a real choice stays";
  // A valid choice was already stored, so the start did not hand out the free sofa; its tile still
  // offers it instead of showing it as owned.
  EXPECT_EQ(w.State(DecorId::Sofa, 0), 0) << "the free sofa was never taken";
  w.Open(DecorId::Sofa);
  w.RunFor(0.2);
  EXPECT_TRUE(w.Shows(w.Tile(0).freeObject));
  EXPECT_EQ(w.Tile(1).stateItemDecorUI, StateItemDecorUI::UnOwner);
  EXPECT_TRUE(w.Shows(w.Tile(1).freeAdsObject));
  Click(w.Tile(0).buttonClick);
  EXPECT_EQ(w.Chosen(DecorId::Sofa), 0) << "a free item is taken with a tap";
  EXPECT_EQ(w.State(DecorId::Sofa, 2), int(StateItemDecorUI::UnSelect));
}

TEST_F(DecorFixture, TheScreenHidesTheBannerFocusesTheCameraAndTheWayHomeCloses) {
  Boot(250);
  decor->Show();
  RunFor(0.5);
  EXPECT_TRUE(AdsManager::intance().ignoreBanner);
  EXPECT_TRUE(room->GetObject().ActiveSelf());
  const eng::Vec3 rug = Place(DecorId::Carpet).GetObject().Position();
  EXPECT_FLOAT_EQ(camera->Position().x, rug.x);
  EXPECT_FLOAT_EQ(camera->Position().y, rug.y);
  EXPECT_EQ(decor->goldItem->goldText->text, "250");
  Open(DecorId::Clock);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(camera->Position().y, Place(DecorId::Clock).GetObject().Position().y);
  EXPECT_EQ(decor->textNameDecor->text, "Clocks");
  Click(decor->closeButton);
  Click(decor->closeButton);
  RunFor(0.6);
  EXPECT_FALSE(decor->isOpenning);
  EXPECT_TRUE(home->isOpenning);
  EXPECT_FALSE(AdsManager::intance().ignoreBanner);
  // Counts over the whole trace, the start included, so the one show allowed is the one that
  // follows the way home.
  int homeShows = 0;
  for (const Trace& t : trace)
    homeShows += t.kind == "screen" && t.name == "HomeUI" && t.fields["action"] == "show";
  EXPECT_EQ(homeShows, 1) << "a second tap on the way home changes nothing";
  bus.Send("goldTotal", 999);
  EXPECT_EQ(decor->goldItem->goldText->text, "250") << "deaf once hidden";
}

// The tab row moves by whole tabs: the chosen tab ends wholly in view, the row's left edge falls where a tab
// starts, at its far end too, and at rest no tab shows cut by either end of the row.
TEST_F(DecorFixture, TheTabRowShowsTheChosenTabWholeAndCutsNoTabAtItsLeft) {
  Boot();
  decor->Show();
  RunFor(0.5);
  const eng::RectTransform& view = *decor->scrollRectDecor->GetObject().Get<eng::RectTransform>();
  const eng::RectTransform& content = *decor->scrollRectDecor->content;
  // An anchored position is that of the pivot, so the share of the width left of it is taken off:
  // at pivot 0.5 and width 100, a position of 150 gives a left edge of 100.
  const auto leftOf = [](const ItemDecor& tab) {
    const auto& r = *tab.GetObject().Get<eng::RectTransform>();
    return r.anchoredPosition.x - r.pivot.x * r.GetRect().w;
  };
  const size_t n = decor->itemDecors.size();
  const float width = view.GetRect().w, padding = leftOf(*decor->itemDecors.front());
  ASSERT_GT(content.GetRect().w, width) << "a row that fits its strip tests nothing here";
  // Starts at the far end and jumps back and forth, so the row has to scroll both ways, by long
  // and short steps, and stop at either end.
  for (const size_t k : {n - 1, size_t(0), n / 2, n - 2, size_t(2), size_t(1)}) {
    const ItemDecor& tab = *decor->itemDecors.at(k);
    Click(tab.buttonClick);
    RunFor(0.4);
    // The content slides left as the row scrolls, so an offset of -240 means the strip begins 240
    // along the row.
    const float shown = -content.anchoredPosition.x;
    const float left = leftOf(tab), right = left + tab.GetObject().Get<eng::RectTransform>()->GetRect().w;
    EXPECT_GE(left, shown - 0.5f) << "tab " << k;
    EXPECT_LE(right, shown + width - decor->tabsEdgeMargin + 0.5f) << "tab " << k;
    bool onATabStart = false;
    for (const auto& other : decor->itemDecors) {
      const float l = leftOf(*other), r = l + other->GetObject().Get<eng::RectTransform>()->GetRect().w;
      // The first tab starts after the row's padding, so the padding is taken off: with the row at
      // 0, it is the first tab that matches.
      onATabStart |= std::abs(l - padding - shown) < 0.5f;
      // A tab may lie wholly left of the strip, wholly right of it or wholly inside. With a strip
      // from 100 to 400, a tab from 350 to 450 is none of these and fails.
      EXPECT_TRUE(r <= shown + 0.5f || l >= shown + width - 0.5f || (l >= shown - 0.5f && r <= shown + width + 0.5f))
          << "tab " << k << ": a tab from " << l << " to " << r << " is cut by the row at " << shown;
    }
    EXPECT_TRUE(onATabStart) << "tab " << k << ": the row stops " << shown << " along";
  }
}

TEST_F(DecorFixture, ARoomDrawnForAnotherCatalogueStopsAtTheFirstPlaceOutOfOrder) {
  // The room keeps its own order, so places 3 and 4 both disagree now. The message must name place
  // 3, the first; checking its text also tells this error from any other logic error.
  std::swap(catalogue->listDecorData[3], catalogue->listDecorData[4]);
  try {
    Boot();
    ADD_FAILURE() << "built without complaint";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("place 3 is Sofa, category 3 is Table"), std::string::npos)
        << e.what();
  }
}

// Bad catalogues, read as the loader reads a file: each fails at the line that is wrong, naming what is.
TEST(DecorCatalogue, ABadCatalogueNamesTheFileTheLineAndTheName) {
  const fs::path root = fs::path(GT_SOURCE_DIR) / "assets";
  eng::World world;
  eng::RasterQueue raster{1};
  eng::PictureLibrary pictures{root, raster, nullptr, 1.f};
  world.Provide(&pictures);
  const std::string head =
      "listDecorData:\n"
      "  - name: Sofas\n"
      "    decorId: Sofa\n"
      "    sprite: ui/decor/sofa/comfy_sofa.svg\n"
      "    itemDecorDataInfor:\n"
      "      - {name: Old Couch, id: 0, sprite: ui/decor/sofa/old_couch.svg, typeDecorUnlock: Free, "
      "goldUnlock: 0}\n";
  // The indent matches the item in the head, so the text joins the list of the category above it.
  const auto item = [](const char* fields) { return std::string("      - {") + fields + "}\n"; };
  struct Case {
    const char* fault;
    std::string text;
    int line;
    const char* name;
  } cases[] = {
      {"an item id twice",
       head + item("name: Twin, id: 0, sprite: ui/decor/sofa/comfy_sofa.svg, typeDecorUnlock: Ads, "
                   "goldUnlock: 0"),
       7, "Twin"},
      {"a missing picture",
       head + item("name: Pouf, id: 1, sprite: ui/decor/sofa/pouf.svg, typeDecorUnlock: Ads, goldUnlock: 0"),
       7, "ui/decor/sofa/pouf.svg"},
      {"an item without a picture", head + item("name: Bare, id: 1, typeDecorUnlock: Ads, goldUnlock: 0"), 7,
       "Bare"},
      {"gold without a price",
       head + item("name: Lounger, id: 2, sprite: ui/decor/sofa/grape_lounger.svg, typeDecorUnlock: Gold"), 7,
       "Lounger"},
      {"a price on an ad item",
       head + item("name: Comfy, id: 1, sprite: ui/decor/sofa/comfy_sofa.svg, typeDecorUnlock: Ads, "
                   "goldUnlock: 50"),
       7, "Comfy"},
      {"an unknown place",
       head + "  - name: Beds\n    decorId: Bed\n    sprite: ui/decor/sofa/comfy_sofa.svg\n"
              "    itemDecorDataInfor: []\n",
       8, "Bed"},
      {"a place twice",
       head +
           "  - name: More Sofas\n    decorId: Sofa\n    sprite: ui/decor/sofa/comfy_sofa.svg\n    "
           "itemDecorDataInfor:\n" +
           item("name: Old Couch, id: 0, sprite: ui/decor/sofa/old_couch.svg, typeDecorUnlock: Free, "
                "goldUnlock: 0"),
       8, "Sofa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    DecorDatas decor;
    eng::BuildContext ctx(world, "data/bad_decor.yaml");
    try {
      eng::ReadRecordFields(*eng::TypeOf<DecorDatas>::info, &decor,
                            eng::ReadYamlText(c.text, "data/bad_decor.yaml"), ctx);
      // Work put off during reading runs here, inside the same try, so a fault found in either
      // step is caught and compared alike.
      ctx.RunDeferred();
      ADD_FAILURE() << "read without complaint";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.File(), "data/bad_decor.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
    }
  }
}

}  // namespace
}  // namespace meta_test
