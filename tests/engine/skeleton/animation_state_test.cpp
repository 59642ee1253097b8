/*
 * Plays the animations of a small rig written in text and checks both the pose they leave and the
 * callbacks they send. A Player ties the parts together: the state advances its tracks, applies
 * them to the skeleton, and listeners write start, interrupt, end, complete and event lines to a
 * log. Tests compare bone rotations for blending and layering, and the exact order of log lines
 * for queueing, looping, replacing and time jumps. Tables of cases hold the expected numbers,
 * worked out from the key times in the rig.
 */
#include "engine/skeleton/animation_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/content_error.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "rig_files.hpp"

namespace eng {
namespace {

// Two free bones; animations that hold one value, ramp, tick, or key the slots.
const char* kRig = R"(
bones:
  - {name: root}
  - {name: a, parent: root}
  - {name: b, parent: root}
slots:
  - {name: s, bone: a, attachment: one}
  - {name: t, bone: b, attachment: dot}
attachments:
  s: {one: {image: one}, two: {image: two}}
  t: {dot: {image: dot}}
mixes:
  - {from: Up, to: Down, duration: 1}
animations:
  Up: {duration: 1, bones: {a: {rotate: [{time: 0, angle: 90}]}}}
  Down: {duration: 1, bones: {a: {rotate: [{time: 0, angle: -90}]}}}
  Bend: {duration: 1, bones: {b: {rotate: [{time: 0, angle: 45}]}}}
  Ramp:
    bones: {a: {rotate: [{time: 0, angle: 0}, {time: 1, angle: 100}]}}
    events: [{time: 0.25, name: e1}, {time: 0.5, name: e2, int: 7, string: x}, {time: 1, name: last}]
  Tick: {duration: 1, events: [{time: 0.5, name: tick}]}
  Edge: {duration: 1, events: [{time: 1, name: edge}]}
  Swap:
    duration: 1
    slots: {s: {attachment: [{time: 0, name: two}], color: [{time: 0, color: "#FF000080"}]}}
    draw-order: [{time: 0.5, below: {t: s}}]
)";

// Members are built in the order declared, so data has to come before the skeleton and the state
// that are made from it. Once Record has run, the listeners hold this Player's address, so it must
// not be copied or moved.
struct Player {
  std::shared_ptr<const SkeletonData> data = test::RigFromText(kRig);
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> log;

