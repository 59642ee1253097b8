// The gold counter, the flying coins and the gold the player owns while coins are in the air or a price
// counts down.
#include <fstream>

#include "meta/effect_coin.hpp"
#include "meta/gold_item.hpp"
#include "meta/noti_in_item_ui.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// Checks how an amount of gold is split among coins, how those coins land and return to their
// pool, and how the saved total keeps ahead of the one on display. CoinFixture writes a small
// template, builds it and hands the tests its coin effect, counter and start point. For a reward,
// the gold is granted first and the coins launched second; each landing then reports its share,
// which moves the shown total on. A price works the other way round: the save drops at once and
// the display follows.
TEST(EffectCoinSplit, SharesAddUpToTheAmount) {
  struct Case {
    float amount;
    int countForLarge;
    int count;
    float share, lastShare;
  } cases[] = {
      {20, 10, 20, 1, 1},                       // up to 20, one coin per gold
      {21, 10, 10, 2, 3},                       // above, the default number of coins
      {155, 10, 10, 15, 20},                    // nine of 15 and a last of 20
      {100, 3, 3, 33, 34},   {0, 10, 0, 0, 0},  // nothing flies
      {0.5f, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The share is the amount divided by the count, cut to a whole number, and the last coin takes
    // the rest. For 100 over three coins that is 33, 33 and 34, so no gold is lost to rounding.
    const EffectCoin::Split s = EffectCoin::SplitAmount(c.amount, c.countForLarge);
    EXPECT_EQ(s.count, c.count) << c.amount;
    EXPECT_EQ(s.share, c.share) << c.amount;
    EXPECT_EQ(s.lastShare, c.lastShare) << c.amount;
  }
}

struct CoinFixture : MetaFixture {
  EffectCoin* coins = nullptr;
  GoldItem* counter = nullptr;
  eng::Object* from = nullptr;

  CoinFixture() {
    // The effect's references are paths within this template, so renaming or moving a child means
    // changing its path too. The Coin child is inactive because it serves as the pattern for the
    // flying coins.
    std::ofstream(dir / "coins.yaml") << R"(
name: Coins
components:
  - RectTransform: {}
  - EffectCoin: {objectTemplate: ./Coin, ojSpawn: ./From, objectTarget: ./Counter/Icon, countObject: 5,
                 speedMove1: 20, speedMove2: 20, delayMoveUp: 0.1}
children:
  - name: Coin
    active: false
    components:
      - RectTransform: {sizeDelta: [60, 60]}
      - Image: {}
  - name: From
    position: [0, -3]
    components: [RectTransform: {}]
  - name: Counter
    components:
      - RectTransform: {}
      - GoldItem: {goldText: ./Label, iconGold: ./Icon}
    children:
      - name: Label
        components: [RectTransform: {}, Text: {}]
      - name: Icon
        position: [3, 6]
        components: [RectTransform: {}]
)";
    eng::BuildOptions options = db->Options();
    eng::Object& built = eng::BuildFromTemplate(*world, db->Template("coins.yaml"), options);
    coins = built.Get<EffectCoin>();
    counter = built.Find("Counter")->Get<GoldItem>();
    from = built.Find("From");
    RunFor(0.05);
  }
};

