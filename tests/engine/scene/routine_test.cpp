/*
 * Checks coroutines and named delayed calls that belong to a component and advance with
 * World::Step. A test starts a routine on a bare Host, steps a known number of 60ths of a second
 * and reads from a log or counter how far the routine came. Much of it concerns endings: by Stop,
 * by deactivating or destroying the object, or by an exception, and what may still be held
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

namespace eng {
namespace {

struct Host : Component {};

struct RoutineFixture : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  Object& obj = world.CreateObject("host");
  Host& host = obj.Add<Host>();
  std::vector<std::string> log;
  // Rounds to whole frames, 0.45 s giving 27; without the 0.5 a product just under a whole number
  // would lose a frame.
  void StepSeconds(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
};

TEST_F(RoutineFixture, RunsAtOnceToItsFirstWaitThenResumesOnTime) {
  // The closure is a named local because a coroutine reaches its captures through the closure
  // object, which must outlive the routine.
  auto r = [&]() -> Routine {
    log.push_back("begin");
    co_await Wait(0.5);
    log.push_back("half");
    co_await NextFrame();
    log.push_back("frame");
  };
  host.StartRoutine(r());
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  StepSeconds(0.45);
  EXPECT_EQ(log.size(), 1u);
  // Three more frames after the first 27 make 30, the 0.5 s waited for.
  StepSeconds(0.05);
  EXPECT_EQ(log.back(), "half");
  StepSeconds(1.0 / 60);
  EXPECT_EQ(log.back(), "frame");
}

TEST_F(RoutineFixture, NestedRoutinesAndFlags) {
  Flag done;
  auto child = [&]() -> Routine {
    co_await Wait(0.1);
    log.push_back("child");
  };
  auto parent = [&]() -> Routine {
    co_await child();
    log.push_back("after child");
    // Cleared first, so the wait below cannot pass on a value set earlier.
    done.Clear();
    co_await done;
    log.push_back("flagged");
  };
  host.StartRoutine(parent());
  StepSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "after child"}));
  auto setter = done.Setter();
  setter();
  StepSeconds(1.0 / 60);
  EXPECT_EQ(log.back(), "flagged");
}

TEST_F(RoutineFixture, ARoutineMayStopAndRestartItself) {
  RoutineHandle handle;
  int runs = 0;
  // Runs 1 and 2 each replace themselves after 0.1 s; run 3 finds runs at 3, skips the branch and
  // logs. The handle must name the newest run, since Stop acts on whatever it holds.
  std::function<Routine()> make = [&]() -> Routine {
    ++runs;
    co_await Wait(0.1);
    if (runs < 3) {
      handle.Stop();                          // stop myself...
      handle = host.StartRoutine(make());     // ...and start afresh
      co_await Wait(0.1);                     // never resumes: this frame is stopped
      ADD_FAILURE() << "a stopped routine resumed";
    }
    log.push_back("third run ended");
  };
  handle = host.StartRoutine(make());
  StepSeconds(1);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(log, std::vector<std::string>{"third run ended"});
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, EndsWithItsOwnersDeactivationAndDestruction) {
  auto forever = [&]() -> Routine {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  };
  auto h = host.StartRoutine(forever());
  StepSeconds(2.0 / 60);
  obj.SetActive(false);
  EXPECT_FALSE(h.Running());
  const size_t ticks = log.size();
  obj.SetActive(true);
  StepSeconds(0.1);
  EXPECT_EQ(log.size(), ticks) << "deactivation ends a routine for good";

  auto h2 = host.StartRoutine(forever());
  world.Destroy(obj);
  EXPECT_FALSE(h2.Running());
  StepSeconds(0.1);
  EXPECT_EQ(log.size(), ticks);
}

TEST_F(RoutineFixture, AFlagSetterOutlivesTheRoutineThatWaited) {
  std::function<void()> setter;
  auto waiter = [&]() -> Routine {
    Flag f;
    // The Flag lives in the coroutine's frame, while its setter is copied out to a variable that
    // survives that frame.
    setter = f.Setter();
    co_await f;
  };
  host.StartRoutine(waiter());
  world.Destroy(obj);
  StepSeconds(0.1);
  setter();  // the routine and its frame are gone; the shared value is not
  SUCCEED();
}

TEST_F(RoutineFixture, ErrorsInsideRoutinesAreNotSwallowed) {
  auto bad = [&]() -> Routine {
    co_await Wait(0.1);
    throw std::runtime_error("missing animation 'Rnu'");
  };
  // The throw comes after a resume, so it has to travel out of World::Step and not out of
  // StartRoutine.
  host.StartRoutine(bad());
  EXPECT_THROW(StepSeconds(0.2), std::runtime_error);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Counts the owners of one token, so a capture destroyed twice shows as a negative count.
struct Owner {
  int* live;
  bool owns = true;
  explicit Owner(int* l) : live(l) { ++*live; }
  Owner(const Owner& o) : live(o.live) { ++*live; }
  // A move hands ownership over, so the count stays as it was; a copy adds an owner.
  Owner(Owner&& o) noexcept : live(o.live) { o.owns = false; }
  ~Owner() {
    if (owns) --*live;
  }
};

TEST(RoutineFrames, ARoutineDestroyedWhileWaitingReleasesEachCaptureOnce) {
  int live = 0;
  {
    World world;
    world.CreateScene("Test");
    Object& obj = world.CreateObject("host");
    auto& host = obj.Add<Host>();
    auto waiter = [&live]() -> Routine {
      Owner mine(&live);
      co_await WaitUntil([mine] { return false; });  // a capturing closure in the awaiting expression
    };
    host.StartRoutine(waiter());
    // One owner is the local in the frame, the other the copy captured by the condition.
    EXPECT_EQ(live, 2);
    world.Destroy(obj);  // the routine ends while it waits
    EXPECT_EQ(live, 1) << "only the waiting condition still holds a copy";
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(RepeatingCalls, RunOnTimeStopByNameAndEndWithTheirObject) {
  World world;
  world.CreateScene("Test");
  Object& obj = world.CreateObject("host");
  auto& host = obj.Add<Host>();
  int butterflies = 0, once = 0;
  host.InvokeRepeating("PlaySoundChoiDua", [&] { ++butterflies; }, 0.5f, 3);
  host.Invoke("Once", [&] { ++once; }, 0.2f);
  auto run = [&](double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  };
  // Calls fall due at 0.5, 3.5 and 6.5 s: one by 0.55, two by 3.55, and the cancel comes before
  // the third.
  run(0.55);
  EXPECT_EQ(butterflies, 1);
  EXPECT_EQ(once, 1);
  run(3);
  EXPECT_EQ(butterflies, 2);
  EXPECT_TRUE(host.IsInvoking("PlaySoundChoiDua"));
  EXPECT_FALSE(host.IsInvoking("Once"));
  host.CancelInvoke("PlaySoundChoiDua");
  run(6);
  EXPECT_EQ(butterflies, 2);

  host.InvokeRepeating("Tick", [&] { ++butterflies; }, 0, 1);
  run(0.1);
  obj.SetActive(false);  // a level that is left stops its repeating sounds
  run(5);
  EXPECT_EQ(butterflies, 3);
  EXPECT_FALSE(host.IsInvoking("Tick"));
}

}  // namespace
}  // namespace eng
