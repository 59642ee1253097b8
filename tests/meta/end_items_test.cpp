// The end items' flight and bob, the icon row's lighting, and the screens' monster figure.
#include "meta/item_collect_end_level.hpp"
#include "meta/monster_ui.hpp"

#include "engine/draw/particle_system.hpp"

#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// Drives the end items, the monster's icon row and the screens' figure through simulated time, and
// checks them at chosen moments. RunFor advances the world, so the order of calls and waits is
// part of what is tested: an item is shown, bobs, is sent to the mouth and may be shown again. The
// row is set to a count and then handed an index, and scales read shortly afterwards tell which
// icons popped. FigureFixture builds its figure under a holder that starts switched off, and the
// tests turn that holder on when idling should begin.
TEST_F(MetaFixture, AnItemFliesToItsSpotBobsAboveItAndAShowAgainStartsOver) {
  ItemCollectEndLevel& item = *items[1];
  eng::Object& o = item.GetObject();
  const float spotY = item.pointItemCollectEndLevelMoveTo->Position().y;
  int arrived = 0;
  item.Show(3, -4, [&] { ++arrived; });
  EXPECT_EQ(o.Position(), (eng::Vec3{3, -4, 0}));
  EXPECT_EQ(o.LocalScale().x, 0.f);
  RunFor(0.15);
  // The second show comes 0.15 s into the first flight. The two callbacks add different amounts,
  // so 10 means only the second ran, while 11 would mean the abandoned flight had reported too.
  item.Show(-3, -2, [&] { arrived += 10; });
  EXPECT_EQ(o.Position(), (eng::Vec3{-3, -2, 0})) << "the second show starts from its own point";
  RunFor(0.35);
  EXPECT_EQ(arrived, 10) << "only the second flight arrives";
  EXPECT_EQ(o.LocalScale().x, 1.f);
  float low = 1e9f, high = -1e9f;
  // Three seconds are sampled frame by frame to catch both ends of the bob. It must swing from the
  // spot itself up to offsetIdle above it, and never settle around the spot.
  for (int i = 0; i < 180; ++i) {
    RunFor(1.0 / 60);
    low = std::min(low, o.Position().y);
    high = std::max(high, o.Position().y);
  }
  EXPECT_NEAR(low, spotY, 0.02f);
  EXPECT_NEAR(high, spotY + item.offsetIdle, 0.02f);
  item.MoveToMouth({0, -3});
  RunFor(0.35);
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_NEAR(o.Position().y, -3, 1e-3f) << "the bob no longer pulls it";
}

TEST_F(MetaFixture, IntoTheMouthThePictureBowsAndSwellsAndATrailOutlivesTheItem) {
  ItemCollectEndLevel& item = *items[0];  // 0.3 s flights
  eng::Object& picture = world->CreateObject("Picture", &item.GetObject());
  picture.SetLocalScale({1.5f, 1.5f, 1});
  eng::Object& trailObject = world->CreateObject("Trail");
  // The object is off while the particle system is added, so playOnAwake is already false when it
  // becomes active. Otherwise the later check for a silent trail could fail for the wrong reason.
  trailObject.SetActive(false);
  auto& trail = trailObject.Add<eng::ParticleSystem>();
  trail.playOnAwake = false;
  trailObject.SetActive(true);
  trail.rate = 100;
  trail.startLifetime = {1, 1};
  item.picture = picture;
  item.arc = {0, 2};
  item.swell = 3;
  item.trail = trail;
  item.Show(0, 0, {});
  RunFor(0.5);
  EXPECT_FALSE(trail.IsPlaying()) << "no trail on the way up";

  item.MoveToMouth({0, -3});
  // This is half of the 0.3 s flight, where the arc peaks at its full 2. The swell from 1 to 3 has
  // reached 2, and it multiplies the picture's own 1.5, giving a local scale of about 3.
  RunFor(0.15);
  EXPECT_NEAR(picture.LocalPosition().y, 2, 0.1f) << "bowed out furthest halfway";
  EXPECT_NEAR(picture.LocalScale().x, 1.5f * 2, 0.2f) << "grown half of its swell";
  EXPECT_LT(item.GetObject().LocalScale().x, 0.5f) << "while the item itself shrinks as before";
  EXPECT_TRUE(trail.IsEmitting());
  RunFor(0.2);
  EXPECT_FALSE(item.GetObject().ActiveSelf());
  EXPECT_NEAR(item.GetObject().Position().y, -3, 1e-4f) << "in the mouth, on time";
  EXPECT_FALSE(trail.IsEmitting());
  // At 100 particles a second, a 0.3 s flight leaves roughly 30. They live for 1 s, so well over
  // 10 remain just after emission stops.
  EXPECT_GT(trail.ParticleCount(), 10u) << "the sparkles linger where it went";

  item.Show(1, 1, {});
  EXPECT_EQ(picture.LocalPosition(), (eng::Vec3{0, 0, 0})) << "the next show draws it as placed";
  EXPECT_EQ(picture.LocalScale(), (eng::Vec3{1.5f, 1.5f, 1}));
}

