/*
 * Checks that auto-sized UI text gets the largest font size its box allows. The first test calls
 * the fitter directly and measures its answer with the same metrics the fitter used. The second
 * goes through the UI system's draw commands, where the outline has to shrink along with the font.
 */
#include "engine/ui/text_fit.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

TEST(TextFit, ChoosesTheLargestSizeThatStaysInTheBox) {
  const testing::FakeMetrics metrics;
  struct Case {
    const char* text;
    Vec2 box;
  };
  // With these metrics and no outline, "Play" at size s is 2s wide and 1.2s high. In 400 by 120
  // the height would allow 100, so the cap of 96 decides; in 100 by 120 the width stops it at 50.
  const Case cases[] = {
      {"Play", {400, 120}},
      {"Play", {100, 120}},
      {"Tap the bottle before the man drinks it", {600, 200}},
      {"Tap the bottle before the man drinks it", {300, 120}},
      {"Gold <sprite name=coin> 1200", {250, 80}},
      {"Unbreakablewordthatnevercanwrap", {500, 300}},
      {"Two\nlines", {200, 200}},
  };
  for (const Case& c : cases) {
    for (const float outline : {0.f, 6.f}) {
      const TextFitRequest req{c.text, c.box, 14, 96, true, 1, outline};
      const float size = FitFontSize(req, metrics);
      SCOPED_TRACE(::testing::Message() << c.text << " in " << c.box.x << "x" << c.box.y << " -> " << size);
      EXPECT_GE(size, 14);
      EXPECT_LE(size, 96);
      // The outline is given for the maximum size and scales with the font: 6 at 96 becomes 3 at
      // 48.
      const float scaledOutline = outline * size / 96;
      const Vec2 got = metrics.MeasureText({c.text, size, c.box.x, 1, scaledOutline});
      EXPECT_LE(got.x, c.box.x + 1e-3f);
      EXPECT_LE(got.y, c.box.y + 1e-3f);
      // A little larger would spill (unless it is already as large as allowed).
      if (size < 96) {
        const float bigger = size + 1;
        const Vec2 over = metrics.MeasureText({c.text, bigger, c.box.x, 1, outline * bigger / 96});
        EXPECT_TRUE(over.x > c.box.x || over.y > c.box.y);
      }
    }
  }
  // No allowed size fits: the floor, and content must give it more room.
  EXPECT_EQ(FitFontSize({"A much too long label", {40, 20}, 14, 96}, metrics), 14);
}

struct TextDrawTest : testing::UiFixture {};

TEST_F(TextDrawTest, AutoSizedTextShrinksWithItsBoxAndKeepsItsLook) {
  Object& label = Make("Label", {0, 0}, {500, 100});
  auto& text = label.Add<UiText>();
  text.text = "Level <sprite name=skull> 12";
  text.autoSize = true;
  text.minSize = 20;
  text.maxSize = 80;
  text.outlineWidth = 8;
  text.color = {1, 0.79f, 0.24f, 1};
  text.horizontal = HorizontalAlign::Left;
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, UiDrawKind::Text);
  EXPECT_EQ(drawn[0].text, text.text);
  EXPECT_EQ(drawn[0].look.horizontal, HorizontalAlign::Left);
  EXPECT_EQ(drawn[0].tint, text.color);
  // The height decides here: one line with its outline takes 1.4 times the size, so 100 allows
  // about 71. At width 250 the ten characters take 5.2 times the size, which allows about 48.
  const float wide = drawn[0].look.fontSize;

  label.Get<RectTransform>()->sizeDelta = {250, 100};
  // The same vector is passed again and read at index 0, so Draw has to replace its contents, not
  // append.
  ui.Draw(drawn);
  const float narrow = drawn[0].look.fontSize;
  EXPECT_LT(narrow, wide);
  EXPECT_NEAR(drawn[0].look.outlineWidth, 8 * narrow / 80, 1e-4) << "the outline shrinks with the text";
  const Vec2 used = metrics.MeasureText({text.text, narrow, 250, 1, drawn[0].look.outlineWidth});
  EXPECT_LE(used.x, 250);
  EXPECT_LE(used.y, 100);

  text.autoSize = false;
  text.fontSize = 30;
  ui.Draw(drawn);
  EXPECT_EQ(drawn[0].look.fontSize, 30);
  EXPECT_EQ(drawn[0].look.outlineWidth, 8);
}

}  // namespace
}  // namespace eng
