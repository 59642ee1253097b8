// Level 23's balls beyond its screenplay: the ball the lad gives up for a new one bounces back to its place
// (out of reach on the way) and can be handed over again, a ball that misses him bounces back, and once the
// basketball is his, whichever ball he had is back and nothing more can be handed over. The level's real
// figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

// A ball as the level's template has it: taken when dropped on him (and his script told which), bounced
// back by the script when dropped anywhere else.
std::string Ball(const char* name, const char* at, const char* outcome) {
  return fmt::format(R"(
  - name: {}
    position: {}
    components:
      - BoxCollider: {{size: [0.8, 0.8]}}
      - ObjectDrag: {{speedMoveBack: 40}}
      - Pickable:
          onDragBegin: [{{target: ., call: ObjectDrag.StartDrag}}]
          onDragEnd: [{{target: "~", call: Level23.BallLetGo}}]
          onDroppedOn:
            - {{target: ., call: ObjectDrag.DontMoveBack}}
            - {{target: ., call: ObjectDrag.SetInActive}}
            - {{target: "~", call: Level23.{}}}
)",
                     name, at, outcome);
}

// The lad's drop target round (0, 0); the tennis ball and the football on the left, the basketball on the
// right.
std::string LevelYaml() {
  return R"(
name: Level23
components:
  - Level23:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      denCharacter: ~/Lamp
      tenisDrag: ~/Tennis
      bongDaDrag: ~/Football
      timeWaitDapBongRo: 1
      timeWaitBongDa: 1
      timeWaitTenis: 1
      timeWaitComplete: 2
      stregthShakePositionCam: 0.1
      stregthShakePositionCamEnd: 0.3
      missPuff: ~/Puff
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    position: [0, -1, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/23/man.figure.yaml, animationName: TangBongTennis, loop: true}
      - Character: {}
  - name: Lamp
    position: [0, 6, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/23/lamp.rig.yaml, animationName: LacNhe, loop: true}
      - Character: {}
  - name: Target
    components: [{BoxCollider: {size: [1.5, 1.5]}}, {DropTarget: {}}]
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
  - name: Puff
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/dust/dust.rig.yaml, animationName: Puff, loop: false}
      - Character: {}
)" + Ball("Tennis", "[-3, 1, 0]", "CaseFailTenis") +
         Ball("Football", "[-3, -1, 0]", "CaseFailBongDa") + Ball("Basketball", "[3, 0, 0]", "CaseTrue");
}

struct Level23Run : kit_test::LevelWorld {
  Level23Run()
      : LevelWorld({&AudioClipData::tangBongTenisAudioClip, &AudioClipData::tangBongDaAudioClip,
                    &AudioClipData::dapBongRoAudioClip, &AudioClipData::biDeAudioClip,
                    &AudioClipData::hetKhiBiTruotNgaAudioClip}) {
    Open(LevelYaml());
    Step();
  }
  eng::Object& Ball(const char* name) { return *level->Find(name); }
  // The ball lies shown at its place.
  bool Back(const char* name, eng::Vec2 place) {
    eng::Object& ball = Ball(name);
    const eng::Vec2 at = ball.Position().xy();
    return ball.ActiveSelf() && std::abs(at.x - place.x) < 0.01f && std::abs(at.y - place.y) < 0.01f;
  }
  bool Pickable(const char* name) { return Ball(name).Get<eng::Collider>()->Enabled(); }
  // Back at its place, and it can be picked up again.
  bool AtItsPlace(const char* name, eng::Vec2 place) { return Back(name, place) && Pickable(name); }
  // Hands a ball over (or misses him) and lets the game settle, a ball on its way home included.
  void Throw(eng::Vec2 from, eng::Vec2 to) {
    Drag(from, to);
    RunFor(0.9);
  }
};

TEST(Level23, TheBallHeGivesUpBouncesBackToItsPlaceAndSoDoesAMiss) {
  Level23Run run;
  ASSERT_TRUE(run.RunUntil("Man", "TangBongTennis", 2));
  run.RunFor(0.2);
  EXPECT_FALSE(run.Ball("Tennis").ActiveSelf()) << "he opens with the tennis ball in play";

  run.Throw({-3, -1}, {0, 3});
  EXPECT_TRUE(run.AtItsPlace("Football", {-3, -1})) << "a miss bounces back";
  EXPECT_EQ(run.Figure("Man").animAction, "TangBongTennis");

  run.Drag({-3, -1}, {0, 0});
  run.RunFor(0.25);
  EXPECT_EQ(run.Figure("Man").animAction, "TangBong");
  EXPECT_TRUE(run.Ball("Tennis").ActiveSelf()) << "the tennis ball he gave up is seen on its way home";
  EXPECT_FALSE(run.Back("Tennis", {-3, 1}));
  EXPECT_FALSE(run.Pickable("Tennis")) << "it cannot be caught on its way";
  run.RunFor(0.65);
  EXPECT_FALSE(run.Ball("Football").ActiveSelf());
  EXPECT_TRUE(run.AtItsPlace("Tennis", {-3, 1})) << "the tennis ball is back on its stool";

  run.Throw({-3, 1}, {0, 0});
  EXPECT_EQ(run.Figure("Man").animAction, "TangBongTennis") << "the tennis ball can be handed back";
  EXPECT_TRUE(run.AtItsPlace("Football", {-3, -1}));

  run.Throw({3, 0}, {0, 0});
  EXPECT_EQ(run.Figure("Man").animAction, "DapBongRo");
  EXPECT_TRUE(run.Back("Tennis", {-3, 1})) << "the tennis ball is back";
  EXPECT_FALSE(run.Pickable("Football")) << "nothing more can be handed over";
  EXPECT_FALSE(run.Pickable("Tennis")) << "not even the ball that came home after the game was over";
  run.Throw({-3, -1}, {0, 0});
  EXPECT_EQ(run.Figure("Man").animAction, "DapBongRo");
}

}  // namespace
