// The monster's end-of-level sequence and skip on a small gameplay scene: what it counts, when it opens the
// level-complete screen, that the level advances exactly once, and how play is handed back, on to the next
// level or home.
#include "meta/monster_character.hpp"

#include "engine/skeleton/animation_state.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// The end of a won level as the level contract runs it: the treats that came out, then the monster.
void ShowItemsAndFeed(MetaWorld& m, const std::array<bool, 3>& shown) {
  // A treat left out is never shown, so it keeps the inactive state Boot gave it.
  for (int i = 0; i < 3; ++i)
    if (shown[size_t(i)]) m.items[i]->Show(0, -2, {});
  // Longer than the 0.3 s a treat takes to reach its spot, so the treats are at rest before the
  // monster appears.
  m.RunFor(0.4);
  // The callback runs in a later step, so it holds a handle and feeds only if the monster still
  // exists then.
  const eng::Handle<MonsterCharacter> monster(*m.monster);
  m.monster->Show([monster] {
    if (monster) monster->SetAnimEat();
  });
}

// Reads the first opening of the level-complete screen. With none traced it gives 0, which is what
// the table's cases without a screen expect.
int SkullsShown(const MetaWorld& m) {
  for (const Trace& t : m.trace)
    if (t.kind == "screen" && t.name == "CompleteUI") return t.fields.at("skulls").get<int>();
  return 0;
}

// What was carried and the highest treat shown add up, and the row lights at most three: carrying
// 2 and eating treat 1 gives 3, so the screen opens and 0 is stored. Carrying 1 gives 2, which is
// stored for the next level. Before the first skin the missing dots set the goal instead: with 2
// missing, 1 carried and 1 eaten are enough.
TEST(MonsterCount, TheTreatsCountTowardsTheScreenAndItsSkulls) {
  struct Case {
    const char* name;
    int carried;
    std::array<bool, 3> shown;
    bool firstSkinCollected;
    int dotsMissing;
    bool editLevel;
    int skulls, stored, lit;
  } cases[] = {
      {"carrying 2, eating 1", 2, {true, false, false}, true, 3, false, 3, 0, 3},
      {"carrying 2, eating 3: the surplus is lost", 2, {true, true, true}, true, 3, false, 3, 0, 3},
      {"items 1 and 3: the highest counts", 0, {true, false, true}, true, 3, false, 3, 0, 3},
      {"no item on show still counts one", 0, {false, false, false}, true, 3, false, 0, 1, 1},
      {"carrying 1, eating 1", 1, {true, false, false}, true, 3, false, 0, 2, 2},
      {"before the first skin, the dots covered", 1, {true, false, false}, false, 2, false, 1, 0, 2},
      {"before the first skin, short of the dots", 0, {true, false, false}, false, 2, false, 0, 1, 1},
      {"level-test mode opens no screen", 2, {true, false, false}, true, 3, true, 0, 0, 3},
  };
  // Each case gets its own world, gone before the next is built: worlds share the process-wide
  // trace sink, the game context and one scratch folder name.
  for (const Case& c : cases) {
    MetaWorld m;
    if (c.firstSkinCollected) PlayerPrefs::SetInt("collectedSkinFirst", 1);
    // Counted back from the screen's own dots, so the case holds however many the scene file has.
    PlayerPrefs::SetInt("countDotCollected", m.complete->dotCurrent->GetCountDot() - c.dotsMissing);
    m.gm->countCollectItemMonster = c.carried;
    m.Play();
    // Set after Play, so the level and the HUD start as in normal play and only the feast runs in
    // this mode.
    m.gm->isEditLevel = c.editLevel;
    ShowItemsAndFeed(m, c.shown);
    // Covers the fade-in (0.2 s), the feast (1 s) and the burp (0.5 s).
    m.RunFor(2);
    EXPECT_EQ(m.Count("analytics", "WIN_LEVEL_001"), 1) << c.name;
    EXPECT_EQ(SkullsShown(m), c.skulls) << c.name;
    // The default of -1 tells a count that was never stored from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("countItemGettedCurrentMonster", -1), c.stored) << c.name;
    EXPECT_EQ(m.gm->countCollectItemMonster, c.stored) << c.name;
    // The row stays lit when the stored count goes back to 0, so the two are expected separately.
    EXPECT_EQ(m.monster->itemCollectControllOnMonster->countItemCurrent, c.lit) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2)
        << c.name << ": advanced once, by the screen or the monster";
    for (auto* item : m.items)
      EXPECT_FALSE(item->GetObject().ActiveSelf()) << c.name << ": every treat eaten";
  }
}

TEST(MonsterCount, TheClapSendsTheTreatsIntoTheMouth) {
  MetaWorld m;
  m.Play();
  ShowItemsAndFeed(m, {true, false, true});
  m.RunFor(0.2 + 0.3 + 0.15);  // the fade-in, the clap, half the flight
  const eng::Vec3 mouth = m.mouth->Position();
  // Only treats 1 and 3 were shown.
  for (int i : {0, 2}) {
    const eng::Vec3 at = m.items[i]->GetObject().Position();
    EXPECT_LT(at.y, 5.5f) << i << ": on its way down from its spot";
    EXPECT_GT(at.y, mouth.y) << i;
    EXPECT_LT(m.items[i]->GetObject().LocalScale().x, 1.f) << i << ": shrinking";
  }
  // Now 0.85 s after the monster was shown, past the chomp at 0.2 + 0.6 s.
  m.RunFor(0.2);
  for (int i : {0, 2}) EXPECT_FALSE(m.items[i]->GetObject().ActiveSelf()) << i;
}