TEST_F(MetaFixture, TheRowPopsOnlyIconsNotYetLitAndFadesWithoutForgettingThem) {
  // The count afterwards is the index plus one, even when that is lower than before: two lit icons
  // and index 0 leave a count of 1 and pop nothing.
  struct Case {
    int count, index;
    std::vector<int> popped;
    int countAfter;
  } cases[] = {{0, 2, {0, 1, 2}, 3}, {1, 1, {1}, 2}, {2, 0, {}, 1}};
  ItemCollectControllOnMonster& row = *monster->itemCollectControllOnMonster;
  const auto lit = [&](int i) -> eng::Object& {
    return row.itemCollectOnMonsters[size_t(i)]->activeSR->GetObject();
  };
  for (const Case& c : cases) {
    row.SetCountItemCurrent(c.count);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lit(i).ActiveSelf(), i < c.count) << c.count;
      // A common scale of 2 makes a pop measurable: an icon that reads below 2 after 0.05 s is in
      // the middle of one, and an untouched icon still reads exactly 2.
      lit(i).SetLocalScale({2, 2, 1});
    }
    row.GetItemNew(c.index);
    RunFor(0.05);
    for (int i = 0; i < 3; ++i) {
      const bool pops = std::find(c.popped.begin(), c.popped.end(), i) != c.popped.end();
      EXPECT_EQ(lit(i).LocalScale().x < 2.f, pops) << c.count << " -> " << c.index << ", icon " << i;
    }
    EXPECT_EQ(row.countItemCurrent, c.countAfter);
    RunFor(0.3);
    for (int i : c.popped) EXPECT_EQ(lit(i).LocalScale().x, 2.f) << "the pop settles at 2";
  }
  // Opacity changes only the colours' alpha. The active flags hold which icons are lit, so they
  // must survive a fade to zero; the last case left icon 0 lit.
  row.SetOpacity(0);
  for (auto& icon : row.itemCollectOnMonsters) {
    EXPECT_EQ(icon->inActiveSR->color.a, 0.f);
    EXPECT_EQ(icon->activeSR->color.a, 0.f);
  }
  EXPECT_TRUE(lit(0).ActiveSelf()) << "faded, still lit";
}

// The screens' figure, its idle picks watched frame by frame.
struct FigureFixture : MetaFixture {
  eng::Object& holder = world->CreateObject("MonsterUI");
  MonsterUI* ui = nullptr;
  // The skins share one rig and differ in id, so a difference in how the idles play can come only
  // from the id.
  SkinDataInfor Skin(int id) {
    return {.name = "skin", .id = id, .skeletonDataAsset = rigs.Load("screen.rig.yaml")};
  }
  FigureFixture() {
    holder.SetActive(false);
    world->CreateObject("Figure", &holder).Add<eng::SkeletonGraphic>(rigs.Load("screen.rig.yaml"), "Idle1");
    ui = &holder.Add<MonsterUI>();
    ui->timeNextAnim = 0.5f;
  }
};

TEST_F(FigureFixture, OnlyTheFirstSkinPlaysItsIdlesSevenAndNineToTheirEnd) {
  for (int id : {1, 2}) {
    ui->ChangeSkin(Skin(id), UpdateMonsterCharacter::No);
    holder.SetActive(true);
    int playedOnce = 0;
    // One minute is watched in 3600 frames, long enough for many picks at a timeNextAnim of 0.5.
    // Frames with no entry or with the resting Idle1 say nothing about the rule and are passed
    // over.
    for (int i = 0; i < 60 * 60; ++i) {
      RunFor(1.0 / 60);
      auto entry = ui->skeletonGraphic->State().Current(0);
      if (!entry || entry->AnimationName() == "Idle1") continue;
      const bool special = entry->AnimationName() == "Idle7" || entry->AnimationName() == "Idle9";
      // For skin 1, Idle7 and Idle9 must not loop; for skin 2 the same two must loop, as the other
      // picks do for both.
      ASSERT_EQ(entry->Loops(), !(special && id == 1)) << id << " " << entry->AnimationName();
      if (!entry->Loops()) ++playedOnce;
    }
    // This guards against an empty pass: had skin 1 never picked Idle7 or Idle9, the assertion in
    // the loop would have held without testing them. The counter counts frames, not plays.
    EXPECT_EQ(playedOnce > 0, id == 1) << id;
    holder.SetActive(false);
  }
}

TEST_F(FigureFixture, ASkinChangeWhileHiddenWaitsForTheFigureToShow) {
  ui->ChangeSkin(Skin(3), UpdateMonsterCharacter::No);
  EXPECT_FALSE(ui->IdleRunning());
  holder.SetActive(true);
  EXPECT_TRUE(ui->IdleRunning());
  // Show and Hide run with no time between them, so an alpha of 1 proves that Hide finished the
  // running fade before starting its own.
  ui->Show();
  ui->Hide();
  EXPECT_EQ(ui->skeletonGraphic->color.a, 1.f) << "the first fade completes at once";
  RunFor(0.2);
  EXPECT_EQ(ui->skeletonGraphic->color.a, 0.f);
}

}  // namespace
}  // namespace meta_test
