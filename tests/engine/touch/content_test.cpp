/*
 * Builds objects from YAML text and checks that touch events written there reach the operations of
 * a component on the parent object. Judge is registered under a content name, logs each call it
 * receives, and the test compares that log after real pointer input. The same level then serves to
 * check what the inspector reports about touchable objects, and a second test checks the error for
 * an unknown field.
 */
#include <gtest/gtest.h>

#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/inspect/inspect.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

// Stands in for a level script: its operations are what the touch components are wired to.
struct Judge : Component {
  std::vector<std::string> calls;
  void Drop(Object& o) { calls.push_back("Drop " + o.Name()); }
  void DropWithFinger(Object& o, int finger) {
    calls.push_back("Reached " + o.Name() + " " + std::to_string(finger));
  }
  void Click() { calls.push_back("Click"); }
};

// Runs as a static initializer, before the tests, because Build can only resolve "TouchJudge" and
// its operation names once they are registered.
const bool registered = RegisterComponent<Judge>("TouchJudge", [](auto& t) {
  t.Operation("Drop", &Judge::Drop);
  t.Operation("DropWithFinger", &Judge::DropWithFinger);
  t.Operation("Click", &Judge::Click);
});

// The name "level.yaml" only labels the text; no file is read.
Object& Build(World& world, const char* text) {
  return BuildFromTemplate(
      world, std::make_shared<ObjectTemplate>(ReadYamlText(text, "level.yaml"), "level.yaml"), {});
}

TEST_F(TouchFixture, ALevelWiredInContentHearsItsDropsAndTaps) {
  Object& level = Build(world, R"(
name: level
components: [{TouchJudge: {}}]
children:
  - name: ObjectDragBottle
    position: [-3, 0]
    components:
      - CircleCollider: {radius: 1}
      - Pickable:
          onDroppedOn: [{target: .., call: TouchJudge.DropWithFinger}]
  - name: man
    position: [3, 0]
    components:
      - PolygonCollider: {points: [[-1.5, -1.5], [1.5, -1.5], [0, 2]]}
      - DropTarget: {onDropped: [{target: .., call: TouchJudge.Drop}]}
  - name: bell
    position: [0, 4]
    components:
      - BoxCollider: {size: [2, 1], isTrigger: true}
      - TapTarget: {onTap: [{target: .., call: TouchJudge.Click}]}
)");
  Drag({-3, 0}, {3, 0});
  touch.PointerDown(0, Px({0, 4}));
  touch.PointerUp(0, Px({0, 4}));
  Step();
  // The target's onDropped comes before the prop's onDroppedOn. Each event hands over the other
  // party: Drop gets the bottle, DropWithFinger gets the man and finger 0, and Click takes no
  // argument.
  EXPECT_EQ(level.Get<Judge>()->calls, (Log{"Drop ObjectDragBottle", "Reached man 0", "Click"}));

  // The developer tool finds where to put a finger, and whether it would act there.
  const ObjectView bell = Inspector::View(*level.Find("bell"));
  ASSERT_TRUE(bell.screenRect.has_value());
  // The bell is 2 by 1 units around (0, 4). At 10 px a unit, with the world origin at pixel (50,
  // 50) and y turned over, it spans x 40 to 60 and y 5 to 15.
  EXPECT_EQ(*bell.screenRect, (Rect{40, 5, 20, 10}));
  EXPECT_TRUE(bell.touchable);
  EXPECT_TRUE(Inspector::View(*level.Find("man")).touchable) << "a drop target is acted on by dropping";
  level.Find("bell")->Get<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Inspector::View(*level.Find("bell")).touchable);
  // The level has no collider of its own, and those of its children do not give it a rectangle.
  EXPECT_FALSE(Inspector::View(level).screenRect.has_value());
}

TEST_F(TouchFixture, AMisspeltTouchFieldNamesItsLine) {
  try {
    Build(world,
          "name: a\ncomponents:\n  - BoxCollider: {size: [1, 1]}\n  - Pickable: {dragOnlyWhilePickabel: "
          "true}\n");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // The line is that of the misspelt key inside the component, not the start of the object or of
    // its component list.
    EXPECT_EQ(e.Line(), 4);
    EXPECT_NE(std::string(e.what()).find("dragOnlyWhilePickabel"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng::touch_test
