/*
 * Checks the component that walks an object along waypoints, both built from YAML content and set
 * up in code. It covers pausing and resuming, the moment at which the start position is taken, and
 * content that must be refused.
 */
#include "engine/tween/path_tween.hpp"

#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

// Parses the text into a template and builds the object from it, so faulty content surfaces as an
// exception from this one call.
Object& Build(World& world, const char* yaml) {
  auto t = std::make_shared<ObjectTemplate>(ReadYamlText(yaml, "walker.yaml"), "walker.yaml");
  return BuildFromTemplate(world, t, {});
}

TEST_F(TweenFixture, APathFromContentWalksItsWaypointsAndGoesOnFromAPause) {
  // From (1, 0) the course is 4 + 4 units long, and as speedBased turns the duration into a speed,
  // 2 units a second take 4 seconds. One second leads to x = 3; two more make 6 units, which is 2
  // up the second leg.
  Object& robot = Build(world, R"(
name: robot
position: [1, 0]
components:
  - PathTween: {waypoints: [[5, 0], [5, 4]], duration: 2, speedBased: true, loops: 1, ease: Linear, space: Local}
)");
  auto& path = *robot.Get<PathTween>();
  Seconds(1);
  ExpectNear(robot.LocalPosition(), {3, 0, 0}, 0.05f);
  path.Pause();
  Seconds(1);
  ExpectNear(robot.LocalPosition(), {3, 0, 0}, 0.05f);
  path.Play();
  Seconds(2);
  // On from where it stopped, round the corner.
  ExpectNear(robot.LocalPosition(), {5, 2, 0}, 0.05f);
  Seconds(2);
  ExpectNear(robot.LocalPosition(), {5, 4, 0});
  EXPECT_FALSE(path.GetTween().IsActive()) << "one run, then done";
  path.Play();
  Seconds(1);
  ExpectNear(robot.LocalPosition(), {5, 4, 0});  // a finished course stays finished
}

TEST_F(TweenFixture, APathThatDoesNotPlayByItselfStartsFromWhereTheObjectStandsAtItsFirstPlay) {
  // Inactive while the component is configured, so that it wakes with autoPlay already off and its
  // waypoints in place.
  obj.SetActive(false);
  auto& path = obj.Add<PathTween>();
  path.autoPlay = false;
  path.relative = true;
  path.waypoints = {{2, 0, 0}};
  path.duration = 1;
  path.loops = 2;
  path.loopType = LoopType::Yoyo;
  obj.SetActive(true);
  Seconds(1);
  EXPECT_EQ(X(), 0);
  // Moved after activation but before the first Play: the relative waypoint leads to -1 + 2 = 1. A
  // start taken on activation would lead to 2.
  obj.SetLocalPosition({-1, 0, 0});
  path.Play();
  Seconds(1);
  EXPECT_NEAR(X(), 1, 1e-3);
  Seconds(1);
  EXPECT_NEAR(X(), -1, 1e-3) << "and back";
}

TEST_F(TweenFixture, APathWithoutWaypointsIsAContentError) {
  EXPECT_THROW(Build(world, "name: fish\ncomponents:\n  - PathTween: {duration: 1}\n"), ContentError);
  // Waypoints are given here, so the misspelt ease name alone must cause the error.
  EXPECT_THROW(Build(world, "name: fish\ncomponents:\n  - PathTween: {ease: OutQaud, waypoints: [[1, 1]]}\n"),
               ContentError);
}

}  // namespace
}  // namespace eng::testing
