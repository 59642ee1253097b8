// The kit as level templates name it: every component builds from content with its fields, and a misspelt
// field or value fails at its line.
#include "engine/assets/content_error.hpp"
#include "figure_rig.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/hint_controll.hpp"
#include "kit/object_drag_near_target.hpp"
#include "kit/object_move_to_path.hpp"
#include "kit/scale_camera_with_screen.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

// `figures` is initialised from `world`, which exists by then because the base class is
// constructed before this struct's own members.
struct ContentFixture : KitFixture {
  FigureRig figures{world};
};

TEST_F(ContentFixture, EveryKitComponentBuildsFromATemplate) {
  // A reference such as ~/man is looked up from the template's root, Level, so one child can bind
  // to another. Fields that have no expectation below are still exercised, because an unknown
  // field name throws ContentError out of Build and fails the test.
  eng::Object& level = Build(R"(
name: Level
components:
  - ControllInteractiveInGame: {isShowAnimation: false, isShowAnimationOdds: false}
children:
  - name: man
    components:
      - SkeletonAnimation: {skeletonData: figure.rig.yaml, animationName: Walk, loop: true}
      - TurnOffSlotSkeletonAnimation: {slotsHide: [turnon-Ball]}
      - Character: {defaultLayer: 6, isDirectRight: false}
  - name: robot
    components:
      - BoxCollider: {}
      - PathTween: {waypoints: [[2, 0]], duration: 3, autoPlay: false, shape: Smooth, loopType: Yoyo}
      - ObjectMoveToPath:
          speedMoveBack: 8
          callbackResumeMoveToPath: [{target: ~/man, call: Character.SetActionCharacterEvent, arg: Idle}]
  - name: bait
    components:
      - ObjectDragNearTarget: {target: ~/robot, distanceIsNear: 2}
      - ObjectDragOutSideCollision: {nameColliderExit: Box}
      - ObjectDropHandle: {pointDrop: ~/robot, hasSetParent: true, isSetDefaultLayer: false}
      - SetPositionSortNearTarget: {targetObject: ~/man, objectsSort: [~/robot], timeDelayCheckNext: 0.3}
      - SpawnObjectDrag: {}
  - name: road
    components:
      - SpriteRenderer: {size: [10, 2]}
      - BGScrollMovement: {typeScroll: Vertical, speedMovement: 2, isScrollRight: false}
  - name: walker
    components:
      - MovePathControll: {durationMove: 2, timeDelayStart: 1, timeDelayBetween: 3, nameAnimMove: Walk, nameAnimIdle: Idle}
      - HandleFocusFillAmount: {xMin: -1, xMax: 1}
      - HandTutorial: {speedHandSwipe: 2}
      - CameraMovementFelling: {speedMovement: 0.5}
      - HintControll: {timeDelayNextHint: 2, speedMoveHint: 4}
)");
  auto& man = *level.Find("man")->Get<Character>();
  EXPECT_EQ(man.defaultLayer, 6);
  // The template gives Character no action; "Walk" comes from animationName on the
  // SkeletonAnimation beside it.
  EXPECT_EQ(man.animAction, "Walk");
  auto& robot = *level.Find("robot")->Get<ObjectMoveToPath>();
  EXPECT_EQ(robot.speedMoveBack, 8);
  // `tweenPath` is not set in the template either: the component finds the PathTween on its own
  // object.
  EXPECT_TRUE(robot.tweenPath);
  // Invoking the event by hand runs the binding written in the template, so ~/man, the operation's
  // name and the argument Idle must all have resolved for `animAction` to change from Walk to
  // Idle.
  robot.callbackResumeMoveToPath.Invoke();
  EXPECT_EQ(man.animAction, "Idle") << "a figure's operation bound to a prop's event";
  EXPECT_EQ(level.Find("road")->Get<BGScrollMovement>()->typeScroll, BGScrollMovement::TypeScroll::Vertical);
  EXPECT_EQ(level.Find("bait")->Get<ObjectDragNearTarget>()->distanceIsNear, 2);
  EXPECT_FALSE(level.Get<ControllInteractiveInGame>()->isShowAnimation);
}

TEST_F(ContentFixture, AMisspeltFieldOrValueFailsAtItsLine) {
  struct Case {
    const char* yaml;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"name: a\ncomponents:\n  - ObjectDrag: {speedMoveBak: 5}\n", 3, "speedMoveBak"},
      {"name: a\ncomponents:\n  - BGScrollMovement:\n      typeScroll: Sideways\n", 4, "Sideways"},
      {"name: a\ncomponents:\n  - ObjectDropHandle: {pointDrop: ~/nowhere}\n", 3, "~/nowhere"},
  };
  for (const Case& c : cases) {
    try {
      Build(c.yaml);
      // Reached only if Build accepts the bad text. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.name;
      EXPECT_EQ(e.Name(), c.name);
    }
  }
}

// A level script asks for its figures with the acts it plays on them; a template that leaves one out fails as
// the level starts, naming what it lacks, instead of stalling a reaction later.
TEST_F(ContentFixture, AFigureWithoutAnActItsLevelPlaysFailsNamingTheAct) {
  eng::Object& level = Build(R"(
name: Level
children:
  - name: man
    components:
      - SkeletonAnimation: {skeletonData: figure.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
)");
  const eng::Handle<Character> man(*level.Find("man")->Get<Character>());
  // RequiredFigure takes the component that is asking as well as the figure; here the figure's own
  // Character plays both parts.
  const eng::Component& owner = *man;
  // With every act present the call hands back the very object behind the handle, so addresses are
  // compared.
  EXPECT_EQ(&kit::RequiredFigure(man, owner, "man", {"Idle", "Walk"}), man.get());
  // The first handle is valid but its figure has no Jump, so the message must quote the act; the
  // second is empty, so the message must carry the label "man" passed in the call.
  const std::pair<eng::Handle<Character>, const char*> faults[] = {{man, "'Jump'"}, {{}, "man"}};
  for (const auto& [figure, named] : faults) {
    try {
      // Idle was accepted above, which leaves Jump as the only act that can fail for the valid
      // handle.
      kit::RequiredFigure(figure, owner, "man", {"Idle", "Jump"});
      ADD_FAILURE() << named << ": no error";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kit_test
