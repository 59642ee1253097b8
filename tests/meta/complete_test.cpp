// The level-complete screen on the small gameplay scene: the row of dots, the gold claim and its multiplier,
// the skulls' flights and the unlock they lead to, the new-skin panel and every way out.
#include "meta/complete_ui.hpp"

#include <set>

#include "meta/get_gold_complete.hpp"
#include "meta/multiple_gold_process.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// Seconds from the screen's opening until its gold claim takes input, and from a pay-out until the panel has
// closed and the skulls stand ready.
constexpr double kClaimReady = 1.2;
constexpr double kClaimClosed = 1.6;
// From then until every flight of three skulls has landed and the row has settled.
constexpr double kFlights = 0.2 + 3 * 0.6 + 0.3;

int Stored(std::string_view key, int fallback = 0) { return PlayerPrefs::GetInt(key, fallback); }
std::string SkinKey(int id) { return fmt::format("skinState_{}", id); }

// Play on the current level, the home screen gone, as its Play button leaves it.
void StartPlaying(MetaWorld& m) {
  m.Play();
  m.home->Hide();
  m.RunFor(0.4);
}

struct CompleteFixture : MetaFixture {
  GetGoldComplete& Claim() const { return *complete->getGoldComplete; }
  // Opens the screen as the monster does, on a level that is being played.
  void Open(int skulls) {
    StartPlaying(*this);
    complete->ShowWithCountSkull(skulls);
    RunFor(kClaimReady);
  }
  void TakePlainGold() {
    Click(Claim().buttonLoseItMultiple);
    RunFor(kClaimClosed);
  }
  int Shown(const char* kind, const char* name) const { return Count(kind, name); }
  bool Home() const { return home->isOpenning && !complete->isOpenning; }
};

TEST(CompleteRow, HandsOutDotsInOrderAndNeverPastItsEnd) {
  MetaWorld m;
  DotControllerOnCompleteUI& row = *m.complete->dotLittle;
  ASSERT_EQ(row.GetCountDot(), 3);
  row.ShowCountActiveCurrent(0);
  for (const auto& dot : row.dotItemOnCompleteUIs) EXPECT_TRUE(dot->inActiveObject->ActiveSelf());
  row.ShowCountActiveCurrent(1);
  EXPECT_EQ(row.GetDotItemTargetActiveNext(), row.dotItemOnCompleteUIs[1]);
  EXPECT_EQ(row.GetDotItemTargetActiveNext(), row.dotItemOnCompleteUIs[2]);
  EXPECT_FLOAT_EQ(row.GetPercentDotCollect(), 1.f);
  EXPECT_FALSE(row.GetDotItemTargetActiveNext()) << "a full row has no dot left";
  EXPECT_FALSE(row.GetDotItemTargetActiveNext());

  // A stored count is brought into the row: a count kept by the six-dot row never fills the three-dot one
  // beyond its last dot, and a damaged one never goes below none.
  struct Case {
    int stored, missing;
  } cases[] = {{0, 3}, {2, 1}, {3, 1}, {5, 1}, {-4, 3}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("countDotCollected", c.stored);
    EXPECT_EQ(row.GetCountLackOfDots(), c.missing) << c.stored;
  }
}

TEST(CompleteClaim, PaysTheMultiplierShownOrThePlainAmountOnce) {
  struct Case {
    const char* name;
    bool claim, watched, tapTwice;
    int paid;
    bool adEvents;
  } cases[] = {
      {"the claim before the marker reached a slot pays five times", true, true, false, 500, true},
      {"a second tap while the ad answers pays once", true, true, true, 500, true},
      {"an ad not watched pays nothing and the marker moves on", true, false, false, 0, true},
      {"the lose-it pays the plain amount and sends no ad event", false, true, false, 100, false},
      {"two taps on lose-it pay once", false, true, true, 100, false},
  };
  for (const Case& c : cases) {
    MetaWorld m;
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    StartPlaying(m);
    m.complete->ShowWithCountSkull(3);
    // Just after the bar came in, before its marker first moved.
    m.RunFor(0.25 + 0.85);
    GetGoldComplete& claim = *m.complete->getGoldComplete;
    AdsManager::intance().rewardWatched = c.watched;
    const auto& button = c.claim ? claim.buttonClaimMultiple : claim.buttonLoseItMultiple;
    Click(button);
    if (c.tapTwice) {
      m.RunFor(1.0 / 60);
      Click(button);
    }
    m.RunFor(0.7);
    EXPECT_EQ(m.gm->GoldOwned(), c.paid) << c.name << ": kept at once, coins in the air or not";
    EXPECT_EQ(PlayerPrefs::GetInt("goldTotal", 0), c.paid) << c.name;
    m.RunFor(3);
    EXPECT_EQ(m.gm->goldTotal, c.paid) << c.name << ": every coin has landed";
    EXPECT_EQ(m.Count("analytics", "ADS_REWARD_CLICK_CLAIM"), c.adEvents ? 1 : 0) << c.name;
    EXPECT_EQ(m.Count("analytics", "ADS_REWARD_COMPLETED_CLAIM"), c.adEvents && c.watched ? 1 : 0) << c.name;
    EXPECT_EQ(claim.multipleGoldProcess->Moving(), c.paid == 0) << c.name;
    AdsManager::intance().rewardWatched = true;
  }
}

