// The skin shop, built from its scene file over a small catalogue: the badges of each stored state, buying
// with gold (kept whole at once, checked against the gold owned), the ad skins, wearing an owned skin, the
// one-worn-skin rule, a stored skin that the catalogue no longer has, and the home monster's lift while open.
#include "meta/skin_ui.hpp"

#include "core/data_game.hpp"
#include "meta/monster_ui.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// In shop order: tile 0 is skin 0 (free, worn at first), tile 1 a 400 gold skin, tile 2 an ad skin with a
// space in its name, tile 3 a 600 gold skin.
std::shared_ptr<SkinDatas> Catalogue() {
  auto skins = std::make_shared<SkinDatas>();
  auto skin = [](std::string name, int id, int sort, TypeSkinUnlock type, int gold) {
    SkinDataInfor s;
    s.name = std::move(name);
    s.id = id;
    s.numberSortShow = sort;
    s.sprite.file = "ui/skins/gobble.svg";
    s.typeSkinUnlock = type;
    s.goldUnlock = gold;
    return s;
  };
  skins->skinDataInfors = {
      skin("Gobble", 0, 0, TypeSkinUnlock::Ads, 0), skin("Ladybug", 14, 3, TypeSkinUnlock::Gold, 600),
      skin("Cactus", 6, 1, TypeSkinUnlock::Gold, 400), skin("Tabby Cat", 11, 2, TypeSkinUnlock::Ads, 0)};
  skins->countSkinShow = 4;
  return skins;
}

struct ShopWorld : MetaWorld {
  SkinUI* shop = nullptr;

  // A fresh install: the shared world marks the first skin worn for the other screens; the shop does it
  // itself.
  ShopWorld() { PlayerPrefs::DeleteKey("skinState_0"); }

  // Preferences written before Open are what the shop finds at its start.
  void Open(int gold = 0) {
    gm->skinDatas = Catalogue();
    gm->goldTotal = gold;
    PlayerPrefs::SetInt(DataGame::goldTotal, gold);
    eng::BuildOptions options = db->Options();
    options.parent = hud->GetObject().Parent();
    shop =
        eng::BuildFromTemplate(*world, db->Template("scenes/gameplay/skin_shop.yaml"), options).Get<SkinUI>();
    gm->skinUI = shop;
    RunFor(0.1);
    shop->Show();
    RunFor(0.6);
    trace.clear();
  }
  ItemSkinUI& Tile(int index) { return *shop->itemSkinUIs.at(size_t(index)); }
  void Tap(int index) { Click(Tile(index).buttonClick); }
  static int Stored(int id) { return PlayerPrefs::GetInt(fmt::format("skinState_{}", id), 0); }
  static int Worn() { return PlayerPrefs::GetInt(DataGame::idSkinCurrent, -1); }
  // The states of the four tiles, in shop order.
  std::vector<StateItemSkinUI> States() {
    std::vector<StateItemSkinUI> out;
    for (int i = 0; i < 4; ++i) out.push_back(Tile(i).stateItemSkinUI);
    return out;
  }
};

struct ShopFixture : ::testing::Test, ShopWorld {};

using S = StateItemSkinUI;

TEST_F(ShopFixture, AFreshInstallWearsTheFirstSkinAndLocksTheRest) {
  Open();
  EXPECT_EQ(States(), (std::vector<S>{S::Selected, S::Lock, S::Lock, S::Lock}));
  EXPECT_EQ(Worn(), 0);
  EXPECT_EQ(Stored(0), 3);
  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(Tile(i).skinDataInfor.id);
  EXPECT_EQ(ids, (std::vector<int>{0, 6, 11, 14})) << "tiles in shop order";
  EXPECT_EQ(shop->GetItemSkinById(11).get(), &Tile(2));
  EXPECT_FALSE(shop->GetItemSkinById(99));
}

