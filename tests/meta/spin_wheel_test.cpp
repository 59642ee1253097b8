// The prize wheels: the weighted pick and the VIP wheel's every-second roll, where each slot stops and what
// it pays, double taps, gold kept while the coins fly, the paid VIP spin and its refusal, the skins the
// slots offer, and the screen's run of both wheels.
#include "wheels_fixture.hpp"

namespace meta_test {
namespace {

// Drives the two prize wheels from the pure roll-to-slot functions up to the whole screen. The
// world tests boot with a table of rates for each wheel, present a wheel, tap spin, run frames
// until it has stopped, then claim. Gold is checked twice, as owned right after the claim and as
// the counter once the coins have landed. Stored gold, skins and turn counts are shared through
// PlayerPrefs. Rates builds a table whose slot ids equal their positions.
std::vector<ItemSpin> Rates(std::vector<float> rates) {
  std::vector<ItemSpin> out;
  for (size_t i = 0; i < rates.size(); ++i) out.push_back(Gold(int(i), 10, rates[i]));
  return out;
}

// Rates are added up in slot order and the first running sum strictly above the roll wins. With
// 50, 30, 20 a roll of 49 gives slot 0, 50 gives slot 1 (sum 80) and 80 gives slot 2. With 50, 40
// the sum ends at 90, so rolls 90 to 99 reach no band and fall back to slot 0. A zero rate can't
// win at roll 0, because 0 is not above 0.
TEST(SpinPick, TheRollFallsInTheFirstBandThatReachesPastItAndShortTablesGiveTheFirst) {
  struct Case {
    std::vector<float> rates;
    int roll, index;
  } cases[] = {
      {{50, 30, 20}, 0, 0},  {{50, 30, 20}, 49, 0}, {{50, 30, 20}, 50, 1},   {{50, 30, 20}, 79, 1},
      {{50, 30, 20}, 80, 2}, {{50, 30, 20}, 99, 2}, {{50, 40}, 89, 1},       {{50, 40}, 90, 0},
      {{50, 40}, 99, 0},     {{0, 0, 100}, 0, 2},   {{12.5f, 12.5f}, 12, 0}, {{12.5f, 12.5f}, 13, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpinWheel::PickIndex(Rates(c.rates), c.roll), c.index) << "roll " << c.roll;

  std::vector<ItemSpin> twins = Rates({10, 10, 10});
  // The ids are now 0, 1, 1, so a search for 1 has two matches; the unknown id 9 gives index 0.
  twins[2].id = 1;
  EXPECT_EQ(SpinWheel::IndexOfId(twins, 1), 1) << "the first slot of an id";
  EXPECT_EQ(SpinWheel::IndexOfId(twins, 9), 0);
}

// A count of 0 keeps the random roll and moves to 1; a count of 1 replaces any roll with 99 and
// returns to 0. The count decides, not the roll: a random 99 at count 0 still moves on to 1.
TEST(SpinPick, EverySecondPaidVipSpinRollsTheLastBand) {
  struct Case {
    int count, random, roll, next;
  } cases[] = {{0, 37, 37, 1}, {1, 37, 99, 0}, {0, 99, 99, 1}, {1, 0, 99, 0}};
  for (const Case& c : cases) {
    const auto r = SpinWheelVip::RollFor(c.count, c.random);
    EXPECT_EQ(r.roll, c.roll) << c.count << "," << c.random;
    EXPECT_EQ(r.nextCount, c.next);
  }
}

// Where the pointer's tip is: the slot nearest it is the one the wheel shows as won.
const ItemSpinWheel& SlotUnderPointer(const SpinWheel& wheel) {
  const eng::Vec2 tip = wheel.pointer->Position().xy();
  const ItemSpinWheel* best = nullptr;
  // The wheel must have at least one slot nearer than this, because best is dereferenced at the
  // end.
  float nearest = 1e9f;
  for (const auto& slot : wheel.itemSpinWheels) {
    const eng::Vec2 at = slot->GetObject().Position().xy();
    const float d = std::hypot(at.x - tip.x, at.y - tip.y);
    if (d < nearest) nearest = d, best = slot.get();
  }
  return *best;
}

// Runs every slot of both wheels, comparing the slot by geometry, by the disc's rest angle and by
// the reward shown, so that picture, stop and payment can't drift apart.
TEST(SpinWheels, EverySlotStopsUnderThePointerAndPaysWhatItShows) {
  for (const bool isVip : {false, true})
    for (int index = 0; index < 8; ++index) {
      SCOPED_TRACE(fmt::format("{} wheel, slot {}", isVip ? "VIP" : "normal", index));
      WheelsWorld w;
      w.Boot(Tables(Only(index), Only(index)));
      SpinWheel& wheel = isVip ? static_cast<SpinWheel&>(*w.vip) : *w.normal;
      w.Present(wheel);
      w.RunFor(1.3);  // the idle turning has moved the disc on
      w.Tap(wheel.buttonSpin);
      w.RunFor(6.2);  // five seconds of spin, half a second, the rise
      ASSERT_FALSE(wheel.isSpinning);
      const ItemSpinWheel& slot = *wheel.itemSpinWheels[size_t(index)];
      EXPECT_EQ(&SlotUnderPointer(wheel), &slot);
      // Adding ten full turns before fmod brings a negative rotation into 0 to 360: -90 becomes
      // 3510, which leaves 270.
      EXPECT_NEAR(std::fmod(wheel.wheelObject->LocalRotation() + 3600.f, 360.f), wheel.RestAngle(index),
                  0.01f);
      EXPECT_EQ(wheel.itemSpinWheelSpined.get(), &slot);
      const ItemSpinWheel& shown = *wheel.itemSpinWheelReward;
      EXPECT_EQ(shown.itemSpin.id, slot.itemSpin.id);
      EXPECT_EQ(shown.valueText->text, slot.valueText->text);
      EXPECT_EQ(shown.iconImage->picture, slot.iconImage->picture);
      // A skin prize is worn on claiming and pays no gold, so the gold checks below are skipped
      // for it.
      if (slot.itemSpin.rewardType == RewardType::Skin) {
        EXPECT_EQ(shown.skinDataInfor.id, slot.skinDataInfor.id);
        w.Tap(wheel.buttonClaim);
        EXPECT_EQ(PlayerPrefs::GetInt("idSkinCurrent", -1), slot.skinDataInfor.id) << "the skin shown is worn";
        EXPECT_TRUE(SpinWheelUI::isUnlockedNewSkin);
        continue;
      }
      const int before = w.gm->GoldOwned();
      w.Tap(wheel.buttonClaim);
      // GoldOwned includes the prize at once, while goldTotal catches up as the coins land.
      EXPECT_EQ(w.gm->GoldOwned(), before + slot.itemSpin.value);
      w.RunFor(3);
      EXPECT_EQ(w.gm->goldTotal, before + slot.itemSpin.value) << "every coin landed";
    }
}

// Invoking onClick directly reaches the handler even where Tap might be stopped, so the handlers
// themselves have to refuse the repeat.
TEST_F(WheelsFixture, DoubleTapsSpinOncePayOnceAndTheGoldIsKeptBeforeTheCoinsLand) {
  PlayerPrefs::SetInt("goldTotal", 50);
  Boot(Tables(Only(1), Only(3)));
  Present(*normal);
  Tap(normal->buttonSpin);
  Tap(normal->buttonSpin);
  normal->buttonSpin->onClick.Invoke();  // a press that slipped past the fade
  EXPECT_EQ(Count("sound", "clickButtonAudioClip"), 1);
  RunFor(6.2);
  Tap(normal->buttonClaim);
  normal->buttonClaim->onClick.Invoke();
  EXPECT_EQ(PlayerPrefs::GetInt("goldTotal"), 50 + 110) << "a quit while the coins fly keeps the prize";
  RunFor(3);
  EXPECT_EQ(gm->goldTotal, 160);
  // Nothing may stay in flight once the coins have landed, or the gold owned would be counted too
  // high.
  EXPECT_EQ(gm->goldInFlight, 0);

  Present(*vip);
  RunFor(0.5);
  Tap(vip->buttonSpin);
  Tap(vip->buttonSpin);
  vip->buttonSpin->onClick.Invoke();
  RunFor(0.2);
  EXPECT_EQ(Count("ad", "ShowRewardedAd"), 1);
  EXPECT_EQ(Count("analytics", "ADS_REWARD_COMPLETED_SPIN"), 1);
  // The count moves once for three presses; a second step would disturb the every-second roll.
  EXPECT_EQ(PlayerPrefs::GetInt("countSpinedVip"), 1);
  RunFor(6.2);
  Tap(vip->buttonClaim);
  vip->buttonClaim->onClick.Invoke();
  EXPECT_EQ(PlayerPrefs::GetInt("goldTotal"), 160 + 1300);
}

TEST_F(WheelsFixture, TheVipSpinIsPaidByAWatchedAdAndCanBeDeclinedOnlyAfterTwoSeconds) {
  // On the VIP table slot 6 takes rolls 0 to 49 and slot 7 takes 50 to 99, so a roll of 99 must
  // stop on index 7.
  Boot(Tables(Even(), {0, 0, 0, 0, 0, 0, 50, 50}));
  int finished = 0;
  Present(*vip, [&] { ++finished; });
  vip->buttonLoseIt->onClick.Invoke();
  EXPECT_EQ(finished, 0) << "not in the first two seconds";

  AdsManager::intance().rewardWatched = false;
  Tap(vip->buttonSpin);
  RunFor(0.2);
  EXPECT_EQ(Names("analytics"), std::vector<std::string>{"ADS_REWARD_CLICK_SPIN"});
  EXPECT_FALSE(vip->isSpinning) << "an ad closed early pays nothing";
  // An unpaid spin leaves the count unwritten, so it doesn't use up a turn in the every-second
  // sequence.
  EXPECT_FALSE(PlayerPrefs::HasKey("countSpinedVip"));
  RunFor(1.5);
  Tap(vip->buttonLoseIt);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(gm->GoldOwned(), 0);
  EXPECT_EQ(Count("sound", "spinTickAudioClip"), 0);

  // Paid spins: the first rolls at random, the second rolls 99, the last band; the count survives restarts.
  AdsManager::intance().rewardWatched = true;
  PlayerPrefs::SetInt("countSpinedVip", 1);
  Present(*vip, [&] { ++finished; });
  Tap(vip->buttonSpin);
  RunFor(0.1);
  EXPECT_EQ(vip->indexTargetResultSpin, 7);
  EXPECT_EQ(PlayerPrefs::GetInt("countSpinedVip", -1), 0);
  // Runs past the two-second wait, so a refusal here comes from the spin having started and not
  // from the delay.
  RunFor(2.5);
  EXPECT_FALSE(vip->buttonLoseItState->isState) << "gone once the spin has started";
  vip->buttonLoseIt->onClick.Invoke();
  EXPECT_EQ(finished, 1);
}

// Picks may vary, so each row lists the skins allowed for each offer. The normal wheel's first two
// offers are gold skins and its third an ad skin, with the stored turn stopping at 2. When the
// gold skins run out the offer is skin 0. The VIP wheel offers skin 16 first unless it is owned.
TEST(SkinOffers, GoldSkinsFirstThenAdSkinsOnTheNormalWheelAndTheDragonFirstOnTheVipWheel) {
  enum class Offer { Normal, Vip };
  struct Case {
    const char* name;
    std::vector<int> owned;
    std::vector<Offer> offers;
    std::vector<std::vector<int>> allowed;  // the skins each offer may be
    int normalTurn, vipTurn;                // stored afterwards
  } cases[] = {
      {"a first normal wheel",
       {},
       {Offer::Normal, Offer::Normal, Offer::Normal},
       {{2, 4, 16}, {2, 4, 16}, {1, 3, 7}},
       2,
       0},
      {"owned skins are not offered",
       {2, 16, 1, 3},
       {Offer::Normal, Offer::Normal, Offer::Normal},
       {{4}, {4}, {7}},
       2,
       0},
      {"nothing left", {2, 4, 16}, {Offer::Normal}, {{0}}, 1, 0},
      {"the dragon first", {}, {Offer::Vip, Offer::Vip, Offer::Vip}, {{16}, {2, 4, 16}, {2, 4, 16}}, 0, 2},
      {"an owned dragon is no prize", {16}, {Offer::Vip, Offer::Vip}, {{2, 4}, {2, 4}}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WheelsWorld w;
    for (int id : c.owned) PlayerPrefs::SetInt(fmt::format("skinState_{}", id), 2);
    PlayerPrefs::SetInt("skinState_0", 0);  // the starting skin never written by the shop yet
    w.Boot();
    // The offers must run in order, as each one depends on the turn stored by those before it.
    for (size_t i = 0; i < c.offers.size(); ++i) {
      const SkinDataInfor s =
          c.offers[i] == Offer::Normal ? w.screen->GetSkinDataNormal() : w.screen->GetSkinDataVip();
      EXPECT_NE(std::find(c.allowed[i].begin(), c.allowed[i].end(), s.id), c.allowed[i].end())
          << "offer " << i << " was skin " << s.id;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("turnShowDataNormal", 0), c.normalTurn);
    EXPECT_EQ(PlayerPrefs::GetInt("turnShowDataVip", 0), c.vipTurn);
  }
}

TEST_F(WheelsFixture, ASkinSlotWithNoSkinLeftShowsAndPaysItsReplacementAndGivesNoNewSkin) {
  // Every skin the normal wheel could offer is owned already.
  for (int id : {1, 2, 3, 4, 7, 16}) PlayerPrefs::SetInt(fmt::format("skinState_{}", id), 2);
  // The normal wheel is made to stop on slot 2, a skin slot that has to turn into gold here.
  Boot(Tables(Only(2), Only(7)));
  Present(*normal);
  const ItemSpinWheel& slot = *normal->itemSpinWheels[2];
  EXPECT_EQ(slot.itemSpin.rewardType, RewardType::Gold);
  EXPECT_EQ(slot.itemSpin.id, 2) << "the replacement keeps the slot's id";
  EXPECT_EQ(slot.itemSpin.value, 402);
  EXPECT_EQ(slot.valueText->text, "402");
  EXPECT_EQ(slot.iconImage->picture, "ui/spin/gold_402.svg");
  Tap(normal->buttonSpin);
  RunFor(6.2);
  EXPECT_FALSE(SpinWheelUI::isUnlockedNewSkin) << "gold was won, not a skin";
  EXPECT_EQ(Count("analytics", "SKIN_SPIN_NORMAL"), 0);
  Tap(normal->buttonClaim);
  EXPECT_EQ(gm->GoldOwned(), 402);
  EXPECT_EQ(PlayerPrefs::GetInt("idSkinCurrent", -1), 0) << "the first skin is still worn";
}

TEST_F(WheelsFixture, TheScreenRunsTheNormalThenTheVipWheelAndCallsBackOnce) {
  PlayerPrefs::SetInt("goldTotal", 40);
  Boot(Tables(Only(0), Even()));
  // Starts as true so that the check below can see the showing clear it.
  SpinWheelUI::isUnlockedNewSkin = true;
  int called = 0;
  screen->ShowWithCallback([&] { ++called; });
  // Adding 100 instead of 1 makes the final count of 1 prove which callback ran, as well as how
  // often.
  screen->ShowWithCallback([&] { called += 100; });  // ignored while open
  EXPECT_FALSE(SpinWheelUI::isUnlockedNewSkin) << "cleared for this showing";
  EXPECT_EQ(screen->goldItem->goldText->text, "40");
  RunFor(0.3 + 0.8);  // the screen fades in, the normal wheel slides up
  const auto y = [](const SpinWheel& wheel) {
    return wheel.GetObject().Get<eng::RectTransform>()->anchoredPosition.y;
  };
  EXPECT_FLOAT_EQ(y(*normal), 0);
  EXPECT_FLOAT_EQ(y(*vip), -3000) << "the VIP wheel waits below";
  RunFor(0.5);
  Tap(normal->buttonSpin);
  RunFor(6.2);
  Tap(normal->buttonClaim);
  RunFor(0.3);
  EXPECT_GT(y(*normal), 0) << "the normal wheel leaves upward";
  RunFor(3);
  // 40 stored plus the 100 won on slot 0.
  EXPECT_EQ(screen->goldItem->goldText->text, "140") << "the counter counted the coins as they landed";
  EXPECT_FLOAT_EQ(y(*vip), 0);
  EXPECT_FALSE(normal->GetObject().Get<StateCanvasGroup>()->isState);
  EXPECT_EQ(called, 0);
  RunFor(0.5);  // the lose-it button comes two seconds after the VIP wheel
  Tap(vip->buttonLoseIt);
  RunFor(1.5);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(screen->isOpenning);
  // The whole list is compared, so declining the VIP spin must also leave no ad event behind.
  EXPECT_EQ(Names("analytics"),
            (std::vector<std::string>{"SHOW_SPIN", "START_SPIN", "SHOW_SPIN_VIP", "END_SPIN"}));
}

}  // namespace
}  // namespace meta_test