TEST_F(MetaFixture, AWonLevelFliesOnToTheNextLevelAndHandsPlayBack) {
  // With the first skin collected, one treat falls short of three, so no screen opens and the
  // monster itself flies on.
  PlayerPrefs::SetInt("collectedSkinFirst", 1);
  Play();
  ShowItemsAndFeed(*this, {true, false, false});
  // The fade-in is over and the feast has begun, but the clap is still to come.
  RunFor(0.3);
  EXPECT_TRUE(monster->isNextingLevel);
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_FALSE(hud->homeStateCG->isState) << "the HUD buttons are off for the whole sequence";
  // The feast (1 s) and the burp (0.5 s) after the fade-in and a step: the flight has just begun.
  RunFor(1.5);
  EXPECT_FALSE(touchRoot->ActiveSelf()) << "no finger reaches the levels during the flight";
  const auto animations = Names("animation");
  // Any of the three flights will do, so only the start of the name is compared.
  EXPECT_TRUE(std::find_if(animations.begin(), animations.end(),
                           [](const std::string& n) { return n.starts_with("Fly"); }) != animations.end());
  eng::AnimationState& state = monster->Skeleton().State();
  // Track 0 carries the flight and track 1 the wings over it, so each is checked by itself.
  EXPECT_TRUE(state.CurrentName(0).starts_with("Fly"));
  EXPECT_EQ(state.CurrentName(1), "WingsOpen") << "the wings open over the start of the flight";
  RunFor(0.35);  // the opening (0.4 s) is over, the slide (0.5 s) not yet
  EXPECT_TRUE(state.CurrentName(0).starts_with("Fly")) << "the flight goes on";
  EXPECT_EQ(state.CurrentName(1), "") << "and has the wings back once they are open";
  // About 3.3 s since the monster was shown, long enough for the slide and the hand-back to
  // finish.
  RunFor(1.15);
  EXPECT_EQ(CurrentLevelName(), "Level2");
  EXPECT_FALSE(monster->GetObject().ActiveSelf());
  EXPECT_FALSE(monster->isNextingLevel);
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_TRUE(touchRoot->ActiveSelf());
  EXPECT_TRUE(hud->homeStateCG->isState);
  EXPECT_TRUE(hud->hintStateCG->isState);
  EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2);
}

TEST(MonsterWayHome, PastTheLastLevelTheMonsterTakesThePlayerHome) {
  struct Case {
    const char* name;
    bool skip;
  } cases[] = {{"won", false}, {"skipped", true}};
  for (const Case& c : cases) {
    // Only level 1 is open, so level 2 counts as past the last although its file exists.
    MetaWorld m(1);
    // One carried treat keeps the win at 2, below the three that would open the screen, and tells
    // a win from a skip.
    m.gm->countCollectItemMonster = 1;
    PlayerPrefs::SetInt("collectedSkinFirst", 1);
    m.Play();
    if (c.skip)
      Click(m.hud->buttonSkip);
    else
      ShowItemsAndFeed(m, {true, false, false});
    m.RunFor(3.5);
    // The saved level still moves on, even with no level to load for it.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2) << c.name;
    EXPECT_TRUE(m.home->isOpenning) << c.name;
    EXPECT_FALSE(m.hud->isOpenning) << c.name;
    EXPECT_FALSE(m.controller->levelCurrent) << c.name << ": no level past the last one";
    EXPECT_FALSE(m.monster->GetObject().ActiveSelf()) << c.name;
    EXPECT_FALSE(m.monster->isNextingLevel) << c.name;
    EXPECT_FALSE(m.blocker->ActiveSelf()) << c.name;
    EXPECT_TRUE(m.touchRoot->ActiveSelf()) << c.name;
    EXPECT_TRUE(m.hud->homeStateCG->isState) << c.name;
    EXPECT_EQ(m.Count("analytics", "WIN_LEVEL_001"), c.skip ? 0 : 1) << c.name;
    EXPECT_EQ(m.gm->countCollectItemMonster, c.skip ? 1 : 2) << c.name << ": a skip eats nothing";
  }
}

TEST_F(MetaFixture, APaidSkipFliesOnWithoutEating) {
  gm->countCollectItemMonster = 2;
  Play();
  Click(hud->buttonSkip);
  // Three steps are enough: with no feast to wait for, the flight takes the touch away almost at
  // once.
  RunFor(0.05);
  EXPECT_TRUE(monster->isNextingLevel);
  EXPECT_FALSE(touchRoot->ActiveSelf());
  EXPECT_EQ(monster->itemCollectControllOnMonster->countItemCurrent, 2) << "the row shows what it carries";
  RunFor(2);
  EXPECT_EQ(CurrentLevelName(), "Level2");
  EXPECT_FALSE(monster->isNextingLevel);
  EXPECT_TRUE(touchRoot->ActiveSelf());
  EXPECT_EQ(Count("animation", "Eat"), 0);
  // What was carried survives the skip and still counts on the next level.
  EXPECT_EQ(gm->countCollectItemMonster, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2);
}

}  // namespace
}  // namespace meta_test