TEST(SkinShopTile, BadgesFollowTheStoredState) {
  struct Case {
    int tile;  // 1: a gold skin, 2: an ad skin
    int state;
    bool ad, price, lock, worn, owned;
    bool iconCentred;
  } cases[] = {
      {1, 0, false, true, false, false, false, false}, {2, 0, false, false, true, false, false, false},
      {1, 1, false, true, false, false, false, false}, {2, 1, true, false, false, false, false, false},
      {1, 2, false, false, false, false, true, true},  {2, 2, false, false, false, false, true, true},
      {2, 3, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    ShopWorld w;
    PlayerPrefs::SetInt(fmt::format("skinState_{}", c.tile == 1 ? 6 : 11), c.state);
    PlayerPrefs::SetInt("skinState_0", c.state == 3 ? 2 : 3);
    if (c.state == 3) PlayerPrefs::SetInt(DataGame::idSkinCurrent, 11);
    w.Open();
    const ItemSkinUI& t = w.Tile(c.tile);
    const std::string what = fmt::format("tile {} state {}", c.tile, c.state);
    EXPECT_EQ(t.freeAdsObject->ActiveSelf(), c.ad) << what;
    EXPECT_EQ(t.getGoldObject->ActiveSelf(), c.price) << what;
    EXPECT_EQ(t.lockObject->ActiveSelf(), c.lock) << what;
    EXPECT_EQ(t.selectedObject->ActiveSelf(), c.worn) << what;
    EXPECT_EQ(t.ownedObject->ActiveSelf(), c.owned) << what;
    const eng::Vec2 icon = t.icon->GetObject().Get<eng::RectTransform>()->anchoredPosition;
    EXPECT_EQ(icon == eng::Vec2{}, c.iconCentred) << what;
    if (c.price) EXPECT_EQ(t.textValueGold->text, t.pricePrefix + "400") << what;
  }
}

TEST(SkinShopBuy, AGoldSkinIsBoughtOnlyWithTheGoldOwned) {
  struct Case {
    const char* name;
    int gold;
    int tile;
    bool bought;
    int goldAfter;
  } cases[] = {
      {"enough", 1000, 1, true, 600},
      {"exactly the price", 600, 3, true, 0},
      {"too little", 399, 1, false, 399},
  };
  for (const Case& c : cases) {
    ShopWorld w;
    w.Open(c.gold);
    const int id = w.Tile(c.tile).skinDataInfor.id;
    w.Tap(c.tile);
    w.Tap(c.tile);  // a double tap pays once
    EXPECT_EQ(w.Stored(id), c.bought ? 3 : 0) << c.name;
    EXPECT_EQ(w.Worn(), c.bought ? id : 0) << c.name;
    EXPECT_EQ(w.Stored(0), c.bought ? 2 : 3) << c.name << ": the old skin is still owned";
    EXPECT_EQ(w.Tile(0).ownedObject->ActiveSelf(), c.bought) << c.name << ": and its tile says so";
    EXPECT_EQ(w.Tile(0).selectedObject->ActiveSelf(), !c.bought) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt(DataGame::goldTotal, -1), c.goldAfter) << c.name << ": kept at once";
    EXPECT_EQ(w.Tile(c.tile).notiNotEnoughGold->isShowing, !c.bought) << c.name;
    EXPECT_EQ(w.Count("analytics", fmt::format("SKIN_BUY_{}", w.Tile(c.tile).skinDataInfor.name)),
              c.bought ? 1 : 0)
        << c.name;
    EXPECT_EQ(w.Count("analytics", fmt::format("SKIN_USE_{}", w.Tile(c.tile).skinDataInfor.name)), 0)
        << c.name;
    w.RunFor(0.7);
    EXPECT_EQ(w.gm->goldTotal, c.goldAfter) << c.name << ": the counter has counted down";
  }
}

TEST_F(ShopFixture, APriceStillCountingDownCannotBeSpentAgain) {
  Open(700);
  Tap(1);  // 400, counting down over half a second
  Tap(3);  // 600 more: only 300 is left
  EXPECT_EQ(Stored(14), 0);
  EXPECT_TRUE(Tile(3).notiNotEnoughGold->isShowing);
  EXPECT_EQ(PlayerPrefs::GetInt(DataGame::goldTotal, -1), 300);
  RunFor(0.7);
  EXPECT_EQ(gm->goldTotal, 300);
}

TEST(SkinShopAd, AnAdSkinIsTakenOnlyForAnAdWatchedToItsEnd) {
  struct Case {
    bool watched;
    std::vector<std::string> events;
    S after;
  } cases[] = {
      {true,
       {"ADS_REWARD_CLICK_SHOP", "SKIN_CLICK_TabbyCat", "ADS_REWARD_COMPLETED_SHOP",
        "SKIN_COMPLETED_TabbyCat"},
       S::Selected},
      {false, {"ADS_REWARD_CLICK_SHOP", "SKIN_CLICK_TabbyCat"}, S::UnOwner},
  };
  for (const Case& c : cases) {
    ShopWorld w;
    PlayerPrefs::SetInt("skinState_11", 1);
    w.Open();
    AdsManager::intance().rewardWatched = c.watched;
    w.Tap(2);
    w.Tap(2);  // while the ad is on its way
    w.RunFor(0.1);
    AdsManager::intance().rewardWatched = true;
    EXPECT_EQ(w.Names("analytics"), c.events) << c.watched;
    EXPECT_EQ(w.Count("ad", "ShowRewardedAd"), 1) << c.watched;
    EXPECT_EQ(w.Tile(2).stateItemSkinUI, c.after) << c.watched;
    EXPECT_EQ(w.Worn(), c.watched ? 11 : 0) << c.watched;
  }
}