TEST_F(CompleteFixture, TheMarkerNamesTheSlotItLastCrossed) {
  PlayerPrefs::SetInt("collectedSkinFirst", 1);
  Open(3);
  MultipleGoldProcess& bar = *Claim().multipleGoldProcess;
  std::set<int> named;
  for (int i = 0; i < 240; ++i) {
    RunFor(1.0 / 60);
    const float x = bar.arrowObject->Position().x;
    std::vector<int> under;
    for (const auto& slot : bar.multipleGoldItems)
      if (slot->CheckContainPosXItem(x)) under.push_back(slot->numberMultiple);
    // On the line between two slots either may be named.
    if (under.size() != 1) continue;
    EXPECT_EQ(Claim().claimMultipleText->text, "CLAIM X" + std::to_string(under[0])) << "at x " << x;
    named.insert(under[0]);
  }
  EXPECT_EQ(named, (std::set<int>{2, 3, 5})) << "the marker crosses the whole bar";
}

// Three skulls with one dot missing: the first flight fills the row and the skin is unlocked; everything the
// full row changes reaches the disk in the same save, so a quit at any frame keeps the row or the skin.
TEST_F(CompleteFixture, AFullRowUnlocksItsSkinInOneSave) {
  PlayerPrefs::SetInt("collectedSkinFirst", 1);
  PlayerPrefs::SetInt("countDotCollected", 5);
  PlayerPrefs::SetInt("idSkinUnlockNext", 11);
  PlayerPrefs::Save();
  Open(3);
  ASSERT_EQ(complete->dotCurrent, complete->dotLittle);
  EXPECT_EQ(complete->countDotCollected, 2) << "a count kept by the longer row is brought into this one";
  TakePlainGold();
  bool reset = false;
  for (int i = 0; i < int(kFlights * 60); ++i) {
    RunFor(1.0 / 60);
    const eng::PrefStore disk(dir / "prefs.json");
    if (disk.GetInt("countDotCollected", -1) != 0) continue;
    reset = true;
    EXPECT_EQ(disk.GetInt(SkinKey(11), 0), 1)
        << "frame " << i << ": the row was reset before the skin unlocked";
    EXPECT_EQ(disk.GetInt("idSkinUnlockNext", 0), -1) << "frame " << i;
    EXPECT_EQ(disk.GetInt("levelShowUnlockSkin", 0), 1) << "frame " << i;
  }
  EXPECT_TRUE(reset);
  EXPECT_TRUE(complete->isDotFulled);
  int flying = 0;
  for (const auto& skull : complete->itemSkullOnCompleteUIs) flying += skull->cloneObject ? 1 : 0;
  EXPECT_EQ(flying, 1) << "the other two skulls stay where they are";
  RunFor(3);
  EXPECT_TRUE(complete->newSkinUnlockPopupCanvasGroupState->isState);
  EXPECT_TRUE(complete->buttonGetItNewSkin->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->buttonGetItNewSkinIgnoreAds->GetObject().ActiveSelf());
  EXPECT_TRUE(complete->buttonLoseItState->isState) << "two seconds after the burst";
  EXPECT_EQ(Count("animation", "NewSkinBurst"), 1);
}

TEST_F(CompleteFixture, RowsShortOfFullOfferTheFreeSpinAndKeepTheirCount) {
  PlayerPrefs::SetInt("collectedSkinFirst", 1);
  PlayerPrefs::SetInt("Test6SkullGetFreeSkin", 1);
  PlayerPrefs::SetInt("countDotCollected", 1);
  Open(3);
  ASSERT_EQ(complete->dotCurrent, complete->dotBig);
  TakePlainGold();
  RunFor(kFlights);
  EXPECT_EQ(Stored("countDotCollected"), 4);
  EXPECT_FLOAT_EQ(complete->iconSkinMask->fillAmount, 1 - 4.f / 6);
  EXPECT_FALSE(complete->isDotFulled);
  EXPECT_TRUE(complete->buttonFreeSpinState->isState);
  EXPECT_TRUE(complete->iconSpinCG->GetObject().ActiveSelf());
  EXPECT_EQ(Stored(SkinKey(10)), 0) << "nothing unlocked";
}