  // Update moves the tracks on and Apply then poses the skeleton, so the pose read after a step
  // belongs to the time just reached.
  void Step(float seconds) {
    state.Update(seconds);
    state.Apply(skeleton);
  }
  // Many small steps, as frames would come.
  void Run(float seconds, float frame = 0.01f) {
    // Stopping half a frame early absorbs the rounding that builds up in t; comparing with seconds
    // itself could add one step too many.
    for (float t = 0; t < seconds - frame / 2; t += frame) Step(frame);
  }
  float Rot(const char* bone) { return skeleton.FindBone(bone)->rotation; }
  // Logs every callback of every entry as "<what> <animation>".
  void Record() {
    // Only the pointer to the word is captured, which is enough because the words passed below are
    // string literals.
    auto line = [this](const char* what) {
      return [this, what](TrackEntry& e) { log.push_back(std::string(what) + " " + e.AnimationName()); };
    };
    state.AddListener({.start = line("start"),
                       .interrupt = line("interrupt"),
                       .end = line("end"),
                       .complete = line("complete"),
                       .event = [this](TrackEntry& e, const AnimationEvent& ev) {
                         log.push_back("event " + ev.name + " " + e.AnimationName());
                       }});
  }
};

using Log = std::vector<std::string>;

TEST(AnimationState, CrossfadeBlendsWhatBothKeyAndFadesWhatOnlyOneKeys) {
  // Here a and b are the rotations expected of the two bones once the new entry has played for the
  // time in after. Up to Down at a quarter of the fade gives 90 * 0.75 - 90 * 0.25 = 45; Up to
  // Bend gives 90 * 0.75 = 67.5 for a and 45 * 0.25 = 11.25 for b.
  struct Case {
    const char* from;
    const char* to;
    float mix, after, a, b;
  };
  const Case cases[] = {
      {"Up", "Down", 1, 0.25f, 45, 0},  // both key a: 90 -> -90
      {"Up", "Down", 1, 0.75f, -45, 0},
      {"Up", "Bend", 1, 0.25f, 67.5f, 11.25f},  // a fades to its setup pose, b fades in
      {"Up", "Bend", 0.5f, 0.6f, 0, 45},        // the fade is over
      {"Up", "Bend", 0, 0.01f, 0, 45},          // no mix: the new pose at once
  };
  for (const Case& c : cases) {
    Player p;
    p.state.SetAnimation(0, c.from, Loop::Yes);
    p.Step(0.5f);
    Handle<TrackEntry> to = p.state.SetAnimation(0, c.to, Loop::Yes);
    // Set before the next step, this replaces the mix time taken from the rig, which is 1 s for Up
    // to Down.
    to->SetMixDuration(c.mix);
    p.Step(c.after);
    EXPECT_NEAR(p.Rot("a"), c.a, 1e-3) << c.from << " -> " << c.to << " after " << c.after;
    EXPECT_NEAR(p.Rot("b"), c.b, 1e-3) << c.from << " -> " << c.to << " after " << c.after;
    EXPECT_EQ(bool(to->MixingFrom()), c.after < c.mix)
        << "the faded-out entry is let go once the fade is over";
  }
  Player p;
  p.state.SetAnimation(0, "Up", Loop::Yes);
  EXPECT_FLOAT_EQ(p.state.SetAnimation(0, "Down", Loop::Yes)->MixDuration(), 1) << "the rig's mix time";
}

TEST(AnimationState, HigherTracksOverrideWhereTheyKeyByTheirAlpha) {
  Player p;
  p.state.SetAnimation(0, "Up", Loop::Yes);
  Handle<TrackEntry> over = p.state.SetAnimation(1, "Down", Loop::Yes);
  // Half alpha takes a half of the way from the pose below to its own: 90 + (-90 - 90) * 0.5 = 0.
  over->SetAlpha(0.5f);
  p.state.SetAnimation(2, "Bend", Loop::Yes);
  p.Step(0.1f);
  EXPECT_NEAR(p.Rot("a"), 0, 1e-3);   // 90 from track 0, half way to -90 from track 1
  EXPECT_NEAR(p.Rot("b"), 45, 1e-3);  // only track 2 keys b
  p.state.ClearTrack(1);
  p.Step(0.1f);
  EXPECT_NEAR(p.Rot("a"), 90, 1e-3);
}

TEST(AnimationState, QueuedEntriesBeginWhereThePreviousOneEnds) {
  // The last number is the first entry's track time when the queued one starts. A delay of 0 means
  // the end of the current pass less the mix: 1 - 0.2 = 0.8, or 2 - 0.2 = 1.8 when 1.3 s of a loop
  // have played. A negative delay is taken off as well, 1 - 0.3 = 0.7, while a positive one counts
  // from the first entry's start and ignores the mix.
  struct Case {
    const char* what;
    Loop loop;
    float playedBefore, delay, mix, begins;
  };
  const Case cases[] = {
      {"at its end less the mix", Loop::No, 0, 0, 0.2f, 0.8f},
      {"at the end of the pass it is in", Loop::Yes, 1.3f, 0, 0.2f, 1.8f},
      {"earlier by a negative delay", Loop::No, 0, -0.3f, 0, 0.7f},
      {"a positive delay after its start", Loop::Yes, 0, 0.5f, 0.2f, 0.5f},
      {"on the next frame when it is over", Loop::No, 1.5f, 0, 0.2f, 1.51f},
  };
  for (const Case& c : cases) {
    Player p;
    Handle<TrackEntry> first = p.state.SetAnimation(0, "Up", c.loop);
    if (c.playedBefore > 0) p.Step(c.playedBefore);
    Handle<TrackEntry> queued = p.state.AddAnimation(0, "Down", Loop::Yes, c.delay);
    queued->SetMixDuration(c.mix);  // as callers do, after queueing: the start moves with it
    float began = -1;
    // The entry is still waiting in the queue, so a callback added now is in time for its start.
    queued->OnStart([&] { began = first->TrackTime(); });
    // The limit of 300 frames, 3 s, ends the loop even if the queued entry never starts; began
    // then stays -1 and the check fails.
    for (int frame = 0; frame < 300 && began < 0; ++frame) p.Step(0.01f);
    EXPECT_NEAR(began, c.begins, 0.011f) << c.what;
    EXPECT_EQ(p.state.Current(0), queued) << c.what;
  }
  // On an empty track the entry is current at once and holds its first frame for the delay.
  Player p;
  p.Record();
  Handle<TrackEntry> held = p.state.AddAnimation(0, "Ramp", Loop::No, 0.5f);
  EXPECT_EQ(p.log, Log{"start Ramp"});
  p.Step(0.3f);
  EXPECT_FLOAT_EQ(held->TrackTime(), 0);
  // After 0.6 s in all, the 0.5 s of delay are used up and 0.1 s has been played.
  p.Step(0.3f);
  EXPECT_NEAR(held->TrackTime(), 0.1f, 1e-4);
}

TEST(AnimationState, StartArrivesBeforeTheCallReturnsSoTheReturnedEntryNeverSeesIt) {
  Player p;
  p.Record();
  int ownStarts = 0;
  Handle<TrackEntry> e = p.state.SetAnimation(0, "Tick", Loop::Yes);
  // This comes too late for the start, which the log already shows; a start can be observed
  // through a listener added to the state beforehand.
  e->OnStart([&] { ++ownStarts; });
  EXPECT_EQ(p.log, Log{"start Tick"}) << "delivered inside SetAnimation";
  // Stops at 1.2 s, before the second pass reaches its tick at 1.5 s, so one event and one
  // completion are expected.
  p.Run(1.2f);
  EXPECT_EQ(ownStarts, 0);
  EXPECT_EQ(p.log, (Log{"start Tick", "event tick Tick", "complete Tick"}));
}

TEST(AnimationState, AnAnimationChangedInsideACallbackStartsAfterTheCallbackReturns) {
  Player p;
  p.Record();
  Handle<TrackEntry> tick = p.state.SetAnimation(0, "Tick", Loop::No);
  tick->OnEvent([&](const AnimationEvent& ev) {
    p.log.push_back("handler " + ev.name);
    // Inside a callback the start is held back until the callback returns, so the OnStart added on
    // the next line does see it, unlike one added after an ordinary call.
    Handle<TrackEntry> up = p.state.SetAnimation(0, "Up", Loop::No);
    up->OnStart([&] { p.log.push_back("own start Up"); });
    p.log.push_back("handler returns");
  });
  p.log.clear();
  p.Step(1.2f);  // past Tick's end too: its completion, queued behind the event, goes with the change
  // An entry's own callback runs before the state's listener for the same happening, which is why
  // the handler lines precede the event line and the own start precedes the general one.
  EXPECT_EQ(p.log, (Log{"handler tick", "handler returns", "event tick Tick", "interrupt Tick",
                        "own start Up", "start Up"}));
  p.log.clear();
  p.Run(1.1f);
  EXPECT_EQ(p.log, (Log{"end Tick", "complete Up"})) << "the replaced entry ends but never completes";
}

TEST(AnimationState, EventsAndCompletionsArriveOncePerPassEvenWhenAStepSkipsThem) {
  struct Case {
    const char* what;
    const char* animation;
    Loop loop;
    float frame, total;
    Log expected;
  };
  // The log expected follows from the key times and the total. Tick has its event at 0.5 s of each
  // 1 s pass, so 2.75 s hold ticks at 0.5, 1.5 and 2.5 with completions at 1 and 2. In the looping
  // Edge the event on the last instant comes after that pass's completion, so the one belonging to
  // the pass that ends at 2 s has not arrived when the run stops.
  const Case cases[] = {
      {"one big step over three events",
       "Ramp",
       Loop::No,
       0.6f,
       1.8f,
       {"event e1 Ramp", "event e2 Ramp", "event last Ramp", "complete Ramp"}},
      {"small steps",
       "Ramp",
       Loop::No,
       0.01f,
       1.5f,
       {"event e1 Ramp", "event e2 Ramp", "event last Ramp", "complete Ramp"}},
      {"a step ending on the last key",
       "Ramp",
       Loop::No,
       0.5f,
       1.0f,
       {"event e1 Ramp", "event e2 Ramp", "event last Ramp", "complete Ramp"}},
      {"loops in small steps",
       "Tick",
       Loop::Yes,
       0.25f,
       2.75f,
       {"event tick Tick", "complete Tick", "event tick Tick", "complete Tick", "event tick Tick"}},
      {"two passes in one step",
       "Tick",
       Loop::Yes,
       2.2f,
       2.2f,
       {"event tick Tick", "complete Tick", "event tick Tick", "complete Tick"}},
      {"steps landing on the keys",
       "Tick",
       Loop::Yes,
       0.5f,
       2.0f,
       {"event tick Tick", "complete Tick", "event tick Tick", "complete Tick"}},
      {"an event on the last instant of a pass",
       "Edge",
       Loop::Yes,
       0.5f,
       2.0f,
       {"complete Edge", "event edge Edge", "complete Edge"}},
  };
  for (const Case& c : cases) {
    Player p;
    p.state.SetAnimation(0, c.animation, c.loop);
    // Recording begins after SetAnimation, which keeps the start out of the expected logs.
    p.Record();
    p.Run(c.total, c.frame);
    EXPECT_EQ(p.log, c.expected) << c.what;
  }
  Player p;
  const AnimationEvent* seen = nullptr;
  // The pointer is read after Step has returned, so the test relies on the event outliving its
  // callback.
  p.state.SetAnimation(0, "Ramp", Loop::No)->OnEvent([&](const AnimationEvent& ev) {
    if (ev.name == "e2") seen = &ev;
  });
  p.Step(0.6f);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->intValue, 7);
  EXPECT_EQ(seen->stringValue, "x");
  // The rig gives e2 no float, and that reads as absent, not as 0.
  EXPECT_FALSE(seen->floatValue.has_value());
}

