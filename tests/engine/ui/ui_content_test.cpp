/*
 * Builds a whole screen from YAML text and drives it as a game would. The fixture writes the
 * screen and its animation controller to a scratch directory, the asset database loads them from
 * there, and a counting component shows which bindings fired. A second test spoils one spot of the
 * screen at a time and checks where the error points.
 */
#include <gtest/gtest.h>

#include "../render/scratch_dir.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/inspect/inspect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

struct Counter : Component {
  int bumps = 0;
  void Bump() { ++bumps; }
};
// Runs during static initialisation, before any test, so the names "Counter" and "Bump" are known
// when the YAML refers to them.
const bool registered =
    RegisterComponent<Counter>("Counter", [](auto& t) { t.Operation("Bump", &Counter::Bump); });

const char* kController = R"(
default: Show
states:
  Show: {clip: show}
clips:
  show:
    curves:
      - {path: Play, component: Image, property: fillAmount, keys: [[0, 0], [0.5, 1]]}
    events:
      - {time: 0.5, name: Shown}
)";

const char* kScreen = R"(
name: Screen
components:
  - Canvas: { match: 0 }
  - Counter: {}
  - Animator:
      controller: ui/screen.anim.yaml
      events: { Shown: [{target: ., call: Counter.Bump}] }
children:
  - name: Play
    components:
      - RectTransform: { anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 100], sizeDelta: [400, 150] }
      - Image: { picture: panel, type: Filled, fillMethod: Radial, fillOrigin: Top, color: "#FFC93C" }
      - Button: { onClick: [{target: .., call: Counter.Bump}] }
    children:
      - name: Label
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -20] }
          - Text: { text: "Play <sprite name=coin>", autoSize: true, maxSize: 90, outlineWidth: 6, horizontal: Centre }
)";

struct UiContentTest : ::testing::Test, testing::UiWorld {
  testing::ScratchDir dir;
  // The files are written inside the initialiser, so they exist before the database gets the
  // directory. It uses dir, which therefore has to be declared first.
  AssetDb assets{[this] {
    std::filesystem::create_directories(dir.File("ui"));
    dir.Write("ui/screen.anim.yaml", kController);
    dir.Write("ui/screen.yaml", kScreen);
    return std::filesystem::path(dir.File(""));
  }()};
  AnimatorSystem& animators = world.Install<AnimatorSystem>();

  UiContentTest() { world.Provide(&assets); }
  Object& Build() { return BuildFromTemplate(world, assets.Template("ui/screen.yaml"), assets.Options()); }
};

TEST_F(UiContentTest, ScreensAreBuiltFromContentWithTheirBindings) {
  Object& screen = Build();
  Object& play = *screen.Find("Play");
  Counter& counter = *screen.Get<Counter>();
  ui.SetScreenSize({540, 960});
  const Rect r = *ui.ScreenRectOf(play);
  // The canvas draws at half scale here, so 400 by 150 units become 200 by 75 pixels, centred at x
  // = (540 - 200) / 2 = 170. The 100 units above the bottom edge become 50 pixels, and screen y
  // counts down from the top.
  testing::ExpectRect(r, {170, 960 - 50 - 75, 200, 75});

  EXPECT_EQ(play.Get<UiImage>()->fillAmount, 0) << "the default state's first pose";
  RunFor(0.6);
  EXPECT_EQ(play.Get<UiImage>()->fillAmount, 1);
  EXPECT_EQ(counter.bumps, 1) << "the clip event reached its bound operation";

  Tap({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_EQ(counter.bumps, 2) << "the click reached its bound operation";

  const ObjectView view = Inspector::View(*screen.Find("Play/Label"));
  EXPECT_EQ(view.text, "Play <sprite name=coin>");
  ASSERT_TRUE(view.screenRect);
  EXPECT_TRUE(Inspector::View(play).touchable);
}

TEST_F(UiContentTest, BrokenScreensNameTheirFileAndLine) {
  struct Case {
    const char* from;
    const char* to;
    int line;  // in screen.yaml, or 0: the controller file
    const char* name;
  };
  const Case cases[] = {
      {"controller: ui/screen.anim.yaml", "controller: ui/screne.anim.yaml", 7, "ui/screne.anim.yaml"},
      {"type: Filled", "type: Filed", 13, "Filed"},
      {"call: Counter.Bump}] }\n", "call: Counter.Bmup}] }\n", 8, "Bmup"},
      {"autoSize: true", "autosize: true", 19, "autosize"},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string text = kScreen;
    text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
    const std::string file = "ui/broken" + std::to_string(++n) + ".yaml";  // the database reads a file once
    dir.Write(file, text);
    try {
      BuildFromTemplate(world, assets.Template(file), assets.Options());
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "built with " << c.to;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
      EXPECT_NE(e.File().find(file), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng
