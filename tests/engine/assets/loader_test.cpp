/*
 * Takes YAML text through the asset loader and inspects the live objects that come out. Parse
 * turns the text into a shared template, BuildFromTemplate turns that into a tree of objects
 * inside a World, and the tests read the components found there. Widget, Step and Mood are
 * registered by a static initialiser, because the YAML refers to them by the strings given there.
 * Good content is checked for values, references, event calls, copies and nested files; bad
 * content is checked for the error it raises and for what stays in the scene.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/scene/world.hpp"

namespace eng {
namespace {

enum class Mood { Calm, Angry };

struct Step {
  float delay = 0;
  Handle<Object> point;
};

// A test component with one field of every kind the codecs know.
struct Widget : Component {
  int count = 0;
  float speed = 0;
  std::string label;
  Vec3 offset;
  Color tint;
  Mood mood = Mood::Calm;
  std::vector<Step> steps;
  Handle<Object> buddy;
  Handle<Widget> other;
  Event onPoke;
  bool awakeSawFields = false;
  int poked = 0;
  std::string lastText;
  // Records what was in place at the moment of the call: count must already be 3 and buddy must
  // already point at something. A test reads the flag later.
  void Awake() override { awakeSawFields = count == 3 && bool(buddy); }
  void Poke() { ++poked; }
  void Say(const std::string& s) { lastText = s; }
};

// Initialising this constant runs the registrations once, before gtest starts any test.
const bool registered = [] {
  EnumNames<Mood>::Set({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  RegisterRecord<Step>("Step", [](auto& t) {
    t.Field("delay", &Step::delay);
    t.Field("point", &Step::point);
  });
  return RegisterComponent<Widget>("Widget", [](auto& t) {
    t.Field("count", &Widget::count);
    t.Field("speed", &Widget::speed);
    t.Field("label", &Widget::label);
    t.Field("offset", &Widget::offset);
    t.Field("tint", &Widget::tint);
    t.Field("mood", &Widget::mood);
    t.Field("steps", &Widget::steps);
    t.Field("buddy", &Widget::buddy);
    t.Field("other", &Widget::other);
    t.Field("onPoke", &Widget::onPoke);
    t.Operation("Poke", &Widget::Poke);
    t.Operation("Say", &Widget::Say);
  });
}();

// The name "test.yaml" is only a label, no such file is read. It comes back from
// ContentError::File in the tests of bad content.
std::shared_ptr<ObjectTemplate> Parse(const char* text) {
  return std::make_shared<ObjectTemplate>(ReadYamlText(text, "test.yaml"), "test.yaml");
}

// gtest makes a new fixture for each test, so every test starts with its own World. The scene is
// declared after the world because its initialiser uses it.
struct LoaderFixture : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
};

TEST_F(LoaderFixture, BuildsATreeWithFieldsReferencesAndEvents) {
  // References are written as paths: arm/hand is the child hand of the child arm, and a lone dot
  // is the object that holds the component.
  auto t = Parse(R"(
name: root
position: [1, 2]
components:
  - Widget:
      count: 3
      speed: 2.5
      label: hello
      offset: [1, 2, 3]
      tint: "#FF000080"
      mood: Angry
      buddy: arm/hand
      other: arm
      steps: [{delay: 0.5, point: arm}, {delay: 1}]
      onPoke: [{target: arm, call: Widget.Poke}, {target: ., call: Widget.Say, arg: ouch}]
children:
  - name: arm
    rotation: 90
    components: [{Widget: {count: 7}}]
    children:
      - name: hand
        active: false
)");
  Object& root = BuildFromTemplate(world, t, {});
  auto* w = root.Get<Widget>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->awakeSawFields) << "Awake runs after every field and reference is set";
  EXPECT_EQ(w->label, "hello");
  // The last two digits of the colour are alpha: hex 80 is 128, out of 255.
  EXPECT_FLOAT_EQ(w->tint.a, 128 / 255.f);
  EXPECT_EQ(w->mood, Mood::Angry);
  EXPECT_EQ(w->buddy.get(), root.Find("arm/hand"));
  EXPECT_FALSE(w->buddy->ActiveSelf());
  ASSERT_EQ(w->steps.size(), 2u);
  EXPECT_EQ(w->steps[0].point.get(), root.Find("arm"));
  // The second step gives no point, so its handle stays empty.
  EXPECT_FALSE(w->steps[1].point);
  // The YAML names the object arm, but the handle is to a Widget, so it resolves to the component
  // on arm, whose count is 7.
  EXPECT_EQ(w->other->count, 7);
  // One Invoke runs both listed calls: Poke on the Widget of arm, and Say on the root's own Widget
  // with the text ouch.
  w->onPoke.Invoke();
  EXPECT_EQ(w->other->poked, 1);
  EXPECT_EQ(w->lastText, "ouch");
  EXPECT_FLOAT_EQ(root.LocalPosition().y, 2);

  // A copy is built afresh from the same content.
  Object* copy = Instantiate(world, root, {});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &root);
  // The copy's reference leads to its own hand, not to the one under the original root.
  EXPECT_EQ(copy->Get<Widget>()->buddy.get(), copy->Find("arm/hand"));
}

TEST_F(LoaderFixture, AUsedFileKeepsItsOwnValuesWhereTheUsingNodeSaysNothing) {
  const std::map<std::string, std::shared_ptr<ObjectTemplate>> files = {
      {"parts/lamp.yaml", Parse("name: lamp\nactive: false\nposition: [1, 1]\ncomponents: [{Widget: {count: 4}}]\n")},
      {"parts/shown.yaml", Parse("name: shown\n")}};
  BuildOptions options;
  // The lambda holds the map by reference, so the map must outlive the build. A path that is not
  // listed makes at() throw.
  options.resolveUse = [&files](const std::string& path) { return files.at(path); };
  auto t = Parse(R"(
name: room
children:
  - use: parts/lamp.yaml
  - use: parts/lamp.yaml
    name: lit
    active: true
    position: [5, 0]
  - use: parts/shown.yaml
    active: false
)");
  Object& room = BuildFromTemplate(world, t, options);
  Object* lamp = room.Find("lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->ActiveSelf()) << "the used file's own flag stands";
  EXPECT_FLOAT_EQ(lamp->LocalPosition().x, 1);
  EXPECT_EQ(lamp->Get<Widget>()->count, 4);
  Object* lit = room.Find("lit");
  ASSERT_NE(lit, nullptr);
  EXPECT_TRUE(lit->ActiveSelf()) << "the using node overrides what it names";
  EXPECT_FLOAT_EQ(lit->LocalPosition().x, 5);
  ASSERT_NE(room.Find("shown"), nullptr);
  EXPECT_FALSE(room.Find("shown")->ActiveSelf());
}

TEST_F(LoaderFixture, BadContentNamesFileLineAndName) {
  struct Case {
    const char* text;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"name: a\ncomponents:\n  - Widget: {spede: 1}\n", 3, "spede"},
      {"name: a\ncomponents:\n  - Gadget: {}\n", 3, "Gadget"},
      {"name: a\ncomponents:\n  - Widget:\n      buddy: nowhere\n", 4, "nowhere"},
      {"name: a\ncomponents:\n  - Widget:\n      mood: Grumpy\n", 4, "Grumpy"},
      {"name: a\ncomponents:\n  - Widget:\n      onPoke: [{target: ., call: Widget.Poek}]\n", 4, "Poek"},
      {"name: a\nchildern: []\n", 2, "childern"},
  };
  // All cases build into the same world, so anything a failed build left behind would still be
  // there for the check after the loop.
  for (const auto& c : cases) {
    try {
      // Parsing is inside the try as well, so an error counts whether it comes from reading the
      // text or from building it.
      BuildFromTemplate(world, Parse(c.text), {});
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "test.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
  world.Step(0);
  EXPECT_TRUE(scene.Roots().empty()) << "a failed build leaves nothing behind";
}

}  // namespace
}  // namespace eng
