/*
 * Drags, flicks and jumps a scrolling list and checks where its content ends up. The content hangs
 * from the view's top edge by its own top edge, so its anchored y is the distance scrolled: 0 at
 * the top, 600 at the end. The normalized position runs the other way, 1 at the top and 0 at the
 * end. A layout group and a size fitter give the content its height, so the layout must have run
 * before a test can rely on the travel.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_indicator.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

// A 600 x 400 view over a column of ten 100-high items (1000 high): 600 units of travel.
struct ScrollTest : testing::UiFixture {
  Object& view = Make("View", {0, 0}, {600, 400});
  ScrollRect& scroll = view.Add<ScrollRect>();
  Object& content = Make("Content", view, {0.5f, 1}, {}, {600, 0});
  RectTransform& contentRect = *content.Get<RectTransform>();
  std::vector<Object*> items;
  int clicks = 0;

  ScrollTest() {
    view.Add<UiImage>();
    view.Add<RectMask>();
    contentRect.pivot = {0.5f, 1};
    content.Add<VerticalLayoutGroup>();
    content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::Preferred;
    for (int i = 0; i < 10; ++i) {
      Object& item = Make("Item" + std::to_string(i), content, {0.5f, 0.5f}, {}, {600, 100});
      item.Add<UiImage>();
      items.push_back(&item);
    }
    items[1]->Add<Button>().onClick.AddListener([this](const EventArgs&) { ++clicks; });
    // Set once the items exist, and followed by a layout pass, so the fitted height of 1000 is in
    // place before the first drag or jump.
    scroll.content = &contentRect;
    ui.UpdateLayout();
  }
  float Y() const { return contentRect.anchoredPosition.y; }
  // Drags by `dy` screen pixels (negative: upwards) in ten frames, and lets go.
  void Drag(Vec2 from, float dy) {
    ui.PointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
      ui.PointerMove(0, from + Vec2{0, dy * float(i) / 10});
      // Time has to pass between the moves: the speed that carries the list on after the release
      // comes from movement over time.
      world.Step(1.0 / 60);
    }
    ui.PointerUp(0, from + Vec2{0, dy});
  }
};

TEST_F(ScrollTest, DraggingMovesTheContentWithTheFingerThenItCoastsAndStops) {
  ui.SetScreenSize({540, 960});  // half scale: 150 pixels are 300 units
  // Starts 80 pixels below the centre, still inside the view, which is 100 pixels to each side at
  // half scale. Moving up by 150 pixels scrolls 300 units, half of the travel.
  Drag(Centre(view) + Vec2{0, 80}, -150);
  EXPECT_NEAR(Y(), 300, 0.5f);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0.5f, 1e-3);
  EXPECT_GT(scroll.Velocity().y, 100) << "the flick left it moving";
  RunFor(0.2);
  EXPECT_GT(Y(), 310) << "it coasts on";
  RunFor(5);
  EXPECT_EQ(scroll.Velocity().y, 0);
  EXPECT_GE(Y(), 300);
  EXPECT_LE(Y(), 600) << "and comes to rest within the ends";
}

TEST_F(ScrollTest, PastAnEndItStretchesAndSpringsBackOrIsHeld) {
  // Without inertia the release adds no coasting, so what moves the list afterwards is only the
  // spring.
  scroll.inertia = false;
  Drag(Centre(view), 200);  // pull the top of the list down
  EXPECT_LT(Y(), -20) << "it gives a little";
  EXPECT_GT(Y(), -200) << "but less than the finger";
  RunFor(1);
  EXPECT_NEAR(Y(), 0, 1e-3) << "and springs back to the end";

  scroll.movement = ScrollRect::Movement::Clamped;
  Drag(Centre(view), 200);
  EXPECT_NEAR(Y(), 0, 1e-3);
  // Goes far past the view's upper edge. The drag goes on counting out there, and the position
  // stops at the end of the travel.
  Drag(Centre(view), -1500);
  EXPECT_NEAR(Y(), 600, 1e-3) << "clamped at the other end too";
}

TEST_F(ScrollTest, ADragOverAButtonScrollsInsteadOfClicking) {
  // The button fills the second row, 100 to 200 down the list, which is in view at the start.
  const Vec2 onButton = Centre(*items[1]);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  Drag(onButton, -100);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(items[1]->Get<Button>()->Pressed()) << "the drag ended the press";
  EXPECT_NEAR(Y(), 100, 0.5f);
}

TEST_F(ScrollTest, ScrollsAnItemIntoViewTheLeastWayAndWithinTheEnds) {
  // The item's lower edge at 800 less the view's 400 gives 400, the smallest scroll that shows all
  // of it.
  scroll.ScrollIntoView(*items[7]->Get<RectTransform>());
  EXPECT_FLOAT_EQ(Y(), 400) << "item 7 (700-800) meets the bottom of the view";
  scroll.ScrollIntoView(*items[5]->Get<RectTransform>());
  EXPECT_FLOAT_EQ(Y(), 400) << "already in view: nothing moves";
  scroll.ScrollIntoView(*items[2]->Get<RectTransform>());
  EXPECT_FLOAT_EQ(Y(), 200) << "item 2 meets the top";
  // The last argument is a margin: 600 + 50 - 400 = 250.
  scroll.ScrollIntoView(*items[5]->Get<RectTransform>(), 0, 50);
  EXPECT_FLOAT_EQ(Y(), 250) << "item 5 (500-600) in view, but kept 50 clear of the bottom";
  // Back to 200, so that the timed scroll below starts from a known place.
  scroll.ScrollIntoView(*items[2]->Get<RectTransform>());

  // With a time given, the scroll is animated: halfway through the 0.4 s it lies between 200 and
  // 600, and by 0.5 s it has arrived.
  scroll.ScrollIntoView(*items[9]->Get<RectTransform>(), 0.4f);
  RunFor(0.2);
  EXPECT_GT(Y(), 200);
  EXPECT_LT(Y(), 600);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(Y(), 600);

  scroll.SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll.SetNormalizedPosition({0, 0.25f});
  // A quarter is measured from the end of the list, so 0.75 of the 600 units are scrolled.
  EXPECT_FLOAT_EQ(Y(), 450);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0.25f, 1e-5);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Six tiles of 200 make 1200 units behind a 600 wide view, again 600 of travel. Scrolling to the
// right moves the content to the left, so its x runs from 0 down to -600. The normalized position
// runs from 0 at the left end to 1 at the right, with the position's sign turned round.
TEST(HorizontalScroll, RunsAlongXWithTheSameRules) {
  testing::UiWorld w;
  Object& view = w.Make("Strip", {0, 0}, {600, 200});
  view.Add<UiImage>();
  auto& scroll = view.Add<ScrollRect>();
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.inertia = false;
  // Anchor and pivot are both on the left edge, so the content grows to the right and x = 0 is the
  // start of the strip.
  Object& content = w.Make("Content", view, {0, 0.5f}, {}, {0, 200});
  auto& rt = *content.Get<RectTransform>();
  rt.pivot = {0, 0.5f};
  content.Add<HorizontalLayoutGroup>();
  content.Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::Preferred;
  std::vector<Object*> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(&w.Make("Tile", content, {0.5f, 0.5f}, {}, {200, 200}));
    items.back()->Add<UiImage>();
  }
  scroll.content = &rt;
  w.ui.UpdateLayout();
  EXPECT_FLOAT_EQ(w.Screen(content).w, 1200);

  const Vec2 from = w.Centre(view);
  w.ui.PointerDown(0, from);
  for (int i = 1; i <= 10; ++i) {
    w.ui.PointerMove(0, from + Vec2{-30.f * float(i), 40});  // the sideways part is ignored
    w.world.Step(1.0 / 60);
  }
  w.ui.PointerUp(0, from + Vec2{-300, 40});
  EXPECT_NEAR(rt.anchoredPosition.x, -300, 0.5f);
  EXPECT_EQ(rt.anchoredPosition.y, 0);
  EXPECT_NEAR(scroll.NormalizedPosition().x, 0.5f, 1e-3);

  // The last tile ends at 1200, so the view has to go all the way; the first tile then brings it
  // all the way back.
  scroll.ScrollIntoView(*items[5]->Get<RectTransform>());
  EXPECT_NEAR(rt.anchoredPosition.x, -600, 1e-3);
  EXPECT_NEAR(scroll.NormalizedPosition().x, 1, 1e-5);
  scroll.ScrollIntoView(*items[0]->Get<RectTransform>());
  EXPECT_NEAR(rt.anchoredPosition.x, 0, 1e-3);
}

// The thumb is as long as the share in view (400 of 1000) and stands where the view does; a list that fits
// hides the bar.
TEST_F(ScrollTest, TheIndicatorShowsTheShareInViewAndWhereTheViewStands) {
  Object& track = Make("Track", view, {1, 0.5f}, {}, {20, 400});
  auto& group = track.Add<CanvasGroup>();
  Object& thumb = Make("Thumb", track, {0.5f, 0.5f}, {}, {0, 0});
  auto& bar = track.Add<ScrollIndicator>();
  bar.scrollRect = &scroll;
  bar.thumb = thumb.Get<RectTransform>();
  // A few frames pass before reading, here and after each change below, so that the indicator can
  // follow the scroll position.
  RunFor(0.05);
  const RectTransform& rt = *thumb.Get<RectTransform>();
  // The thumb is placed by its anchors, as shares of the track: 400 of 1000 in view is 0.4, so at
  // the top it reaches from 0.6 to 1.
  EXPECT_NEAR(rt.anchorMin.y, 0.6f, 1e-3) << "at the top of the list the thumb is at the top";
  EXPECT_NEAR(rt.anchorMax.y, 1.0f, 1e-3);
  EXPECT_EQ(group.alpha, 1);

  scroll.SetNormalizedPosition({0, 0});
  RunFor(0.05);
  EXPECT_NEAR(rt.anchorMin.y, 0.0f, 1e-3) << "at the bottom, at the bottom";
  EXPECT_NEAR(rt.anchorMax.y, 0.4f, 1e-3);

  // Leaves items 0 to 3, which are 400 high together, exactly the view's height. The bar must hide
  // at an exact fit too, not only when there is room to spare.
  for (int i = 4; i < 10; ++i) items[size_t(i)]->SetActive(false);
  ui.UpdateLayout();
  RunFor(0.05);
  EXPECT_EQ(group.alpha, 0) << "four items fit the view: nothing to scroll";
}

}  // namespace
}  // namespace eng
