/*
 * Sends presses, moves and releases through the UI and checks who gets them: buttons, groups,
 * blockers, masks and stacked canvases. The shared scene is a panel with a button whose label lies
 * on top of it, so a press in the middle first meets the label and has to find its way up to the
 * button. Several tests also draw the scene, because the order of the draw commands is the order
 * of hits reversed: what is drawn last is hit first. Panel, button and label give the three
 * commands that many expectations count.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raycast_blocker.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

// A panel with a labelled button in its middle.
struct ButtonScene : testing::UiWorld {
  Object& panel = Make("Panel", {0, 0}, {800, 800});
  UiImage& panelImage = panel.Add<UiImage>();
  Object& play = Make("Play", panel, {0.5f, 0.5f}, {0, 0}, {300, 120});
  Button& button = play.Add<Button>();
  int clicks = 0;

  ButtonScene() {
    play.Add<UiImage>();
    Object& label = Make("Label", play, {0.5f, 0.5f}, {}, {280, 100});
    label.Add<UiText>().text = "Play";
    // Also checks, on every click in every test, that the event names the button and not the label
    // that was hit.
    button.onClick.AddListener([this](const EventArgs& e) {
      EXPECT_EQ(e.object, &play);
      ++clicks;
    });
  }
  // 200 below the centre is past the button's half height of 60 and well inside the panel's 400.
  Vec2 Outside() { return Centre(play) + Vec2{0, 200}; }  // on the panel, off the button
};

// ButtonScene is kept apart from the gtest fixture so that a test can also make scenes of its own
// as plain locals.
struct PointerTest : ::testing::Test, ButtonScene {};

TEST_F(PointerTest, ButtonsClickOnlyWhenReleasedOverThemAndInteractable) {
  struct Case {
    const char* what;
    std::function<void(ButtonScene&)> setup;
    bool releaseInside;
    bool pressInside;
    int clicks;
  };
  const Case cases[] = {
      {"press and release on it (its label is hit first)", {}, true, true, 1},
      {"released off it", {}, false, true, 0},
      {"pressed off it", {}, true, false, 0},
      {"not interactable", [](ButtonScene& t) { t.button.interactable = false; }, true, true, 0},
      {"a group above refuses interaction",
       [](ButtonScene& t) { t.panel.Add<CanvasGroup>().interactable = false; }, true, true, 0},
      {"disabled", [](ButtonScene& t) { t.button.SetEnabled(false); }, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, since the setups disable the button or add a group, which would
    // spoil the cases after them.
    ButtonScene t;
    // Cases without a setup hold an empty function, and calling that would throw.
    if (c.setup) c.setup(t);
    const Vec2 in = t.Centre(t.play);
    t.ui.PointerDown(3, c.pressInside ? in : t.Outside());
    EXPECT_TRUE(t.ui.Captures(3)) << "the panel takes the press either way";
    t.ui.PointerMove(3, c.releaseInside ? in : t.Outside());
    t.ui.PointerUp(3, c.releaseInside ? in : t.Outside());
    EXPECT_EQ(t.clicks, c.clicks);
    EXPECT_FALSE(t.ui.Captures(3));
  }
}

TEST_F(PointerTest, PressSquashesAndSpringsBackWithAnOvershoot) {
  world.GetClock().SetTimeScale(0);  // the squash runs on real time
  const Vec2 at = Centre(play);
  ui.PointerDown(0, at);
  RunFor(0.15);
  const float pressed = play.Get<RectTransform>()->PressScale();
  EXPECT_LT(pressed, 0.92f);
  EXPECT_LT(Screen(play).w, 300 * 0.92f) << "the drawn and hit rectangle squashes too";
  ui.PointerUp(0, at);
  float highest = 0;
  // The spring ends where it began, so the overshoot can only be caught by looking at every frame.
  for (int i = 0; i < 60; ++i) {
    world.Step(1.0 / 60);
    highest = std::max(highest, play.Get<RectTransform>()->PressScale());
  }
  EXPECT_GT(highest, 1.01f);
  EXPECT_LT(highest, 1.1f);
  EXPECT_EQ(play.Get<RectTransform>()->PressScale(), 1) << "settled after a second";
  EXPECT_EQ(clicks, 1);

  button.interactable = false;
  ui.PointerDown(0, at);
  RunFor(0.15);
  EXPECT_EQ(play.Get<RectTransform>()->PressScale(), 1) << "a button that cannot be used does not squash";
}

TEST_F(PointerTest, GroupsMultiplyAlphaAndDecideWhatThePointerHits) {
  panelImage.color.a = 0.8f;
  auto& outer = panel.Add<CanvasGroup>();
  outer.alpha = 0.5f;
  play.Add<CanvasGroup>().alpha = 0.5f;
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].source, &panel);
  // The panel's own 0.8 times its group's 0.5. The button lies in both groups, so it and its label
  // get 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(drawn[0].tint.a, 0.4f);
  EXPECT_FLOAT_EQ(drawn[1].tint.a, 0.25f);
  EXPECT_EQ(drawn[2].kind, UiDrawKind::Text) << "children draw after their parent";
  EXPECT_FLOAT_EQ(drawn[2].tint.a, 0.25f);

  EXPECT_EQ(ui.Raycast(Centre(play))->Name(), "Label") << "the topmost element";
  // Lets go of the label too, though the group sits on its parent, so the panel behind them is
  // hit.
  play.Get<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(ui.Raycast(Centre(play)), &panel) << "the button's subtree lets the pointer through";
  outer.blocksRaycasts = false;
  EXPECT_FALSE(ui.WantsPointer(Centre(play))) << "nothing left: the world gets the pointer";
  outer.alpha = 0;
  // The list still holds the three commands of the first draw, so this also shows that Draw starts
  // it afresh.
  ui.Draw(drawn);
  EXPECT_TRUE(drawn.empty()) << "an invisible group draws nothing";
}

TEST_F(PointerTest, AnElementScaledToNothingCoversNoPixel) {
  // Covers the whole screen, so that a point near the corner has the panel to hit once the flat
  // banner is passed over.
  panel.Get<RectTransform>()->StretchToParent();
  Object& banner = Make("Banner", panel, {0.5f, 0.5f}, {0, 300}, {600, 120});
  banner.Add<UiText>().text = "Hidden between showings";
  banner.SetLocalScale({0, 0, 1});
  // Near the screen's corner, where a flat element's lost placement would put its rectangle.
  for (Vec2 corner : {Vec2{10, 10}, Vec2{40, 30}})
    EXPECT_EQ(ui.Raycast(corner), &panel) << "a flat banner takes no touch meant for what lies below";
  EXPECT_EQ(ui.Raycast(Centre(banner)), &panel) << "nor on its own spot";
}

TEST_F(PointerTest, BlockersWallOffEverythingDrawnBeforeThem) {
  // The panel spans x from 140 to 940, so (5, 5) is bare screen. The blocker has no size set and
  // still takes that point.
  EXPECT_FALSE(ui.WantsPointer({5, 5})) << "off the panel";
  Object& wall = world.CreateObject("Blocker", &canvasObject);
  auto& blocker = wall.Add<RaycastBlocker>();
  EXPECT_TRUE(ui.WantsPointer({5, 5}));
  Tap(Centre(play));
  EXPECT_EQ(clicks, 0);
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  EXPECT_EQ(drawn.size(), 3u) << "a clear blocker draws nothing";
  blocker.color = {0, 0, 0, 0.5f};
  ui.Draw(drawn);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn.back().kind, UiDrawKind::Solid);

  // Drawn first, it walls off nothing above it.
  wall.SetSiblingIndex(0);
  Tap(Centre(play));
  EXPECT_EQ(clicks, 1);
  wall.SetActive(false);
  EXPECT_FALSE(ui.WantsPointer({5, 5}));
}

TEST_F(PointerTest, MasksClipDrawingAndThePointer) {
  panel.Add<RectMask>();
  // The button now spans 150 to 450 right of the panel's centre. The panel ends at 400, so the
  // last 50 units lie outside the mask.
  play.Get<RectTransform>()->anchoredPosition = {300, 0};  // half of it hangs out of the panel
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_FALSE(drawn[0].clip) << "the mask clips its children, not itself";
  ASSERT_TRUE(drawn[1].clip);
  testing::ExpectRect(*drawn[1].clip, Screen(panel));
  const Rect b = Screen(play);
  // Five units in from the corner is on the button but not on its label, which is 10 smaller on
  // every side. That is why the name is Play here.
  EXPECT_EQ(ui.Raycast({b.x + 5, b.y + 5})->Name(), "Play");
  EXPECT_EQ(ui.Raycast({b.x + b.w - 5, b.y + 5}), nullptr) << "outside the mask nothing is hit";
}

TEST_F(PointerTest, CanvasesStackBySortOrder) {
  // A canvas of its own, outside the first one, so that only the sort order settles which of the
  // two lies on top.
  Object& top = world.CreateObject("Popup");
  auto& popupCanvas = top.Add<Canvas>();
  popupCanvas.sortOrder = 5;
  Object& sheet = Make("Sheet", top, {0.5f, 0.5f}, {}, {1000, 1000});
  sheet.Add<UiImage>();
  EXPECT_EQ(ui.Raycast(Centre(play)), &sheet);
  popupCanvas.sortOrder = -1;
  EXPECT_EQ(ui.Raycast(Centre(play))->Name(), "Label");
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  // The lower canvas is drawn first, in step with the pointer now passing over the sheet to the
  // label.
  EXPECT_EQ(drawn.front().source, &sheet);
  EXPECT_EQ(drawn.front().canvasOrder, -1);
}

}  // namespace
}  // namespace eng
