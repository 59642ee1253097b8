// The gameplay HUD, built from its scene file: the button groups and the sliding panel, the banner, the
// label, the paid skip and hint, the developer's level jump and the marketing switch.
#include "meta/gameplay_ui.hpp"

#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// Presses the HUD's buttons and calls its methods in a simulated world, then reads the results
// from animator states, scales, saved values and recorded analytics events. Much of it concerns
// timing: switching the groups on starts a delay of about four seconds before the panel slides in,
// and a later switch-off or Hide has to cancel that slide. The rewarded and level-jump tests start
// play first, click, let time pass and then compare the level reached with the events sent. The
// table-driven tests that start play build a fresh MetaWorld for each case, so no HUD state
// carries over.
bool PanelIn(const GameplayUI& hud) {
  const std::string& s = hud.hintSkipAC->CurrentStateName();
  return s == "Show" || s == "IdleShow";
}

TEST(HudButtons, TheGroupsSwitchTogetherAndThePanelSlidesInAfterItsDelay) {
  struct Step {
    bool on;
    double waitAfter;
  };
  // The waits bracket the delay: the panel is still out at 3.8 s and in by 4.1 s. In the third
  // case five seconds pass in total, so a slide that survived the switch-off would have shown.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool panelIn;
  } cases[] = {
      {"on, then the delay", {{true, 4.1}}, true},
      {"on, but not yet", {{true, 3.8}}, false},
      {"off within the delay", {{true, 2}, {false, 3}}, false},
      {"off after it", {{true, 4.6}, {false, 0.5}}, false},
  };
  for (const Case& c : cases) {
    MetaWorld m;
    // The groups are first switched off and given time to settle, so the steps start from a known
    // state with the panel away.
    m.hud->SetStateAllButton(false);
    m.RunFor(0.5);
    for (const Step& s : c.steps) {
      m.hud->SetStateAllButton(s.on);
      // The four groups must flip in the same call, before any time runs; only the panel is
      // delayed.
      for (auto* g : {&m.hud->homeStateCG, &m.hud->skipStateCG, &m.hud->hintStateCG, &m.hud->debugStateCG})
        EXPECT_EQ((*g)->isState, s.on) << c.name;
      m.RunFor(s.waitAfter);
    }
    EXPECT_EQ(PanelIn(*m.hud), c.panelIn) << c.name << ": " << m.hud->hintSkipAC->CurrentStateName();
  }
}

TEST_F(MetaFixture, TwoOnsWithinTheDelaySlideThePanelInOnce) {
  hud->SetStateAllButton(false);
  RunFor(0.5);
  hud->SetStateAllButton(true);
  RunFor(1);
  hud->SetStateAllButton(true);
  // This is 4.6 s after the first switch-on and 3.6 s after the second. The first slide has come
  // and settled into IdleShow, while the second is due about 0.4 s from now.
  RunFor(3.6);
  EXPECT_EQ(hud->hintSkipAC->CurrentStateName(), "IdleShow");
  RunFor(0.5);  // the second slide's moment
  EXPECT_EQ(hud->hintSkipAC->CurrentStateName(), "IdleShow") << "it found the panel in and left it";
}

TEST_F(MetaFixture, HidingTheHudPutsThePanelAwayAndEndsTheBanner) {
  Play();
  RunFor(4.5);
  // The panel must really be in at this point, or finding it away after Hide would prove nothing.
  ASSERT_TRUE(PanelIn(*hud));
  hud->ShowDetailLevel("Mind the gap", 0);
  RunFor(0.5);
  // Switching on again queues another slide just before Hide. The 5 s wait below outlasts the
  // delay, so a slide left pending would bring the panel back onto a hidden HUD.
  hud->SetStateAllButton(true);
  hud->Hide();
  // No time has run since Hide, so the panel and the banner must jump to their hidden states
  // rather than animate there.
  EXPECT_EQ(hud->hintSkipAC->CurrentStateName(), "IdleHide");
  EXPECT_EQ(hud->detailLevelObject->LocalScale().x, 0.f);
  RunFor(5);
  EXPECT_EQ(hud->hintSkipAC->CurrentStateName(), "IdleHide") << "the pending slide was killed";
}

