// Level 57's own logic beyond its screenplay: the chirp is one repeating call that only the bird's departure
// cancels. Through the wedge put back it keeps its old rhythm; after the loose stone it is silent while the
// bird is away and starts afresh half a second after the bird is back. The panting stops in both fails and
// comes back, once, when the idle routine starts again.
#include <vector>

#include "level_world.hpp"

namespace {

// Must stay equal to timeDelayBirdJug in kLevel: the tests work out the expected chirp times from
// this constant, while the level is given its delay through that field.
constexpr double kChirpPeriod = 2.5;

// Several fields share a point: P1, which is also where Bird starts, serves two fields, P2 three
// and P3 two. Moving one point changes every field that names it.
constexpr const char* kLevel = R"(
name: Level57
components:
  - Level57:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Hiker
      birdCharacter: ~/Bird
      daLeftDrag: ~/ObjectDragDaTrai
      daRightDrag: ~/ObjectDragDaPhai
      daOnGroundObject: ~/Wedge
      daDropSR: ~/Stone
      cutChimSR: ~/Dropping
      cutChimFlySR: ~/DroppingOnHead
      pointCutChimStartIdle: ~/P1
      pointCutChimEndIdle: ~/P2
      pointDaDropStart: ~/P1
      pointDaDropEnd: ~/P2
      durationCutChimIdle: 1
      durationDaDrop: 0.8
      speedBird: 4.5
      timeDelayBirdJug: 2.5
      pointChimIa: ~/P3
      pointChimOut: ~/P4
      pointCutChimChimIa: ~/P3
      pointCutChimOnHeadHuman: ~/P2
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Hiker, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Hiker
    components:
      - SkeletonAnimation: {skeletonData: levels/57/hiker.figure.yaml, animationName: Breathe, loop: true}
      - Character: {}
  - name: Bird
    position: [2, 3]
    components:
      - SkeletonAnimation: {skeletonData: levels/57/bird.rig.yaml, animationName: Eat, loop: true}
      - Character: {}
  - name: ObjectDragDaTrai
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - name: ObjectDragDaPhai
    position: [3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Wedge, active: false}
  - {name: Stone, active: false, components: [{SpriteRenderer: {}}]}
  - {name: Dropping, active: false, components: [{SpriteRenderer: {}}]}
  - {name: DroppingOnHead, active: false, components: [{SpriteRenderer: {}}]}
  - {name: P1, position: [2, 3]}
  - {name: P2, position: [0, -1]}
  - {name: P3, position: [0.5, 1.5]}
  - {name: P4, position: [-7, 7]}
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level57Run : kit_test::LevelWorld {
  Level57Run()
      : LevelWorld({&AudioClipData::chimHotAudioClip, &AudioClipData::hoangHotAudioClip,
                    &AudioClipData::daLanQuaNguoiAudioClip},
                   {{&AudioClipData::thoDocAudioClip, "thoDocAudioClip"}}) {
    // ChirpsSince looks the chirp up by this name, so the two strings must match.
    clips->chimHotAudioClip = eng::AudioClipRef("chimHotAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  // The times come back counted from the given moment, not from the start of the run, so the
  // second test can compare them with its own "back" directly.
  std::vector<double> ChirpsSince(double from) const { return HeardSince("chimHotAudioClip", from); }
  double Now() { return world.GetClock().Time(); }
};

TEST(Level57, TheWedgePutBackKeepsTheChirpsRhythmAndThePantingComesBack) {
  Level57Run run;
  run.RunFor(0.3);
  ASSERT_EQ(run.PlayingLoops("thoDocAudioClip"), 1);
  const double firstChirp = 0.05 + 0.5;
  run.RunFor(2.7);
  // The call comes at about 3.0, just ahead of the chirp due at 3.05, so a fail that restarted the
  // rhythm would shift the very next chirp.
  run.Call("CaseFail");
  run.RunFor(0.1);
  EXPECT_EQ(run.PlayingLoops("thoDocAudioClip"), 0) << "he holds his breath while he puts the wedge back";
  ASSERT_TRUE(run.RunUntil("Hiker", "Breathe", 8));
  run.RunFor(7);
  EXPECT_EQ(run.PlayingLoops("thoDocAudioClip"), 1);
  const std::vector<double> heard = run.ChirpsSince(0);
  ASSERT_GE(heard.size(), 5u);
  // Each chirp is measured from the first one, not from its neighbour, so small delays cannot add
  // up unnoticed: the fifth is due at 0.55 + 4 * 2.5 = 10.55.
  for (size_t i = 0; i < heard.size(); ++i)
    EXPECT_NEAR(heard[i], firstChirp + kChirpPeriod * double(i), 0.05) << "chirp " << i;
}

TEST(Level57, TheLooseStoneSilencesTheBirdUntilItIsBackAndThenTheChirpStartsAfresh) {
  Level57Run run;
  run.RunFor(3.3);  // between two chirps
  run.Call("CaseFailDaPhaiPlaceBird");
  const double thrown = run.Now();
  // Breathe is also the animation he starts in, so the alarm has to be seen first; only then does
  // the wait for Breathe below mark the end of the fail.
  ASSERT_TRUE(run.RunUntil("Hiker", "Alarm_Loop", 6));
  EXPECT_EQ(run.PlayingLoops("thoDocAudioClip"), 0) << "the panting stops when the dropping lands";
  ASSERT_TRUE(run.RunUntil("Hiker", "Breathe", 8));
  const double back = run.Now() - thrown;
  // Long enough for two chirps, about 0.55 and 3.05 after the return, and too short for a third at
  // 5.55.
  run.RunFor(3.5);
  const std::vector<double> during = run.ChirpsSince(thrown);
  for (double t : during) EXPECT_GT(t, back) << "no chirp while the bird is away";
  // The loop above also passes on an empty list, so this count is what shows that the chirp
  // resumed, and it guards the two indexed reads below.
  ASSERT_EQ(during.size(), 2u);
  EXPECT_NEAR(during[0] - back, 0.55, 0.06);
  EXPECT_NEAR(during[1] - during[0], kChirpPeriod, 0.05);
  EXPECT_EQ(run.PlayingLoops("thoDocAudioClip"), 1) << "one panting loop, not two";
}

}  // namespace
