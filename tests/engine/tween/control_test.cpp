/*
 * Checks how running tweens are steered from outside and from their own callbacks: killing,
 * completing, pausing, seeking, and awaiting them in routines. Tweens are reached by handle, by id
 * or by target object, and the calls by id or target return how many they affected. Most checks
 * advance the clock by a known time, compare the position of a linear move with the share of time
 * run, and read a shared log to see which callbacks fired and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

struct TweenControl : TweenFixture {
  std::vector<std::string> log;
  // The closure owns its copy of the text but writes to this fixture's log, so the order of
  // entries shows the order of callbacks across several tweens.
  std::function<void()> Note(std::string s) {
    return [this, s] { log.push_back(s); };
  }
  Tween Linear(Object& o, float x, float seconds) {
    return tween.MoveLocalX(o, x, seconds).Ease(Ease::Linear);
  }
};

TEST_F(TweenControl, KillAndCompleteById) {
  Object &a = world.CreateObject("a"), &b = world.CreateObject("b"), &c = world.CreateObject("c");
  Linear(a, 1, 1).Id("door").OnComplete(Note("a done")).OnKill(Note("a killed"));
  Linear(b, 1, 1).Id("door").OnKill(Note("b killed"));
  Linear(c, 1, 1).Id("lamp").OnComplete(Note("c done"));
  Seconds(0.5);
  // Both tweens named "door" end, in the order they were made. A plain kill runs OnKill but not
  // OnComplete, so "a done" never appears.
  EXPECT_EQ(tween.Kill("door"), 2);
  EXPECT_FALSE(tween.IsTweening("door"));
  EXPECT_TRUE(tween.IsTweening("lamp"));
  EXPECT_EQ(log, (std::vector<std::string>{"a killed", "b killed"}));
  // Completing takes effect inside the call: the value jumps to its end and OnComplete fires
  // without another frame.
  EXPECT_EQ(tween.Complete("lamp"), 1);
  EXPECT_EQ(c.LocalPosition().x, 1.f);
  EXPECT_EQ(log.back(), "c done");
  Seconds(0.5);
  EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-4f);  // killed where it stood
  EXPECT_EQ(tween.Kill("nothing"), 0);
  EXPECT_EQ(tween.Kill(""), 0);  // tweens without an id are not reached by an empty one
}

TEST_F(TweenControl, ByTargetAndKillingWithCompletion) {
  Object& other = world.CreateObject("other");
  Linear(obj, 2, 1).OnComplete(Note("done")).OnKill(Note("killed"));
  tween.Scale(obj, 2.f, 1);
  Linear(other, 2, 1);
  Seconds(0.25);
  // The move and the scale both have obj as their target, hence 2. A quarter second of a move to 2
  // gives 0.5, and the paused quarter adds nothing to it.
  EXPECT_EQ(tween.Pause(obj), 2);
  Seconds(0.25);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_EQ(tween.Play(obj), 2);
  Seconds(0.25);
  EXPECT_NEAR(X(), 1.f, 1e-4f);
  // With KillMode::Complete the tweens first go to their end values, so "done" is logged before
  // "killed".
  EXPECT_EQ(tween.Kill(obj, KillMode::Complete), 2);
  EXPECT_EQ(X(), 2.f);
  ExpectNear(obj.LocalScale(), {2, 2, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"done", "killed"}));
  EXPECT_FALSE(tween.IsTweening(obj));
  EXPECT_TRUE(tween.IsTweening(other));
  // A Target of one's own choosing reaches a value tween.
  float v = 0;
  // A value tween drives a callback, not an object, so only the explicit Target lets the call
  // below find it, next to the move of the same object that is still running.
  tween.Value(0.f, 1.f, 1, [&](float x) { v = x; }).Target(other);
  EXPECT_EQ(tween.Complete(other), 2);
  EXPECT_EQ(v, 1.f);
}

TEST_F(TweenControl, HandlePauseRestartAndGoto) {
  auto t = Linear(obj, 4, 2).Delay(0.5f).OnComplete(Note("done"));
  Seconds(1.5);
  // Of the 1.5 s, 0.5 went to the delay. One second of a two second move to 4 gives 2.
  EXPECT_NEAR(X(), 2.f, 1e-4f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Seconds(1);
  EXPECT_NEAR(X(), 2.f, 1e-4f);
  // The position given to Goto leaves the delay out: 1.5 of 2 seconds gives 4 * 0.75 = 3.
  t.Goto(1.5f);  // keeps it paused
  EXPECT_NEAR(X(), 3.f, 1e-4f);
  EXPECT_NEAR(t.Elapsed(), 1.5f, 1e-4f);
  Seconds(0.5);
  EXPECT_NEAR(X(), 3.f, 1e-4f);
  t.Restart();  // from the start, delay included, playing
  EXPECT_EQ(X(), 0.f);
  // Still inside the 0.5 s delay. The next 0.05 s use it up, and the half second after that moves
  // a quarter of the way, to 1.
  Seconds(0.45);
  EXPECT_EQ(X(), 0.f);
  Seconds(0.05);
  Seconds(0.5);
  EXPECT_NEAR(X(), 1.f, 1e-4f);
  // A time past the end is cut to the end, which also finishes the tween.
  t.Goto(5);
  EXPECT_EQ(X(), 4.f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.empty());  // Goto skips callbacks unless told
}

TEST_F(TweenControl, CallbacksMayKillThemselvesOthersOrEverything) {
  Object &a = world.CreateObject("a"), &b = world.CreateObject("b"), &c = world.CreateObject("c");
  int updates = 0;
  // Declared before it is assigned, because the callback captures the handle by reference and must
  // find the running tween in it.
  Tween self;
  self = Linear(obj, 1, 1).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  });
  Tween later;
  Linear(a, 1, 0.5f).OnComplete([&] {
    tween.KillAll();
    later = Linear(c, 1, 0.5f).OnComplete(Note("c done"));
  });
  Linear(b, 1, 1).OnUpdate([&] {
    // The handle is filled only after KillAll has ended this tween, so a call that finds it active
    // can only come from a tween that outlived its kill.
    if (!later.IsActive()) return;
    ADD_FAILURE() << "a killed tween ran on";
  });
  Seconds(0.25);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(self.IsActive());
  Seconds(0.25);
  EXPECT_TRUE(later.IsActive());  // made during the pass: it starts with the next frame
  EXPECT_EQ(c.LocalPosition().x, 0.f);
  EXPECT_EQ(tween.Count(), 1);
  Seconds(0.5);
  EXPECT_EQ(log, std::vector<std::string>{"c done"});
  EXPECT_EQ(c.LocalPosition().x, 1.f);
}

TEST_F(TweenControl, ASequenceCallbackMayKillOrCompleteItsOwnSequence) {
  Sequence seq;
  seq = tween.Sequence()
            .Append(Linear(obj, 1, 0.5f))
            .AppendCallback([&] { seq.Kill(); })
            .AppendCallback(Note("never"))
            .Append(Linear(obj, 0, 0.5f));
  // The kill comes at 0.5 s, between two items due at the same moment. The rest of the timeline is
  // dropped, so "never" is not logged and the move back to 0 does not begin, leaving X at 1.
  Seconds(1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(X(), 1.f);

  Sequence other;
  other = tween.Sequence()
              .AppendCallback([&] { other.Complete(); })
              .Append(Linear(obj, 5, 1))
              .AppendCallback(Note("reached"))
              .OnComplete(Note("complete"));
  // The first callback completes the sequence while it is being played. The remaining items still
  // run in order within that one frame: the move jumps to 5, "reached" is logged, and OnComplete
  // comes last.
  Frames(1);
  EXPECT_EQ(X(), 5.f);
  EXPECT_EQ(log, (std::vector<std::string>{"reached", "complete"}));
  EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenControl, ATweenWhoseTargetDiesIsKilledWithoutTouchingIt) {
  Object& doomed = world.CreateObject("doomed");
  auto t = Linear(doomed, 1, 1).OnKill(Note("killed")).OnComplete(Note("completed"));
  auto seq =
      tween.Sequence().Append(Linear(doomed, 1, 1)).Join(Linear(obj, 1, 1)).AppendCallback(Note("seq end"));
  Seconds(0.5);
  world.Destroy(doomed);
  Frames(2);  // the object's memory is gone now
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(log, std::vector<std::string>{"killed"});
  // The sequence had no target of its own: it plays on, leaving the dead object alone.
  Seconds(0.5);
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(log.back(), "seq end");
  EXPECT_FALSE(seq.IsActive());
}

// A bare component, needed only as the owner of the routines started below.
struct Actor : Component {};

TEST_F(TweenControl, RoutinesAwaitTweensThatCompleteOrAreKilled) {
  Actor& actor = obj.Add<Actor>();
  // Kept in a local variable because a coroutine lambda reaches its captures through the closure
  // object, which must still exist each time the routine resumes.
  auto script = [&]() -> Routine {
    co_await Linear(obj, 1, 0.5f);
    log.push_back("moved");
    co_await Linear(obj, 0, 10).Id("long").Done();
    log.push_back("stopped");
  };
  actor.StartRoutine(script());
  Seconds(0.5);
  // The tween has ended by now, but the waiting routine resumes only in the following frame.
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"moved"});
  Seconds(1);
  // A kill ends the wait just as completion does, so a routine cannot tell from resuming alone
  // that the move reached its end.
  tween.Kill("long");
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "stopped"}));

  // A routine that ends before its tween leaves nothing behind that the tween could touch.
  Object& stage = world.CreateObject("stage");
  auto waiter = [&]() -> Routine {
    co_await Linear(stage, 3, 1).OnComplete(Note("done"));
    log.push_back("resumed");
  };
  actor.StartRoutine(waiter());
  Seconds(0.5);
  // The actor goes with obj, and its waiting routine with it. The tween on stage still completes,
  // and "done" stays the last entry because "resumed" is never logged.
  world.Destroy(obj);
  Seconds(1);
  EXPECT_EQ(log.back(), "done");
}

}  // namespace
}  // namespace eng::testing