TEST_F(MetaFixture, TheBannerGrowsHoldsAndShrinksAndANewOneCutsTheOldShort) {
  hud->durationShowDetailLevel = 0.4f;
  hud->durationHoldDetailLevel = 1;
  hud->durationHideDetailLevel = 0.4f;
  eng::Object& banner = *hud->detailLevelObject;
  hud->ShowDetailLevel("First", 1);
  RunFor(0.9);
  EXPECT_EQ(banner.LocalScale().x, 0.f) << "waiting for its delay";
  // At 1.2 s the banner is 0.2 s into its 0.4 s growth, since the delay took the first second. The
  // easing passes 1 on its way, hence the reading near 1.1.
  RunFor(0.3);
  EXPECT_NEAR(banner.LocalScale().x, 1.1f, 0.06f) << "overshooting";
  // At 1.7 s the growth, which ended at 1.4 s, is over and the hold runs until 2.4 s, so the
  // second banner interrupts a fully shown one.
  RunFor(0.5);
  EXPECT_NEAR(banner.LocalScale().x, 1.f, 1e-3f) << "held";
  hud->ShowDetailLevel("Second", 0.5);
  EXPECT_EQ(banner.LocalScale().x, 0.f) << "the first ends hidden at once";
  EXPECT_EQ(hud->textDetailLevel->text, "Second");
  RunFor(0.4);
  EXPECT_EQ(banner.LocalScale().x, 0.f);
  // With the 0.4 s already run this makes 2.35 s, just past the second banner's full course of 0.5
  // delay, 0.4 growth, 1 hold and 0.4 shrinking.
  RunFor(0.5 + 1 + 0.45);
  EXPECT_EQ(banner.LocalScale().x, 0.f) << "shrunk away after its hold";
}

TEST_F(MetaFixture, TheLabelWritesAtLeastTwoDigits) {
  // Padding sets a minimum width and not a fixed one: 7 gains a zero, while 100 keeps its three
  // digits.
  struct Case {
    int level;
    const char* text;
  } cases[] = {{7, "Level 07"}, {10, "Level 10"}, {100, "Level 100"}};
  for (const Case& c : cases) {
    hud->SetNumberLevel(c.level);
    EXPECT_EQ(hud->textNumberLevel->text, c.text);
  }
}

TEST(HudLevelJump, OnlyAWholeNumberOfAnAvailableLevelJumps) {
  // The world has three levels, so 4 is a valid number with no level behind it. Empty text and
  // zeros in either spelling must leave level 1 playing.
  struct Case {
    const char* typed;
    bool jumps;
  } cases[] = {{"", false}, {"0", false}, {"00", false}, {"4", false}, {"3", true}};
  for (const Case& c : cases) {
    MetaWorld m(3);
    m.Play();
    m.hud->inputFieldNumberLevel->SetText(c.typed);
    Click(m.hud->buttonNextLevelSet);
    m.RunFor(3);
    EXPECT_EQ(m.CurrentLevelName(), c.jumps ? "Level3" : "Level1") << c.typed;
    // The default of 1 covers a key that was never written, so a refused jump passes whether or
    // not the game saved the starting level.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", 1), c.jumps ? 3 : 1) << c.typed;
    EXPECT_FALSE(m.monster->isNextingLevel) << c.typed;
    EXPECT_EQ(m.Count("analytics", "SKIP_LEVEL_001"), 0) << c.typed << ": a jump is no paid skip";
  }
}

TEST(HudRewards, TheSkipAndTheHintPayOnlyForAWatchedAd) {
  struct Case {
    const char* name;
    bool skip;
    bool watched;
    std::vector<std::string> events;
  } cases[] = {
      {"skip watched", true, true, {"ADS_REWARD_CLICK_SKIP", "ADS_REWARD_COMPLETED_SKIP", "SKIP_LEVEL_001"}},
      {"skip closed early", true, false, {"ADS_REWARD_CLICK_SKIP"}},
      {"hint watched", false, true, {"ADS_REWARD_CLICK_HINT", "ADS_REWARD_COMPLETED_HINT", "HINT_LEVEL_001"}},
      {"hint closed early", false, false, {"ADS_REWARD_CLICK_HINT"}},
  };
  for (const Case& c : cases) {
    MetaWorld m;
    m.Play();
    AdsManager::intance().rewardWatched = c.watched;
    // Starting play may record events of its own. Clearing the trace lets the list below be
    // compared exactly, order included.
    m.trace.clear();
    Click(c.skip ? m.hud->buttonSkip : m.hud->buttonHint);
    // The ad is requested in all four cases; what differs is whether it was watched to the end,
    // which decides the completed event and the reward.
    EXPECT_EQ(m.Count("ad", "ShowRewardedAd"), 1) << c.name;
    m.RunFor(0.1);
    EXPECT_EQ(m.Names("analytics"), c.events) << c.name;
    const bool skipped = c.skip && c.watched;
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", 1), skipped ? 2 : 1) << c.name;
    EXPECT_EQ(m.monster->isNextingLevel, skipped) << c.name;
    EXPECT_EQ(m.hint->isShowingHint, !c.skip && c.watched) << c.name;
  }
}

