// Level 73's racket beyond its screenplay: the broom does not stop the noise when it is handed over but when
// it hits the ceiling, so a burst under way plays on until then; from the knock the attic stays quiet until
// the idle routine comes back, and then there is one noise cycle again, never two side by side. In the true
// case the racket goes on under his fright and stops only once he lies dead.
#include <vector>

#include "level_world.hpp"

namespace {

// Bursts of 1.3 s (one pass of the noise's "Action"), 2 s of quiet between them, 1 s of listening after the
// broom.
constexpr const char* kLevel = R"(
name: Level73
components:
  - Level73:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      tiengOnCharacter: ~/Noise
      choiDrag: ~/Broom
      timeDelayShowTiengOn: 2
      timeWaitChocTranNha: 1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/73/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Noise
    components:
      - SkeletonAnimation: {skeletonData: levels/73/noise.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Broom
    position: [-4, -2]
    components: [{BoxCollider: {size: [1, 3]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

constexpr double kBurst = 1.3;
constexpr double kQuiet = 2;
constexpr double kKnock = 0.5;     // into "Choc_Tran_Nha", when the handle hits the ceiling
constexpr double kPoke = 1.6;      // the whole of "Choc_Tran_Nha"
constexpr double kListen = 1;      // timeWaitChocTranNha
constexpr double kComeback = 0.5;  // the first quiet of the restarted routine, from his "Idle" on

struct Level73Run : kit_test::LevelWorld {
  Level73Run() : LevelWorld({&AudioClipData::laHetNhinVaoGuongAudioClip}) {
    clips->tiengOnTuTranNhaAudioClip = eng::AudioClipRef("tiengOnTuTranNhaAudioClip", "blip");
    clips->camChoiTrocTranNhaAudioClip = eng::AudioClipRef("camChoiTrocTranNhaAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  std::vector<double> NoiseSince(double from) const { return HeardSince("tiengOnTuTranNhaAudioClip", from); }
  double Now() const { return world.GetClock().Time(); }
};

TEST(Level73, TheBroomSilencesTheNoiseAtTheKnockAndOneCycleComesBack) {
  const struct {
    const char* when;
    double broomAt;  // seconds after the level opened
    bool midBurst;
  } cases[] = {{"in the middle of a burst", 1.0, true}, {"in the quiet", 2.5, false}};
  for (const auto& c : cases) {
    Level73Run run;
    run.RunFor(c.broomAt);
    ASSERT_EQ(run.Figure("Noise").animAction, c.midBurst ? "Action" : "Idle") << c.when;
    run.Call("CaseFail");
    const double broom = run.Now();
    ASSERT_EQ(run.Figure("Man").animAction, "Choc_Tran_Nha") << c.when;
    EXPECT_EQ(run.Figure("Noise").animAction, c.midBurst ? "Action" : "Idle")
        << c.when << ": the broom stopped the noise before it reached the ceiling";

    ASSERT_TRUE(run.RunUntil([&] { return run.Heard("camChoiTrocTranNhaAudioClip") > 0; }, 2)) << c.when;
    EXPECT_NEAR(run.Now() - broom, kKnock, 0.05) << c.when;
    EXPECT_EQ(run.Figure("Noise").animAction, "Idle") << c.when << ": the knock did not quiet the attic";
    const double knock = run.Now();

    ASSERT_TRUE(run.RunUntil("Man", "Idle", kPoke + kListen + 1)) << c.when << ": he never stopped listening";
    const double back = run.Now();
    EXPECT_NEAR(back - broom, kPoke + kListen, 0.15) << c.when;
    EXPECT_TRUE(run.NoiseSince(knock).empty()) << c.when << ": the racket went on after the knock";

    // After the comeback: one burst, then one a cycle, on the beat of a single cycle.
    run.RunFor(kComeback + 3 * (kBurst + kQuiet) - 0.2);
    const std::vector<double> bursts = run.NoiseSince(back);
    ASSERT_EQ(bursts.size(), 3u) << c.when << ": not one noise cycle after the broom";
    for (size_t i = 0; i < bursts.size(); ++i)
      EXPECT_NEAR(bursts[i], kComeback + double(i) * (kBurst + kQuiet), 0.1) << c.when;
  }
}

TEST(Level73, TheRacketGoesOnUnderHisFrightAndStopsWhenHeLiesDead) {
  Level73Run run;
  run.RunFor(1.0);  // a burst is under way
  run.Call("CaseTrue");
  ASSERT_EQ(run.Figure("Man").animAction, "Die");
  EXPECT_EQ(run.Figure("Noise").animAction, "Action") << "the mirror stopped the noise at once";
  const double mirror = run.Now();
  ASSERT_TRUE(run.RunUntil([&] { return run.Figure("Noise").animAction == "Idle"; }, 2));
  ASSERT_TRUE(run.RunUntil([&] { return run.Figure("Noise").animAction == "Action"; }, 4))
      << "no burst came while he was dying";
  ASSERT_TRUE(run.RunUntil([&] { return run.level->Find("Blood")->ActiveSelf(); }, 6));
  const double dead = run.Now();
  EXPECT_NEAR(dead - mirror, 3.8, 0.1) << "the blood did not wait for the end of his fright";
  EXPECT_EQ(run.Figure("Noise").animAction, "Idle");
  run.RunFor(2 * (kBurst + kQuiet));
  EXPECT_TRUE(run.NoiseSince(dead + 0.05).empty()) << "the racket went on over the dead man";
}

}  // namespace
