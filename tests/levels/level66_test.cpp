// Level 66's state beyond its screenplay: the two targets route by the dropped prop's name, and a prop that a
// target does not take goes home (the template hides every prop that is dropped), with no loss counted; and
// her giggle, a repeating call, sounds on through every reaction until the bed gives way, and never again.
// The level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <cmath>
#include <string>

#include "core/level_base.hpp"
#include "engine/assets/event.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "kit/object_drag.hpp"
#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level66
components:
  - Level66:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Pals
      taiNgheDrag: ~/ObjectDragTaiNghe
      thucAnNhoDrag: ~/ObjectDragTuiNho
      phanSauTaiNgheObject: ~/ObjectDragTaiNghe/back
      timeDelayRunSoundGirlSmile: 1
      durationListenMusic: 1.5
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Pals, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/Pals}]
  - ControllInteractiveInGame: {}
children:
  - name: Pals
    components:
      - SkeletonAnimation: {skeletonData: levels/66/pals.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: ObjectDragTaiNghe
    position: [-4, 0, 0]
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {speedMoveBack: 20}}]
    children: [{name: back, active: false}]
  - name: ObjectDragTuiNho
    position: [0, -4, 0]
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {speedMoveBack: 20}}]
  - name: ObjectDragTuiTo
    position: [4, -4, 0]
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {speedMoveBack: 20}}]
)";

struct Level66Run : kit_test::LevelWorld {
  Level66Run()
      : LevelWorld({&AudioClipData::nhanVatNuCuoi66AudioClip, &AudioClipData::nhacKhiDeoTaiNgheAudioClip,
                    &AudioClipData::nhanVatNuLaHet66AudioClip}) {
    // Her giggle and her scream go by their own names.
    clips->nhanVatNuCuoi66AudioClip = eng::AudioClipRef("nhanVatNuCuoi66AudioClip", "blip");
    clips->nhanVatNuLaHet66AudioClip = eng::AudioClipRef("nhanVatNuLaHet66AudioClip", "blip");
    HearSounds();
    Open(kLevel);
    RunFor(0.2);
  }
  // The prop let go over a target, as the template wires it: the target's call, then the prop hides.
  void Drop(const char* prop, const char* target) {
    eng::Object& object = *level->Find(prop);
    object.Get<ObjectDrag>()->StartDrag();
    object.SetLocalPosition({1, 1, 0});
    const auto* type = eng::TypeRegistry::Instance().Find(level->Name());
    type->FindOperation(target)->invoke(Script(), {}, eng::EventArgs{&object, 0});
    object.Get<ObjectDrag>()->DontMoveBack();
    object.Get<ObjectDrag>()->SetInActive();
  }
  // What she plays over the pair's act, on her own track (empty when nothing does).
  std::string GirlOver() {
    return std::string(level->Find("Pals")->Get<eng::SkeletonAnimation>()->State().CurrentName(1));
  }
  bool AtHome(const char* prop, float x, float y) {
    const eng::Object& object = *level->Find(prop);
    const eng::Vec3 at = object.LocalPosition();
    return object.ActiveSelf() && std::abs(at.x - x) < 1e-3f && std::abs(at.y - y) < 1e-3f;
  }
};

TEST(Level66, APropATargetDoesNotTakeGoesHome) {
  struct Case {
    const char* prop;
    const char* target;
    const char* reaction;  // nothing when the target does not take it
    float homeX, homeY;
  } cases[] = {
      {"ObjectDragTuiNho", "DropGirl", nullptr, 0, -4},
      {"ObjectDragTuiTo", "DropGirl", nullptr, 4, -4},
      {"ObjectDragTaiNghe", "DropGirl", "Girl_NgheNhac", -4, 0},
      {"ObjectDragTaiNghe", "DropQuaiVat", "Monster_NgheNhac", -4, 0},
      {"ObjectDragTuiNho", "DropQuaiVat", "RacHat_1", 0, -4},
  };
  for (const Case& c : cases) {
    Level66Run run;
    const std::string what = std::string(c.prop) + " on " + c.target;
    run.Drop(c.prop, c.target);
    // (one she refuses is drawn again on the very next frame: it never blinks out as it bounces off her)
    run.Frame();
    if (!c.reaction) EXPECT_TRUE(run.level->Find(c.prop)->ActiveSelf()) << what << ": shown again at once";
    run.RunFor(0.05);
    EXPECT_EQ(run.Figure("Pals").animAction, c.reaction ? c.reaction : "Idle") << what;
    EXPECT_TRUE(run.RunUntil([&] { return run.AtHome(c.prop, c.homeX, c.homeY); }, 8)) << what << ": home";
    EXPECT_EQ(run.Figure("Pals").animAction, "Idle") << what << ": and the pair back at their game";
    EXPECT_FALSE(run.level->Find("ObjectDragTaiNghe/back")->ActiveSelf()) << what;
  }
}

// A bag dropped on her: she refuses it (a head shake for the big sack, a face at the little bag) over
// whatever the pair are doing, and it fades off again; a case that follows at once takes her whole figure,
// so her refusal stops with it.
TEST(Level66, SheWavesOffABagOnHerUntilACaseTakesOver) {
  {
    Level66Run run;
    run.Drop("ObjectDragTuiTo", "DropGirl");
    run.RunFor(0.1);
    EXPECT_EQ(run.GirlOver(), "Girl_No");
    EXPECT_EQ(run.Figure("Pals").animAction, "Idle") << "the pair's act goes on under it";
    EXPECT_TRUE(run.RunUntil([&] { return run.GirlOver().empty(); }, 3)) << "and it fades off";
  }
  {
    Level66Run run;
    run.Drop("ObjectDragTuiNho", "DropGirl");
    run.RunFor(0.3);
    ASSERT_EQ(run.GirlOver(), "Girl_Yuck");
    run.Drop("ObjectDragTaiNghe", "DropGirl");
    run.RunFor(0.05);
    EXPECT_EQ(run.Figure("Pals").animAction, "Girl_NgheNhac");
    EXPECT_TRUE(run.GirlOver().empty()) << "her refusal does not play on over the listening";
  }
}

TEST(Level66, HerGiggleSoundsOnUntilTheBedGivesWayAndNeverAgain) {
  Level66Run run;
  run.RunFor(2);
  EXPECT_GE(run.Heard("nhanVatNuCuoi66AudioClip"), 2);
  run.Drop("ObjectDragTaiNghe", "DropQuaiVat");
  const long before = run.Heard("nhanVatNuCuoi66AudioClip");
  run.RunFor(1.4);
  EXPECT_GT(run.Heard("nhanVatNuCuoi66AudioClip"), before) << "on through a fail";
  ASSERT_TRUE(run.RunUntil("Pals", "Idle", 4));
  run.RunFor(0.3);
  run.Drop("ObjectDragTuiTo", "DropQuaiVat");
  ASSERT_TRUE(run.RunUntil([&] { return run.Heard("nhanVatNuLaHet66AudioClip") > 0; }, 15)) << "her scream";
  const long atTheBreak = run.Heard("nhanVatNuCuoi66AudioClip");
  EXPECT_TRUE(run.RunUntil("Pals", "Die_Loop", 6));
  run.RunFor(4);
  EXPECT_EQ(run.Heard("nhanVatNuCuoi66AudioClip"), atTheBreak) << "no giggle once the bed broke";
}

}  // namespace
