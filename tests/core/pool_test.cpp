/*
 * Tests a pool of toasts in which element 0 is the template and the later elements are copies made
 * on demand. Taking a toast activates it, returning it frees it for the next caller, and one shown
 * with text also comes back by a timer.
 */
#include <gtest/gtest.h>

#include "core/game_context.hpp"
#include "core/text_notification_pooling.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"

namespace {

struct PoolFixture : ::testing::Test {
  eng::World world;
  TextNotificationPooling* pool = nullptr;
  PoolFixture() {
    world.CreateScene("Test");
    world.Install<eng::TweenSystem>();
    GameContext::Set(&world);
    auto tmpl = std::make_shared<eng::ObjectTemplate>(eng::ReadYamlText(R"(
name: Toasts
components:
  - TextNotificationPooling: {pooling: [Toast]}
children:
  - name: Toast
    components:
      - TextNotification: {}
)", "toasts.yaml"), "toasts.yaml");
    pool = eng::BuildFromTemplate(world, tmpl, {}).Get<TextNotificationPooling>();
  }
  ~PoolFixture() override { GameContext::Set(nullptr); }
  void Run(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
};

TEST_F(PoolFixture, TheTemplateIsNeverHandedOutAndCopiesAreReused) {
  ASSERT_NE(pool, nullptr);
  EXPECT_FALSE(pool->GetPrefabInfor()->GetObject().ActiveSelf()) << "creation returns every element, the template too";
  TextNotification* a = pool->GetObjectInPooling();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, pool->GetPrefabInfor());
  EXPECT_TRUE(a->GetObject().ActiveSelf());
  TextNotification* b = pool->GetObjectInPooling();
  EXPECT_NE(a, b);
  // Now a is free while b is still out, so the next request must give a and leave the size at 3:
  // the template, a and b.
  pool->ReturnObjectToPooling(*a);
  EXPECT_EQ(pool->GetObjectInPooling(), a);
  EXPECT_EQ(pool->pooling.size(), 3u);
}

TEST_F(PoolFixture, TimedReturnsRunInRealTimeAndAnEarlyReturnCancelsThem) {
  pool->ShowText("Coming Soon!", 1);
  // Index 0 holds the template, so the first copy is at 1.
  TextNotification* first = pool->pooling[1].get();
  Run(1);
  pool->ReturnObjectToPooling(*first);  // by hand after 1 s
  Run(0.1);
  TextNotification* again = pool->GetObjectInPooling();
  EXPECT_EQ(again, first);
  // 1 + 0.1 + 1.5 = 2.6 s since the first show, so a timer left running would have fired by now.
  Run(1.5);  // past the first use's 2 s
  EXPECT_TRUE(again->GetObject().ActiveSelf()) << "the first use's timer must not take it back";

  world.GetClock().SetTimeScale(0);  // real time runs on while the game is paused
  pool->ShowText("No Ads", 1);
  // The first copy is still in use, so this show has to append a new one at the end.
  TextNotification* toast = pool->pooling.back().get();
  Run(2.05);
  EXPECT_FALSE(toast->GetObject().ActiveSelf());
}

}  // namespace