// The skin a row stands for: the stored one while it is still locked; else the next locked ad skin.
TEST(CompleteTarget, AStoredSkinThatCannotBeUnlockedGivesWayAndOwnedSkinsStayOwned) {
  struct Case {
    const char* name;
    int storedId;
    int storedState;  // of the stored skin
    int target;
  } cases[] = {
      {"a locked target stays the target", 12, 0, 12},
      {"an id the catalogue lacks", 99, 0, 10},
      {"a target won on a wheel meanwhile", 12, 2, 10},
      {"a target worn meanwhile", 12, 3, 10},
      {"nothing stored", -1, 0, 10},
  };
  for (const Case& c : cases) {
    MetaWorld m;
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    PlayerPrefs::SetInt("idSkinUnlockNext", c.storedId);
    if (c.storedId >= 0) PlayerPrefs::SetInt(SkinKey(c.storedId), c.storedState);
    PlayerPrefs::SetInt("countDotCollected", 2);
    StartPlaying(m);
    m.complete->ShowWithCountSkull(1);
    m.RunFor(kClaimReady);
    EXPECT_EQ(m.complete->skinDataInforGetted.id, c.target) << c.name;
    EXPECT_EQ(m.complete->monsterUI->skinDataInfor.id, c.target) << c.name << ": the monster wears it";
    EXPECT_EQ(PlayerPrefs::GetInt("idSkinUnlockNext", 0), c.target) << c.name;
    Click(m.complete->getGoldComplete->buttonLoseItMultiple);
    m.RunFor(kClaimClosed + kFlights);
    EXPECT_EQ(PlayerPrefs::GetInt(SkinKey(c.target), 0), 1) << c.name << ": unlocked";
    if (c.storedId >= 0 && c.storedId != c.target)
      EXPECT_EQ(PlayerPrefs::GetInt(SkinKey(c.storedId), 0), c.storedState) << c.name << ": left as it was";
  }
}

TEST_F(CompleteFixture, NoSkinLeftOffersTheSpinAndFliesNothing) {
  PlayerPrefs::SetInt("collectedSkinFirst", 1);
  for (int id : {10, 11, 12, 13}) PlayerPrefs::SetInt(SkinKey(id), 2);
  Open(3);
  EXPECT_FALSE(complete->hasSkinGetted);
  EXPECT_TRUE(complete->handLeftObject->ActiveSelf());
  EXPECT_FALSE(complete->dotLittle->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->dotBig->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->iconSkin->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->skullHintObject->ActiveSelf()) << "no row for the skulls to fill";
  EXPECT_TRUE(complete->buttonFreeSpinState->isState);
  TakePlainGold();
  RunFor(kFlights);
  for (const auto& skull : complete->itemSkullOnCompleteUIs) EXPECT_FALSE(skull->cloneObject);
  EXPECT_EQ(Stored("idSkinUnlockNext", -1), -1);
}

// The first skin: one skull fills the little row's last dot; the panel offers it for free, and it is the
// player's from the moment the row fills, even if the game quits before the tap.
TEST_F(CompleteFixture, TheFirstSkinIsFreeAndKeptFromTheMomentItsRowFills) {
  PlayerPrefs::SetInt("countDotCollected", 2);
  Open(1);
  EXPECT_TRUE(complete->skullHintObject->ActiveSelf()) << "the skulls' line stands with their row";
  TakePlainGold();
  RunFor(kFlights);
  EXPECT_EQ(complete->itemSkullOnCompleteUIs[1]->cloneObject ? 1 : 0, 1) << "the middle skull flies";
  EXPECT_EQ(Stored("collectedSkinFirst"), 1);
  EXPECT_EQ(Stored("idSkinCurrent"), 10);
  EXPECT_EQ(Stored(SkinKey(10)), 3);
  EXPECT_EQ(Stored(SkinKey(0)), 2) << "the old skin is still owned";
  RunFor(3);
  EXPECT_TRUE(complete->buttonGetItNewSkinIgnoreAds->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->buttonGetItNewSkin->GetObject().ActiveSelf());
  EXPECT_FALSE(complete->buttonLoseItState->isState) << "the first skin cannot be lost";
  Click(complete->buttonGetItNewSkinIgnoreAds);
  Click(complete->buttonGetItNewSkinIgnoreAds);
  RunFor(0.5);
  EXPECT_TRUE(Home());
  EXPECT_EQ(Count("ad", "ShowInterstitial"), 1) << "two taps leave once";
  EXPECT_EQ(Stored(SkinKey(10)), 3);
}