TEST(AnimationState, AQueuedSuccessorLetsItsPredecessorFinishButAReplacementCutsItOff) {
  Player handoff;
  handoff.Record();
  handoff.state.SetAnimation(0, "Ramp", Loop::No);
  // Queued to begin 0.2 s before the fade would otherwise start: the fade is over at 0.8 s, yet Ramp plays on
  // under Tick to its end.
  handoff.state.AddAnimation(0, "Tick", Loop::No, -0.2f)->SetMixDuration(0.2f);
  // Tick begins at 1 - 0.2 - 0.2 = 0.6 s, so it has played 0.45 s when the run stops and its event
  // at 0.5 s is not in the log. The handover logs no interrupt.
  handoff.Run(1.05f, 0.05f);
  EXPECT_EQ(handoff.log, (Log{"start Ramp", "event e1 Ramp", "event e2 Ramp", "start Tick", "event last Ramp",
                              "complete Ramp", "end Ramp"}));

  Player replaced;
  replaced.Record();
  Handle<TrackEntry> ramp = replaced.state.SetAnimation(0, "Ramp", Loop::No);
  replaced.Step(0.9f);
  // The fade runs from 0.9 s to 1.4 s of Ramp's time and so crosses its last event and its end at
  // 1 s, both of which must stay silent.
  replaced.state.SetAnimation(0, "Up", Loop::No)->SetMixDuration(0.5f);
  replaced.Run(0.6f);
  EXPECT_EQ(replaced.log,
            (Log{"start Ramp", "event e1 Ramp", "event e2 Ramp", "interrupt Ramp", "start Up", "end Ramp"}))
      << "no event nor completion after the interruption, though the fade ran past the end";
  EXPECT_FALSE(ramp) << "an ended entry's handle reads empty";
}

