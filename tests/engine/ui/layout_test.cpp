/*
 * Places rectangles by anchors and layout groups and compares the result with pixel rectangles
 * worked out by hand. A test builds objects under the canvas, may set a screen size, and reads the
 * final place through Screen. Positions given to Make grow upwards from the anchor, while screen
 * rectangles are measured from the top left, so a positive y offset makes the expected y smaller.
 * The canvas is laid out for 1080 x 1920, where one unit is one pixel.
 */
#include "engine/ui/layout.hpp"

#include <cmath>

#include "ui_fixture.hpp"

namespace eng {
namespace {

using testing::ExpectRect;

struct LayoutTest : testing::UiFixture {};

TEST_F(LayoutTest, AnchorsStretchAndPivotsPlaceAtTwoWindowSizes) {
  Object& panel = world.CreateObject("Panel", &canvasObject);
  panel.Add<RectTransform>().StretchToParent(40);
  // Hangs from the panel's top edge by its own top edge.
  Object& title = Make("Title", panel, {0.5f, 1}, {0, -100}, {300, 120});
  title.Get<RectTransform>()->pivot = {0.5f, 1};
  // Bottom-left corner, pivot at its own bottom left.
  Object& badge = Make("Badge", panel, {0, 0}, {10, 20}, {50, 50});
  badge.Get<RectTransform>()->pivot = {0, 0};

  ui.SetScreenSize({1080, 1920});
  ExpectRect(Screen(panel), {40, 40, 1000, 1840});
  // The panel's top edge is at 40 and the title's top hangs 100 below it, at 140. Centred on x =
  // 540 and 300 wide, it starts at 390.
  ExpectRect(Screen(title), {390, 140, 300, 120});
  // The panel's bottom edge is at 1880. The badge's lower edge is 20 above it and its top 50
  // higher still.
  ExpectRect(Screen(badge), {50, 1880 - 20 - 50, 50, 50});

  // Half the size, matching width: everything halves.
  ui.SetScreenSize({540, 960});
  EXPECT_FLOAT_EQ(canvas.Scale(), 0.5f);
  ExpectRect(Screen(panel), {20, 20, 500, 920});
  ExpectRect(Screen(title), {195, 70, 150, 60});

  // A taller phone: the canvas gains height in units, the panel stretches, the title stays by the top.
  ui.SetScreenSize({1080, 2400});
  EXPECT_FLOAT_EQ(canvas.Size().y, 2400);
  ExpectRect(Screen(panel), {40, 40, 1000, 2320});
  ExpectRect(Screen(title), {390, 140, 300, 120});
  // The panel now ends at 2360, and the badge keeps its 20 + 50 from that edge.
  ExpectRect(Screen(badge), {50, 2360 - 70, 50, 50});
}

TEST_F(LayoutTest, CanvasScaleBlendsWidthAndHeight) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // The two ratios are blended as powers, not averaged: 0.5 for the width and 1 for the height at
  // an even match give the square root of 0.5, about 0.707, not 0.75. When both ratios are 2, the
  // match makes no difference.
  for (const Case c : {Case{{1080, 1920}, 0.5f, 1}, Case{{540, 1920}, 0, 0.5f}, Case{{540, 1920}, 1, 1},
                       Case{{540, 1920}, 0.5f, std::sqrt(0.5f)}, Case{{2160, 3840}, 0.3f, 2}}) {
    canvas.match = c.match;
    ui.SetScreenSize(c.screen);
    ui.UpdateLayout();
    EXPECT_NEAR(canvas.Scale(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(canvas.Size().x * canvas.Scale(), c.screen.x, 1e-3);
  }
}

TEST_F(LayoutTest, RotationAndScaleComeFromTheObjectAboutThePivot) {
  Object& card = Make("Card", {0, 0}, {200, 100});
  card.SetLocalRotation(90);
  card.SetLocalScale({2, 2, 1});
  // Doubled to 400 x 200 and turned a quarter, the card covers 200 x 400 around the screen's
  // centre.
  ExpectRect(Screen(card), {540 - 100, 960 - 200, 200, 400}, "", 0.05f);
  card.Get<RectTransform>()->pivot = {0, 0.5f};  // turns about its left edge
  card.SetLocalScale({1, 1, 1});
  // The pivot stays at the centre (540, 960) and the card's length now points up from it, so it
  // covers y from 760 to 960: a positive angle turns counter-clockwise.
  ExpectRect(Screen(card), {540 - 50, 960 - 200, 100, 200}, "", 0.05f);
}

TEST_F(LayoutTest, ColumnsRowsAndGridsPlaceTheirChildren) {
  Object& list = Make("List", {0, 0}, {400, 1000});
  auto& column = list.Add<VerticalLayoutGroup>();
  column.padding = {10, 10, 20, 0};
  column.spacing = 5;
  column.childAlignment = ChildAlignment::UpperCentre;
  Object& a = Make("A", list, {0.5f, 0.5f}, {}, {100, 50});
  Object& hidden = Make("Hidden", list, {0.5f, 0.5f}, {}, {100, 50});
  hidden.SetActive(false);
  Object& b = Make("B", list, {0.5f, 0.5f}, {}, {200, 80});
  b.Get<RectTransform>()->pivot = {0,
                                   1};  // where a child's pivot is does not change where the layout puts it
  const Rect l = Screen(list);
  // The padding leaves 380 units from x = 10, so a 100 wide child starts at 10 + 140 = 150. B
  // follows at 20 + 50 + 5 = 75.
  ExpectRect(Screen(a), {l.x + 150, l.y + 20, 100, 50});
  ExpectRect(Screen(b), {l.x + 100, l.y + 75, 200, 80}, "inactive children take no room");

  // Controlled and expanded, the width becomes all of the 380 inside the padding. The height is
  // not controlled, so B keeps its 80.
  column.controlChildWidth = true;
  column.forceExpandWidth = true;
  ExpectRect(Screen(b), {l.x + 10, l.y + 75, 380, 80});

  Object& row = Make("Row", {0, -700}, {600, 100});
  auto& h = row.Add<HorizontalLayoutGroup>();
  h.controlChildWidth = h.controlChildHeight = h.forceExpandWidth = h.forceExpandHeight = true;
  h.spacing = 20;
  Object& left = Make("L", row, {0.5f, 0.5f}, {}, {10, 10});
  Object& right = Make("R", row, {0.5f, 0.5f}, {}, {10, 10});
  right.Add<LayoutElement>().preferredWidth = 200;
  const Rect r = Screen(row);
  // 600 less the gap is 580: R wants 200, L (which states nothing) 0, and the other 380 is shared evenly.
  ExpectRect(Screen(left), {r.x, r.y, 190, 100});
  ExpectRect(Screen(right), {r.x + 210, r.y, 390, 100});

  Object& grid = Make("Grid", {0, 500}, {350, 400});
  auto& g = grid.Add<GridLayoutGroup>();
  g.cellSize = {100, 60};
  g.spacing = {10, 10};
  std::vector<Object*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Make("C" + std::to_string(i), grid, {0.5f, 0.5f}, {}, {1, 1}));
  const Rect gr = Screen(grid);
  // Three cells and two gaps take 320; a fourth would need 430. The fourth cell therefore opens a
  // second row, 60 + 10 further down.
  ExpectRect(Screen(*cells[2]), {gr.x + 220, gr.y, 100, 60}, "three columns fit 350 wide");
  ExpectRect(Screen(*cells[3]), {gr.x, gr.y + 70, 100, 60});
  g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g.constraintCount = 2;
  g.childAlignment = ChildAlignment::UpperCentre;
  // Two columns take 210 of 350, so centring leaves 70 on the left. The fifth cell stands in the
  // third row, at 2 * 70.
  ExpectRect(Screen(*cells[4]), {gr.x + 70, gr.y + 140, 100, 60});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsItems) {
  Object& content = Make("Content", canvasObject, {0.5f, 1}, {}, {500, 0});
  // With the pivot on the top edge the content grows downwards from its anchor as items are added.
  content.Get<RectTransform>()->pivot = {0.5f, 1};
  auto& column = content.Add<VerticalLayoutGroup>();
  column.padding = {0, 0, 10, 10};
  column.spacing = 4;
  content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::Preferred;
  for (int i = 0; i < 3; ++i) Make("Item", content, {0.5f, 0.5f}, {}, {100, 100});
  EXPECT_FLOAT_EQ(Screen(content).h, 10 + 3 * 100 + 2 * 4 + 10);
  Make("Item", content, {0.5f, 0.5f}, {}, {100, 100});
  EXPECT_FLOAT_EQ(Screen(content).h, 10 + 4 * 100 + 3 * 4 + 10);
  EXPECT_FLOAT_EQ(Screen(content).w, 500) << "the width is not fitted";

  // With five items a working fitter would make it 10 + 500 + 16 + 10 = 536; the 432 from before
  // must stay.
  content.Get<ContentSizeFitter>()->SetEnabled(false);
  Make("Item", content, {0.5f, 0.5f}, {}, {100, 100});
  EXPECT_FLOAT_EQ(Screen(content).h, 10 + 4 * 100 + 3 * 4 + 10) << "a disabled fitter keeps the last size";
}

}  // namespace
}  // namespace eng