TEST(CompleteNewSkin, TakingOrLosingTheSkinAfterTheFirst) {
  struct Case {
    const char* name;
    bool getIt, watched;
    int state;  // of the new skin afterwards
    bool home;
  } cases[] = {
      {"taken for an ad", true, true, 3, true},
      {"the ad not watched leaves the panel as it was", true, false, 1, false},
      {"lost", false, true, 1, true},
  };
  for (const Case& c : cases) {
    MetaWorld m;
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    PlayerPrefs::SetInt("countDotCollected", 2);
    StartPlaying(m);
    m.complete->ShowWithCountSkull(3);
    m.RunFor(kClaimReady);
    Click(m.complete->getGoldComplete->buttonLoseItMultiple);
    m.RunFor(kClaimClosed + kFlights + 3);
    AdsManager::intance().rewardWatched = c.watched;
    Click(c.getIt ? m.complete->buttonGetItNewSkin : m.complete->buttonLoseItGetSkin);
    m.RunFor(0.5);
    AdsManager::intance().rewardWatched = true;
    EXPECT_EQ(PlayerPrefs::GetInt(SkinKey(10), 0), c.state) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("idSkinCurrent", 0), c.state == 3 ? 10 : 0) << c.name;
    EXPECT_EQ(m.home->isOpenning, c.home) << c.name;
    if (!c.home) EXPECT_TRUE(m.complete->newSkinUnlockPopupCanvasGroupState->isState) << c.name;
    EXPECT_EQ(m.Count("analytics", "ADS_REWARD_COMPLETED_GETIT"), c.getIt && c.watched ? 1 : 0) << c.name;
  }
}

// The monster waits for the screen. After the free spin, play goes on only under the remote switch; any way
// home leaves the monster neither waiting nor flagged, even past the last level, where no level is loaded.
TEST(CompleteWayOut, TheMonsterIsNeverLeftWaiting) {
  struct Case {
    const char* name;
    int levelOpenTo;
    bool continuePlay;
    bool backToPlay;
  } cases[] = {
      {"home", 3, false, false},
      {"home past the last level", 1, false, false},
      {"play goes on under the switch", 3, true, true},
  };
  for (const Case& c : cases) {
    MetaWorld m(c.levelOpenTo);
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    PlayerPrefs::SetInt("Test6SkullGetFreeSkin", 1);  // the long row: three skulls leave it short
    if (c.continuePlay) PlayerPrefs::SetInt("TestEndSpinContinuePlay", 1);
    m.gm->countCollectItemMonster = 2;
    StartPlaying(m);
    m.items[0]->Show(0, -2, {});
    m.RunFor(0.4);
    const eng::Handle<MonsterCharacter> monster(*m.monster);
    m.monster->Show([monster] {
      if (monster) monster->SetAnimEat();
    });
    m.RunFor(2);
    ASSERT_TRUE(m.complete->isOpenning) << c.name;
    EXPECT_EQ(m.CurrentLevelName().empty(), !c.continuePlay) << c.name << ": removed unless play may go on";
    EXPECT_FALSE(m.blocker->ActiveSelf()) << c.name << ": the player uses the screen";
    m.RunFor(kClaimReady);
    Click(m.complete->getGoldComplete->buttonLoseItMultiple);
    m.RunFor(kClaimClosed + kFlights);
    Click(m.complete->buttonFreeSpin);
    Click(m.complete->buttonFreeSpin);
    m.RunFor(3);
    EXPECT_EQ(m.Count("ad", "ShowInterstitial"), c.backToPlay ? 0 : 1) << c.name;
    EXPECT_EQ(m.complete->isBackGameplay, c.backToPlay) << c.name;
    EXPECT_FALSE(m.monster->isNextingLevel) << c.name;
    EXPECT_FALSE(m.monster->GetObject().ActiveSelf()) << c.name;
    EXPECT_FALSE(m.blocker->ActiveSelf()) << c.name;
    EXPECT_TRUE(m.touchRoot->ActiveSelf()) << c.name;
    EXPECT_EQ(m.home->isOpenning, !c.backToPlay) << c.name;
    EXPECT_EQ(m.CurrentLevelName(), c.backToPlay || c.levelOpenTo >= 2 ? "Level2" : "") << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2) << c.name << ": advanced once";
  }
}

}  // namespace
}  // namespace meta_test
