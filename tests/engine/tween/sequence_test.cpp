/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. The tests build a timeline, advance the clock to chosen moments and compare
 * positions with the share of each item that has run, while a log records the callbacks. Loops,
 * nesting, easing and completion act on the timeline as a whole. It has to be laid out before the
 * first frame, after which the sequence takes no more items, and a tween that has joined it is
 * controlled through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

struct TweenSequences : TweenFixture {
  std::vector<std::string> log;
  std::function<void()> Note(std::string s) {
    return [this, s] { log.push_back(s); };
  }
  Tween Linear(Object& o, float x, float seconds) {
    return tween.MoveLocalX(o, x, seconds).Ease(Ease::Linear);
  }
};

TEST_F(TweenSequences, AppendJoinInsertPrependAndIntervalsLayTheTimeline) {
  Object &a = world.CreateObject("a"), &b = world.CreateObject("b"), &c = world.CreateObject("c");
  Object &d = world.CreateObject("d"), &e = world.CreateObject("e");
  // Append works from the current end, Join from the start of the item appended last. Prepend then
  // shifts everything placed so far by its own 0.5 s: c, inserted at 0.25, begins at 0.75. Since c
  // ends before the interval does, it does not lengthen the timeline.
  auto seq = tween.Sequence()
                 .Append(Linear(a, 1, 1))         // a: 0.5 .. 1.5 once e is prepended
                 .Join(Linear(b, 1, 0.5f))        // b: 0.5 .. 1.0
                 .AppendInterval(0.5f)            // the timeline now ends at 2.0
                 .AppendCallback(Note("cb"))      // at 2.0
                 .Insert(0.25f, Linear(c, 1, 1))  // c: 0.75 .. 1.75
                 .Append(Linear(d, 1, 0.5f))      // d: 2.0 .. 2.5
                 .Prepend(Linear(e, 1, 0.5f));    // e: 0 .. 0.5
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Seconds(0.25);
  EXPECT_NEAR(e.LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(a.LocalPosition().x, 0.f);
  // At 1.0 s a is halfway, b has just ended, and c has run 0.25 s.
  Seconds(0.75);
  EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(b.LocalPosition().x, 1.f);
  EXPECT_NEAR(c.LocalPosition().x, 0.25f, 1e-4f);
  EXPECT_TRUE(log.empty());
  Seconds(1);
  EXPECT_EQ(log, std::vector<std::string>{"cb"});
  EXPECT_NEAR(d.LocalPosition().x, 0.f, 1e-4f);
  Seconds(0.25);
  EXPECT_NEAR(d.LocalPosition().x, 0.5f, 1e-4f);
  Seconds(0.25);
  EXPECT_FALSE(seq.IsActive());
  for (Object* o : {&a, &b, &c, &d, &e}) EXPECT_EQ(o->LocalPosition().x, 1.f) << o->Name();
}

TEST_F(TweenSequences, ALaterTweenOfTheSameValueStartsWhereTheEarlierEnded) {
  auto seq = tween.Sequence().Append(Linear(obj, 4, 1)).Append(Linear(obj, 0, 1)).Loops(2);
  // Half a second into the second tween, which starts from 4 and not from the 0 that obj had when
  // the sequence was built: 4 - 4 * 0.5 = 2.
  Seconds(1.5);
  EXPECT_NEAR(X(), 2.f, 1e-4f);
  seq.Restart();  // back to the start of the first tween, not of the second
  EXPECT_EQ(X(), 0.f);
  Seconds(1.5);
  EXPECT_NEAR(X(), 2.f, 1e-4f);
  Seconds(0.5 + 1.0 / 60);
  // The second loop starts over from the first tween's start, not from the end of the first loop.
  EXPECT_NEAR(X(), 4.f / 60, 1e-4f);
  Seconds(1.5 - 1.0 / 60);
  EXPECT_NEAR(X(), 2.f, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(X(), 0.f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequences, CallbacksRunOncePerPassInBothLoopKinds) {
  struct Case {
    LoopType type;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {LoopType::Restart, {"start", "end", "start", "end"}},
      // Running back, the call at the turning point does not repeat.
      {LoopType::Yoyo, {"start", "end", "start"}},
  };
  for (const auto& c : cases) {
    log.clear();
    tween.Sequence()
        .AppendCallback(Note("start"))
        .Append(Linear(obj, 1, 1))
        .AppendCallback(Note("end"))
        .Loops(2, c.type);
    // A little more than the two loops of one second, so that callbacks due exactly at the end are
    // included. The object is not put back between the cases, as only the log is compared.
    Seconds(2.1);
    EXPECT_EQ(log, c.expected) << int(c.type);
  }
}

TEST_F(TweenSequences, CompleteRunsTheCallbacksOnTheWayUnlessTold) {
  // Skipping silences the callbacks on the timeline and OnComplete alike, but the values still go
  // to their ends.
  for (Callbacks mode : {Callbacks::Fire, Callbacks::Skip}) {
    log.clear();
    obj.SetLocalPosition({});
    auto seq = tween.Sequence()
                   .AppendInterval(1)
                   .AppendCallback(Note("inner"))
                   .Append(Linear(obj, 3, 1))
                   .OnComplete(Note("done"));
    // Still within the interval, so both the inner callback and the whole move lie ahead when the
    // sequence is completed.
    Seconds(0.5);
    seq.Complete(mode);
    EXPECT_EQ(X(), 3.f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(log, mode == Callbacks::Fire ? (std::vector<std::string>{"inner", "done"})
                                           : std::vector<std::string>{});
  }
}

TEST_F(TweenSequences, NestedSequencesKeepTheirOwnLoopsAndEase) {
  auto inner = tween.Sequence().Append(Linear(obj, 1, 1)).AppendCallback(Note("inner")).Loops(2);
  auto outer = tween.Sequence().AppendInterval(0.5f).Append(inner).AppendCallback(Note("outer"));
  // The inner sequence counts with its loops: 0.5 + 2 * 1 = 2.5.
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  Seconds(1);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  // At 2 s the inner sequence has run 1.5 s, so its callback has fired for the first loop only.
  Seconds(1);
  EXPECT_EQ(log, std::vector<std::string>{"inner"});
  Seconds(0.5);
  // The second inner callback and the outer one fall on the same moment; the inner one, placed
  // earlier, comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner", "outer"}));
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());

  // The ease of a sequence shapes its whole timeline.
  obj.SetLocalPosition({});
  // InQuad turns half the time into 0.5 * 0.5 = 0.25 of the timeline, and the linear member is
  // then a quarter of the way.
  tween.Sequence().Append(Linear(obj, 1, 1)).Ease(Ease::InQuad);
  Seconds(0.5);
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
}

TEST_F(TweenSequences, ATweenBelongsToItsSequenceWhichTakesNoItemsOnceStarted) {
  auto started = Linear(obj, 1, 1);
  Frames(1);
  // A tween already running on its own cannot be taken over. The next two are refused as well: an
  // endless tween has no end for a following item to start from, and the length of a speed-based
  // one in seconds depends on the distance it has to cover.
  EXPECT_THROW(tween.Sequence().Append(started), std::logic_error);
  EXPECT_THROW(tween.Sequence().Append(Linear(obj, 1, 1).Loops(-1)), std::logic_error);
  EXPECT_THROW(tween.Sequence().Append(Linear(obj, 1, 1).SpeedBased()), std::logic_error);
  auto member = Linear(obj, 1, 1);
  auto seq = tween.Sequence().Append(member);
  // One tween can belong to one sequence only, or two timelines would drive it at once.
  EXPECT_THROW(tween.Sequence().Append(member), std::logic_error);
  EXPECT_THROW(member.Delay(1), std::logic_error);
  // Control of a member goes through its sequence.
  member.Kill();
  // The kill is ignored without an exception, unlike the delay above, and the member stays active.
  EXPECT_TRUE(member.IsActive());
  // The first frame starts the sequence, and from then on its timeline is fixed.
  Frames(1);
  EXPECT_THROW(seq.AppendInterval(1), std::logic_error);
  EXPECT_THROW(seq.Append(Linear(obj, 1, 1)), std::logic_error);
}

}  // namespace
}  // namespace eng::testing