TEST(AnimationState, TrackTimeJumpsWithoutReplayingWhatItSkipped) {
  Player p;
  p.Record();
  Handle<TrackEntry> ramp = p.state.SetAnimation(0, "Ramp", Loop::No);
  ramp->SetTrackTime(0.6f);
  // A step of no time applies the pose at the new position: Ramp turns 100 degrees in 1 s, so 0.6
  // s gives 60.
  p.Step(0);
  EXPECT_NEAR(p.Rot("a"), 60, 1e-3);
  p.Step(0.5f);
  EXPECT_EQ(p.log, (Log{"start Ramp", "event last Ramp", "complete Ramp"}));
  // Track time keeps counting past the animation's length of 1 s, even without a loop.
  EXPECT_FLOAT_EQ(ramp->TrackTime(), 1.1f);

  Player loop;
  loop.Record();
  Handle<TrackEntry> tick = loop.state.SetAnimation(0, "Tick", Loop::Yes);
  tick->SetTrackTime(2.3f);
  EXPECT_NEAR(tick->AnimationTime(), 0.3f, 1e-5);
  loop.Step(0.1f);
  EXPECT_EQ(loop.log, Log{"start Tick"}) << "the passes before 2.3 s were skipped, not played";
  // Goes from 2.4 s to 3.1 s, over the tick at 2.5 and the end of the pass at 3.
  loop.Step(0.7f);
  EXPECT_EQ(loop.log, (Log{"start Tick", "event tick Tick", "complete Tick"}));
}