TEST_F(CoinFixture, EachCoinReportsItsShareOnLandingAndThePoolIsReused) {
  std::vector<float> shares;
  coins->CreateObjectRandomMoveToTarget({}, {}, 37, [&](float part) { shares.push_back(part); });
  EXPECT_TRUE(shares.empty()) << "nothing lands at once";
  RunFor(2);
  // 37 is above 20, so countObject sets five coins: four carry 7 and the last 9. The shares are
  // whole numbers, which makes the exact float comparison of the sum sound.
  ASSERT_EQ(shares.size(), 5u);
  float sum = 0;
  for (float s : shares) sum += s;
  EXPECT_EQ(sum, 37);
  EXPECT_EQ(coins->poolList.size(), 5u);
  for (auto& coin : coins->poolList) EXPECT_FALSE(coin->GetObject().ActiveSelf()) << "back in the pool";

  shares.clear();
  // Three gold need three coins of 1, fewer than the five already pooled, so the pool must not
  // grow.
  coins->CreateObjectRandomMoveToTarget({}, {}, 3, [&](float part) { shares.push_back(part); });
  RunFor(2);
  EXPECT_EQ(shares, (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(coins->poolList.size(), 5u) << "landed coins are reused";
}

TEST_F(CoinFixture, CounterAbbreviatesLargeTotals) {
  counter->SetValue(99999);
  EXPECT_EQ(counter->goldText->text, "99999");
  counter->SetValue(100000);
  // Only the switch away from plain digits at 100000 is fixed here; the exact short form is left
  // open.
  EXPECT_NE(counter->goldText->text, "100000");
  EXPECT_THROW(counter->SetValueText("lots"), std::invalid_argument);
}

TEST_F(CoinFixture, GrantedGoldIsKeptBeforeTheCoinsLand) {
  gm->goldTotal = 100;
  // The grant must come before the launch, because landing shares are counted only against gold
  // that was granted. Here 50 flies as five coins of 10.
  gm->GrantGoldInFlight(50);
  coins->CreateObjectRandomMoveToTarget({}, {}, 50, [&](float part) { gm->ShowGoldLanded(int(part)); });
  EXPECT_EQ(PlayerPrefs::GetInt("goldTotal"), 150) << "a quit now keeps the reward";
  EXPECT_EQ(gm->goldTotal, 100) << "the counter has not counted it yet";
  EXPECT_EQ(gm->GoldOwned(), 150);
  // Some coins must still be in the air at 0.2 s. That shows the display grows with the landings
  // and does not jump to the total at once.
  RunFor(0.2);
  const int midway = gm->goldTotal;
  RunFor(2);
  EXPECT_LT(midway, 150);
  EXPECT_EQ(gm->goldTotal, 150);
  EXPECT_EQ(gm->goldInFlight, 0);
  // Nothing is in flight any more, so this extra 10 has no grant to draw on and must be dropped.
  gm->ShowGoldLanded(10);
  EXPECT_EQ(gm->goldTotal, 150) << "a share beyond the grant mints nothing";
}

TEST_F(CoinFixture, APriceIsPaidWholeAtOnceWhileTheCounterCountsDown) {
  gm->goldTotal = 500;
  gm->UpdateGoldTotalWithTime(-400, 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("goldTotal"), 100) << "a quit inside the count-down owes nothing";
  // The display still reads 500 here. A purchase checked against it instead of GoldOwned could
  // spend the same 400 twice.
  EXPECT_EQ(gm->GoldOwned(), 100) << "a second purchase sees what is left";
  RunFor(0.25);
  EXPECT_GT(gm->goldTotal, 100);
  RunFor(0.4);
  EXPECT_EQ(gm->goldTotal, 100);
  EXPECT_EQ(gm->goldInFlight, 0);
}

TEST_F(CoinFixture, ANoticeRunsOnceAtATime) {
  eng::Object& tile = world->CreateObject("Notice");
  auto& group = tile.Add<eng::CanvasGroup>();
  auto& notice = tile.Add<NotiInItemUI>();
  notice.durationShow = notice.durationHide = 0.1f;
  notice.durationWait = 0.3f;
  RunFor(0.02);
  notice.Show();
  RunFor(0.2);
  EXPECT_EQ(group.alpha, 1.f);
  notice.Show();  // ignored: no restart from 0
  RunFor(0.02);
  EXPECT_EQ(group.alpha, 1.f);
  // The notice runs 0.1 + 0.3 + 0.1 = 0.5 s, and this brings the clock to 0.62 s after the first
  // Show. Had the second call at 0.2 s restarted it, it would still be fading out.
  RunFor(0.4);
  EXPECT_EQ(group.alpha, 0.f);
  EXPECT_FALSE(notice.isShowing);
}

}  // namespace
}  // namespace meta_test
