// Level 51's own logic beyond its screenplay: an outcome put down in mid-leap waits for that leap to land,
// during her first leap as during the leaping loop, so no leap is ever cut short; and after the bowl she
// leaps on, the bowl back on its bench to be put down again, even when it was put down before her first leap
// (her first leap must then not come after the bowl's reaction, over the leaping it has started). The level's
// real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <string>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

// The girl, the bowl at (-3, 0) and the two pictures of what is put down under her.
constexpr const char* kLevelYaml = R"(
name: Level51
components:
  - Level51:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Girl
      monsterCharacter: ~/Monster
      batThucAnDrag: ~/Bowl
      batThucAnSprite: ~/BowlDown
      xengSprite: ~/SpadeDown
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}]  # never within the test
  - ControllInteractiveInGame: {}
children:
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/51/girl.figure.yaml, animationName: Leap_Loop, loop: true}
      - Character: {}
  - name: Monster
    components:
      - SkeletonAnimation: {skeletonData: cast/monster/monster.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Bowl
    position: [-3, 0, 0]
    components:
      - BoxCollider: {size: [0.8, 0.8]}
      - ObjectDrag: {speedMoveBack: 40}
      - Pickable:
          onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
          onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
  - {name: BowlDown, active: false}
  - {name: SpadeDown, active: false}
)";

struct Level51Run : kit_test::LevelWorld {
  Level51Run()
      : LevelWorld({&AudioClipData::nhanVatNuHuKhiDangBatNhayAudioClip,
                    &AudioClipData::tiengXengDapVaoMocAudioClip, &AudioClipData::mocDamXuyenQuaNguoiAudioClip,
                    &AudioClipData::nhanVatKeuLucChetAudioClip}) {
    Open(kLevelYaml);
    Step();
  }
  const std::string& Doing() { return Figure("Girl").animAction; }
  // Runs until she is in the air in her first leap, or in a leap of the loop after it.
  bool ReachLeap(const std::string& leap) {
    if (!RunUntil("Girl", "Leap_Start", 3)) return false;
    return leap == "Leap_Start" || RunUntil("Girl", "Leap_Loop", 3);
  }
  eng::Handle<eng::TrackEntry> Leap() { return Figure("Girl").skeletonAnimation->State().Current(0); }
  bool Shown(const char* name) const { return level->Find(name)->ActiveSelf(); }
};

TEST(Level51, AnOutcomeInMidLeapWaitsForTheLeapToLand) {
  struct Case {
    const char* leap;     // the leap she is in when the prop is put down
    const char* outcome;  // the case called
    const char* act;      // what she does once the leap has landed
    const char* picture;  // what is seen under her meanwhile
  };
  for (const Case c : {Case{"Leap_Start", "CaseFail", "Leap_Dia", "BowlDown"},
                       Case{"Leap_Loop", "CaseFail", "Leap_Dia", "BowlDown"},
                       Case{"Leap_Start", "CaseTrue", "Die", "SpadeDown"},
                       Case{"Leap_Loop", "CaseTrue", "Die", "SpadeDown"}}) {
    const std::string what = std::string(c.outcome) + " during " + c.leap;
    Level51Run run;
    ASSERT_TRUE(run.ReachLeap(c.leap)) << what;
    run.RunFor(0.3);  // up in the air
    const eng::Handle<eng::TrackEntry> leap = run.Leap();
    ASSERT_TRUE(leap) << what;
    auto landed = std::make_shared<bool>(false);
    leap->OnComplete([landed] { *landed = true; });

    run.Call(c.outcome);
    EXPECT_TRUE(run.Shown(c.picture)) << what << ": the prop is seen under her at once";
    ASSERT_TRUE(run.RunUntil("Girl", c.act, 3)) << what;
    EXPECT_TRUE(*landed) << what << ": the leap was cut short";
    run.RunFor(0.15);
    EXPECT_FALSE(run.Shown(c.picture)) << what << ": her own prop has taken over";
  }
}

TEST(Level51, AfterTheBowlSheLeapsOnAndTheBowlCanBePutDownAgain) {
  // The bowl put down before her first leap (while the level is still settling in), during it, and during
  // the leaping loop: the reaction starts her leaping again every time, and only that.
  for (const char* moment : {"", "Leap_Start", "Leap_Loop"}) {
    const std::string when = *moment ? std::string("during ") + moment : "before her first leap";
    Level51Run run;
    if (*moment) ASSERT_TRUE(run.ReachLeap(moment)) << when;
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil("Girl", "Leap_Dia", 3)) << when;
    EXPECT_FALSE(run.level->Find("Bowl")->Get<eng::BoxCollider>()->Enabled())
        << when << ": out of reach meanwhile";
    ASSERT_TRUE(run.RunUntil([&] { return run.Doing() != "Leap_Dia"; }, 4))
        << when << ": the bowl never came off";

    // Leap after leap she is at it, and the bowl is back on its bench within reach.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(run.Doing(), "Leap_Loop") << when;
      const eng::Handle<eng::TrackEntry> current = run.Leap();
      ASSERT_TRUE(run.RunUntil([&] { return run.Leap() != current; }, 2)) << when << ": the leaping stalled";
    }
    EXPECT_NEAR(run.level->Find("Bowl")->Position().x, -3, 1e-3) << when;
    EXPECT_TRUE(run.level->Find("Bowl")->Get<eng::BoxCollider>()->Enabled()) << when;

    run.Call("CaseTrue");
    EXPECT_TRUE(run.RunUntil("Girl", "Die_Loop", 6)) << when << ": the spade still wins";
  }
}

}  // namespace