TEST(AnimationState, ZeroTimeScaleFreezesPoseEventsAndCompletion) {
  Player p;
  p.Record();
  Handle<TrackEntry> ramp = p.state.SetAnimation(0, "Ramp", Loop::No);
  // Stops short of the first event at 0.25 s, so a frozen entry that still moved would show in the
  // log.
  p.Step(0.2f);
  ramp->SetTimeScale(0);
  p.Run(2.0f, 0.1f);
  EXPECT_NEAR(p.Rot("a"), 20, 1e-3);
  EXPECT_EQ(p.log, Log{"start Ramp"});
  ramp->SetTimeScale(2);
  // At double speed 0.1 s counts as 0.2, which brings the ramp from 20 to 40 degrees.
  p.Step(0.1f);
  EXPECT_NEAR(p.Rot("a"), 40, 1e-3);
}

TEST(AnimationState, AnEmptyAnimationFadesToTheSetupPoseAndLeavesTheTrackEmpty) {
  Player p;
  p.Record();
  p.state.SetAnimation(0, "Up", Loop::Yes);
  p.Step(0.1f);
  p.state.SetEmptyAnimation(0, 0.5f);
  EXPECT_EQ(p.state.CurrentName(0), "");
  // Half of the 0.5 s fade leaves half of the 90 degrees; the step after it goes past the end of
  // the fade.
  p.Step(0.25f);
  EXPECT_NEAR(p.Rot("a"), 45, 1e-3);
  p.Step(0.3f);
  EXPECT_NEAR(p.Rot("a"), 0, 1e-3);
  EXPECT_FALSE(p.state.Current(0));
  // The empty animation lasts no time, so it completes at once; it ends when the fade is over.
  EXPECT_EQ(p.log, (Log{"start Up", "interrupt Up", "start ", "complete ", "end Up", "end "}));
}

TEST(AnimationState, SlotKeysFollowTheCurrentEntryAndReturnToSetupWhenItGoes) {
  Player p;
  p.skeleton.SetAttachment("t", "");  // code hides t; no animation keys its attachment
  p.state.SetAnimation(0, "Swap", Loop::Yes);
  // Goes past 0.5 s, where the draw order is keyed; the attachment and colour are keyed from 0.
  p.Step(0.6f);
  // A reference to the live slot, so the later checks read what the next step has left there.
  Slot& s = *p.skeleton.FindSlot("s");
  EXPECT_EQ(s.AttachmentName(), "two");
  EXPECT_NEAR(s.color.a, 128 / 255.f, 1e-4);
  EXPECT_NEAR(s.color.g, 0, 1e-4);
  // The numbers are slot indices in drawing order, with s as 0 and t as 1.
  EXPECT_EQ(p.skeleton.DrawOrder(), (std::vector<int>{1, 0})) << "t moved behind s";

  p.state.SetAnimation(0, "Up", Loop::Yes);
  p.Step(0.1f);
  EXPECT_EQ(s.AttachmentName(), "one");
  EXPECT_EQ(s.color, Color{});
  EXPECT_EQ(p.skeleton.DrawOrder(), (std::vector<int>{0, 1}));
  EXPECT_EQ(p.skeleton.FindSlot("t")->AttachmentName(), "") << "what code set on an unkeyed slot stays";
}

TEST(AnimationState, AnUnknownAnimationNamesTheRigAndTheName) {
  Player p;
  try {
    p.state.SetAnimation(0, "Rnu", Loop::Yes);
    // Reached when nothing was thrown: without it a silent success would pass the test.
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "test.rig.yaml");
    EXPECT_EQ(e.Name(), "Rnu");
  }
}

}  // namespace
}  // namespace eng