// A level that is never won (its own cycle ends it) leaves the skip on to its last moment, and play goes on
// under a rewarded ad: a skip paid for once the level has handed out its end item is spent, and the level
// advances once, by the monster's meal, with its win.
TEST(HudRewards, ASkipPaidAfterTheLevelEndedIsSpent) {
  struct Case {
    const char* name;
    double paidAfter;  // seconds after the monster set off for the treats
  } cases[] = {{"as the monster comes", 0.1}, {"as it eats", 1.0}};
  for (const Case& c : cases) {
    MetaWorld m;
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    m.Play();
    m.hud->SetStateAllButton(false);  // the level's first end item switches the HUD off
    m.items[0]->Show(0, -2, {});
    m.RunFor(0.4);
    // The callback holds a handle and tests it before use, so it does nothing if the monster is
    // gone by the time it runs.
    const eng::Handle<MonsterCharacter> monster(*m.monster);
    m.monster->Show([monster] {
      if (monster) monster->SetAnimEat();
    });
    m.RunFor(c.paidAfter);
    Click(m.hud->buttonSkip);  // the skip tapped while the level still played, paid for only now
    m.RunFor(6);
    // The saved level tells one advance from two: had both the meal and the late skip moved it on,
    // it would read 3. The event counts then show that the win was the one that counted.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", 1), 2) << c.name << ": advanced once, by the monster's meal";
    EXPECT_EQ(m.Count("analytics", "SKIP_LEVEL_001"), 0) << c.name;
    EXPECT_EQ(m.Count("analytics", "WIN_LEVEL_001"), 1) << c.name;
  }
}

TEST_F(MetaFixture, HomeReloadsTheLevelHiddenAndShowsTheHomeScreen) {
  Play();
  // A handle turns false once its object is destroyed, so the old level can be tested after the
  // reload, where a plain pointer would dangle.
  const eng::Handle<LevelBase> played(controller->levelCurrent);
  Click(hud->buttonHome);
  RunFor(0.5);
  EXPECT_TRUE(home->isOpenning);
  EXPECT_FALSE(hud->isOpenning);
  EXPECT_FALSE(played) << "the level played is gone";
  ASSERT_TRUE(controller->levelCurrent);
  EXPECT_FALSE(controller->levelCurrent->GetObject().ActiveSelf()) << "and loaded again, hidden";
  EXPECT_TRUE(touchRoot->ActiveSelf());
}

TEST(HudMarketing, TheSwitchHidesThePanelOnlyInTheMarketingBuild) {
  struct Case {
    bool marketing;
    float alphaAfterOne, alphaAfterTwo;
  } cases[] = {{false, 1, 1}, {true, 0, 1}};
  for (const Case& c : cases) {
    MetaWorld m;
    // The flag is set on a copy that replaces the manager's information, leaving the original
    // object unchanged for anything else that holds it.
    auto info = std::make_shared<InformationProject>(*m.gm->informationProject);
    info->turnOnButtonHideOfMaketing = c.marketing;
    m.gm->informationProject = info;
    Click(m.hud->buttonStateHideUIGameplay);
    // In the marketing case the button toggles, taking alpha from 1 to 0 and back to 1. In the
    // other case neither press has an effect.
    EXPECT_EQ(m.hud->canvasGroupPopup->alpha, c.alphaAfterOne) << c.marketing;
    Click(m.hud->buttonStateHideUIGameplay);
    EXPECT_EQ(m.hud->canvasGroupPopup->alpha, c.alphaAfterTwo) << c.marketing;
  }
}

}  // namespace
}  // namespace meta_test
