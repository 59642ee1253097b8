// Level 24's own logic beyond its screenplay: the book puts the patient to sleep and the blood rises at the
// next emptying of the bag, whenever in the ward's cycle it is given. Given while the nurse is on her way
// with a new bag, the emptied bag she is coming to change is not the one the blood rises in: her change of
// bag would cut the rise short and the level would wait for its end for ever. The level's real figures play
// on a bare gameplay hub with short recipes in place of its sounds, and with the template's own timings.
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level24
components:
  - Level24:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Patient
      womenCharacter: ~/Nurse
      nuocChuyenCharacter: ~/Drip
      poinWomenMoveIn: ~/NurseIn
      mobileDrag: ~/Phone
      fxBloodObject: ~/Blood
      timeWaitNuocChuyenStart: 2.0
      timeWaitWomenMoveIn: 1.8
      timeWaitHumanChangeIdleWhenWomenMoveIn: 1.4
      speedWomen: 2.4
      itemCollectEndLevelsConfig: [{pointSpawn: ~/NurseIn}]
  - ControllInteractiveInGame: {}
children:
  - name: Patient
    components:
      - SkeletonAnimation: {skeletonData: levels/24/patient.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Nurse
    position: [6.3, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/24/nurse.figure.yaml, animationName: Move, loop: true}
      - Character: {}
  - name: Drip
    components:
      - SkeletonAnimation: {skeletonData: levels/24/drip.rig.yaml, animationName: NuaBinh, loop: true}
      - Character: {}
  - {name: NurseIn, position: [-3.35, 0, 0]}
  - name: Phone
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Blood, active: false}
)";

struct Level24Run : kit_test::LevelWorld {
  Level24Run()
      : LevelWorld({&AudioClipData::tiengChuongAudioClip, &AudioClipData::nhanVatChetLucMatMauAudioClip},
                   {{&AudioClipData::ngayNguAudioClip, "ngayNguAudioClip"}}) {
    Open(kLevel);
  }
};

TEST(Level24, TheBookEndsInBloodAtTheNextEmptyingWheneverItIsGiven) {
  struct Moment {
    const char* what;
    const char* figure;
    const char* animation;
    double after;  // seconds on from the moment that figure was asked for that animation
  };
  const Moment moments[] = {
      {"while he waits for the bag to run dry", "Patient", "Idle", 0.5},
      {"while he rings", "Patient", "BatNutDo", 0.5},
      {"as the nurse sets off with a new bag", "Nurse", "Move_CamBinhNuoc", 0},
      {"while the nurse walks in", "Nurse", "Move_CamBinhNuoc", 2.0},
      {"while the nurse changes the bag", "Nurse", "ThayBinhNuoc", 0.5},
      {"while the nurse walks out", "Nurse", "Move", 0.5},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    Level24Run run;
    ASSERT_TRUE(run.RunUntil(m.figure, m.animation, 20));
    for (int i = 0; i < m.after * 60; ++i) run.Frame();

    run.Call("CaseTrue");
    ASSERT_TRUE(run.RunUntil("Patient", "Ngu", 10)) << "he reads himself to sleep";
    ASSERT_TRUE(run.RunUntil("Drip", "LenMau", 30)) << "the blood rises at the next emptying";
    EXPECT_NE(run.Figure("Patient").animAction, "BatNutDo") << "nobody rang";
    EXPECT_TRUE(run.RunUntil("Patient", "HoangHot", 5)) << "the rise ends, and he wakes to it";
    EXPECT_TRUE(run.level->Find("Blood")->ActiveSelf());
  }
}

}  // namespace