TEST_F(ShopFixture, ALockedAdSkinOnlySaysToPlayOn) {
  Open(5000);
  Tap(2);
  EXPECT_TRUE(Tile(2).notiPlayMoreToUnlock->isShowing);
  EXPECT_EQ(Stored(11), 0);
  EXPECT_EQ(Count("ad", "ShowRewardedAd"), 0);
  EXPECT_EQ(gm->goldTotal, 5000);
}

TEST_F(ShopFixture, AnOwnedSkinIsWornWithATapAndStaysOwned) {
  PlayerPrefs::SetInt("skinState_0", 3);
  PlayerPrefs::SetInt("skinState_6", 2);
  Open();
  Tap(1);
  EXPECT_EQ(States(), (std::vector<S>{S::UnSelect, S::Selected, S::Lock, S::Lock}));
  EXPECT_EQ(Names("analytics"), std::vector<std::string>{"SKIN_USE_Cactus"});
  Tap(1);  // already worn
  EXPECT_EQ(Names("analytics"), std::vector<std::string>{"SKIN_USE_Cactus"});
  // The level-complete screen offering an owned skin for an ad cannot take it back.
  Tile(0).SetState(S::UnOwner);
  EXPECT_EQ(Stored(0), 2);
  EXPECT_EQ(Tile(0).stateItemSkinUI, S::UnSelect);
  // Wearing the worn skin again leaves it worn.
  shop->SetSelectSkinNew(shop->GetItemSkinById(6));
  EXPECT_EQ(Stored(6), 3);
  EXPECT_EQ(Worn(), 6);
}

// The shop lifts the home screen's monster, draws it smaller and fades out what its head would meet; closing
// the shop, even halfway through the lift, gives all of it back.
TEST_F(ShopFixture, TheLiftedMonsterMakesRoomAndClosingTheShopGivesItBack) {
  eng::Object& canvas = *hud->GetObject().Parent();
  auto& ribbon = world->CreateObject("Ribbon", &canvas).Add<eng::CanvasGroup>();
  eng::Object& lift = world->CreateObject("Lift", &canvas);
  lift.SetActive(false);
  lift.SetLocalPosition({0, -300, 0});
  world->CreateObject("Figure", &lift)
      .Add<eng::SkeletonGraphic>(rigs.Load("screen.rig.yaml"), "Idle1", eng::Loop::Yes);
  auto& monster = lift.Add<MonsterUI>();
  monster.heightMoveUp = 400;
  monster.scaleMoveUp = 0.8f;
  monster.clearedWhileUp = ribbon;
  lift.SetActive(true);
  RunFor(0.1);
  monster.MoveUp();
  RunFor(0.6);
  EXPECT_NEAR(lift.LocalPosition().y, 100, 0.01);
  EXPECT_NEAR(lift.LocalScale().x, 0.8, 0.001);
  EXPECT_NEAR(lift.LocalScale().y, 0.8, 0.001);
  EXPECT_NEAR(ribbon.alpha, 0, 0.001);
  monster.MoveDefault();
  RunFor(0.1);
  monster.MoveUp();
  RunFor(0.1);
  monster.MoveDefault();
  RunFor(0.6);
  EXPECT_NEAR(lift.LocalPosition().y, -300, 0.01);
  EXPECT_NEAR(lift.LocalScale().x, 1, 0.001);
  EXPECT_NEAR(ribbon.alpha, 1, 0.001);
}

TEST(SkinShopStart, AStoredSkinTheCatalogueLacksFallsBackToTheFirst) {
  struct Case {
    const char* name;
    int storedId;
    int stateOfFirst;
  } cases[] = {
      {"a dropped skin", 99, 2},
      {"a negative id", -3, 2},
  };
  for (const Case& c : cases) {
    ShopWorld w;
    PlayerPrefs::SetInt(DataGame::idSkinCurrent, c.storedId);
    PlayerPrefs::SetInt("skinState_0", c.stateOfFirst);
    PlayerPrefs::SetInt("skinState_6", 2);
    w.Open();
    EXPECT_EQ(w.Worn(), 0) << c.name;
    EXPECT_EQ(w.States(), (std::vector<S>{S::Selected, S::UnSelect, S::Lock, S::Lock})) << c.name;
    w.Tap(1);  // and the shop goes on working
    EXPECT_EQ(w.Worn(), 6) << c.name;
    EXPECT_EQ(w.Stored(0), 2) << c.name;
  }
}

}  // namespace
}  // namespace meta_test
