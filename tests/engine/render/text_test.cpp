/*
 * Checks text from markup to pixels. The first test splits strings into words, spaces, line breaks
 * and sprites; the others hand whole strings to a rasteriser with a style and often a box, then
 * look at the size, line count, font size or ink that comes back. Expectations are mostly
 * relations between two renderings, such as with and without an outline, so they do not depend on
 * the exact shapes of the font.
 */
#include "engine/render/text_rasteriser.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_error.hpp"
#include "engine/render/text_markup.hpp"

namespace eng {
namespace {

using Kind = TextTokenKind;

TEST(TextMarkup, SplitsWordsSpacesBreaksAndSprites) {
  struct Case {
    const char* text;
    std::vector<TextToken> tokens;
  };
  // A run of spaces stays one token, and a sprite ends a word with no space between. A "<" that
  // does not open a sprite tag is ordinary text, so "<b>" comes through as a word.
  const Case cases[] = {
      {"Tap  it", {{Kind::Word, "Tap"}, {Kind::Space, "  "}, {Kind::Word, "it"}}},
      {"a\nb", {{Kind::Word, "a"}, {Kind::LineBreak, ""}, {Kind::Word, "b"}}},
      {"+5<sprite name=coin>!", {{Kind::Word, "+5"}, {Kind::Sprite, "coin"}, {Kind::Word, "!"}}},
      {"<sprite name=\"gold bar\">", {{Kind::Sprite, "gold bar"}}},
      {"1 < 2 <b>",
       {{Kind::Word, "1"},
        {Kind::Space, " "},
        {Kind::Word, "<"},
        {Kind::Space, " "},
        {Kind::Word, "2"},
        {Kind::Space, " "},
        {Kind::Word, "<b>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TokeniseText(c.text), c.tokens);
  }
  // Once a sprite tag has been opened, a mistake in it is an error and does not fall back to plain
  // text: no name, no closing bracket, an empty name, an open quote, a wrong attribute.
  for (const char* bad :
       {"<sprite>", "<sprite name=coin", "<sprite name=>", "<sprite name=\"coin>", "<sprite id=coin>"}) {
    EXPECT_THROW(TokeniseText(bad), RenderError) << bad;
  }
}

class Text : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font = std::make_unique<TextRasteriser>(); }
  static void TearDownTestSuite() { font.reset(); }
  // One rasteriser serves the whole suite, made before its first test and freed after its last, so
  // the font is not opened anew for each test.
  static std::unique_ptr<TextRasteriser> font;

  static Image Coin() {
    Image coin(40, 40);
    coin.Fill({255, 201, 60, 255});
    return coin;
  }
};
std::unique_ptr<TextRasteriser> Text::font;

TEST_F(Text, ShrinkToFitNeverExceedsTheBox) {
  TextStyle style;
  style.size = 80;
  style.outlineWidth = 6;
  struct Case {
    const char* text;
    TextBox box;
    bool mustShrink;
  };
  // A side of 0 sets no limit that way: the long word is bound by width alone and the four lines
  // by height alone.
  const Case cases[] = {
      {"Hi", {400, 200}, false},
      {"Drag the bucket onto the fire before it spreads", {500, 300}, true},
      {"Unbreakablelongword", {200, 0}, true},
      {"Line one\nLine two\nLine three\nLine four", {0, 150}, true},
      {"Tiny box", {30, 12}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextImage out = font->Rasterise(c.text, style, c.box);
    if (c.box.width > 0) {
      EXPECT_LE(out.size.x, c.box.width);
      EXPECT_LE(out.image.width(), int(std::ceil(c.box.width)));
    }
    if (c.box.height > 0) {
      EXPECT_LE(out.size.y, c.box.height);
      EXPECT_LE(out.image.height(), int(std::ceil(c.box.height)));
    }
    if (c.mustShrink) {
      EXPECT_LT(out.fontSize, style.size);
      // Not shrunk further than needed: one size up would not have fitted.
      TextStyle bigger = style;
      bigger.size = out.fontSize + 1;
      // The outline shrinks in step with the font. From size 80 and width 6, a font of 41 gets 6 *
      // 41 / 80 = 3.075.
      bigger.outlineWidth = style.outlineWidth * bigger.size / style.size;
      TextBox loose = c.box;
      // Overflow keeps the size asked for, so the result shows how much room the bigger font
      // really takes when wrapped to the same width.
      loose.fit = TextFit::Overflow;
      const TextImage next = font->Rasterise(c.text, bigger, loose);
      // Only a limited side can be overrun. Without the tests for 0, a free side would satisfy
      // this for any text.
      EXPECT_TRUE((c.box.width > 0 && next.size.x > c.box.width) ||
                  (c.box.height > 0 && next.size.y > c.box.height));
    } else {
      EXPECT_EQ(out.fontSize, style.size);
    }
  }
}

TEST_F(Text, WrapsAtSpacesWithinTheWidth) {
  TextStyle style;
  style.size = 40;
  const TextImage one = font->Rasterise("one two three four five", style);
  // 0.7 of the one-line width is too narrow for one line and leaves room to spare over two.
  const TextImage wrapped =
      font->Rasterise("one two three four five", style, {one.size.x * 0.7f, 0, TextFit::Overflow});
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(wrapped.lines, 2);
  EXPECT_LE(wrapped.size.x, one.size.x * 0.7f);
  EXPECT_EQ(wrapped.fontSize, 40);
  // Two breaks in a row leave an empty line, which counts.
  EXPECT_EQ(font->Rasterise("a\n\nb", style).lines, 3);
}

// A block drawn scaled (a banner growing in or shrinking away) keeps the lines it has at its own size: the
// font is set in whole pixels, so left to itself the wrap would come and go as the scale passes through.
TEST_F(Text, ScaledDrawingKeepsTheLinesOfItsOwnSize) {
  const char* text = "Hang up on him for good!";
  TextStyle style;
  style.size = 52.375f;  // what the banner's fit gives this text in its box
  const TextBox own{700, 116, TextFit::Shrink};
  const int lines = font->Rasterise(text, style, own).lines;
  ASSERT_EQ(lines, 2);
  int rewrapped = 0, kept = 0;
  // Runs through 101 scales, from 0.1 to 1.1, which is the number of kept results expected at the
  // end.
  for (int i = 10; i <= 110; ++i) {
    const float k = float(i) / 100;
    TextStyle scaled = style;
    scaled.size = style.size * k;
    TextBox box{own.width * k, own.height * k, TextFit::Shrink};
    if (font->Rasterise(text, scaled, box).lines != lines) ++rewrapped;
    // Tells the rasteriser that style and box are k times their own size, so lines break as they
    // would at scale 1. At k = 0.5 that is a font of 26.1875 in a box of 350 by 58. The rendering
    // above leaves this unset to show the wrap changing.
    box.breakScale = k;
    const TextImage out = font->Rasterise(text, scaled, box);
    if (out.lines == lines && out.size.x <= box.width && out.size.y <= box.height) ++kept;
  }
  EXPECT_GT(rewrapped, 0);  // the fault this guards against is there to be seen
  EXPECT_EQ(kept, 101);
}

TEST_F(Text, AlignmentPlacesTheShorterLine) {
  TextStyle style;
  style.size = 40;
  // Columns of the second line's ink: first and last.
  const auto ink = [&](TextAlign align) {
    style.align = align;
    const TextImage out = font->Rasterise("wide wide wide\nab", style);
    // Starting past both ends lets the first ink pixel found replace both values.
    int first = out.image.width(), last = -1;
    // The bottom quarter lies within the second of the two lines, so the long first line adds no
    // ink.
    for (int y = out.image.height() * 3 / 4; y < out.image.height(); ++y) {
      for (int x = 0; x < out.image.width(); ++x) {
        if (out.image.At(x, y).a > 128) first = std::min(first, x), last = std::max(last, x);
      }
    }
    // Gives the empty columns left and right of the ink: in an image 200 wide, ink from 3 to 40
    // gives 3 and 159. Equal gaps mean a centred line.
    return std::pair{first, out.image.width() - 1 - last};
  };
  const auto [leftStart, leftEnd] = ink(TextAlign::Left);
  const auto [centreStart, centreEnd] = ink(TextAlign::Centre);
  const auto [rightStart, rightEnd] = ink(TextAlign::Right);
  EXPECT_LT(leftStart, 6);
  EXPECT_LT(rightEnd, 6);
  EXPECT_NEAR(centreStart, centreEnd, 3);
  EXPECT_GT(leftEnd, 40);
  EXPECT_GT(rightStart, 40);
}

TEST_F(Text, OutlineSurroundsTheFill) {
  TextStyle style;
  style.size = 60;
  style.fill = {1, 1, 1, 1};
  const TextImage plain = font->Rasterise("O", style);
  style.outlineWidth = 5;
  style.outline = {0, 0, 1, 1};
  const TextImage outlined = font->Rasterise("O", style);
  // An outline of 5 adds its width on both sides, so each dimension grows by 10.
  EXPECT_FLOAT_EQ(outlined.size.x, plain.size.x + 10);
  EXPECT_FLOAT_EQ(outlined.size.y, plain.size.y + 10);
  // Along the middle row: the outline's blue comes before the white fill, and the ring's hole after it.
  const Image& img = outlined.image;
  const int y = img.height() / 2;
  // -1 stands for not found yet, so only the first match from the left is kept. Red tells the two
  // colours apart, as blue is high in both.
  int firstBlue = -1, firstWhite = -1;
  for (int x = 0; x < img.width(); ++x) {
    const Rgba8 p = img.At(x, y);
    if (firstBlue < 0 && p.a == 255 && p.b > 200 && p.r < 60) firstBlue = x;
    if (firstWhite < 0 && p.a == 255 && p.r > 200 && p.b > 200) firstWhite = x;
  }
  ASSERT_GE(firstBlue, 0);
  ASSERT_GE(firstWhite, 0);
  EXPECT_LT(firstBlue, firstWhite);
}

TEST_F(Text, InlineSpriteWidensTheLineAndAppears) {
  const Image coin = Coin();
  // Hands out a pointer to coin, which must outlive the calls below, and null for any other name,
  // which Rasterise turns into an error.
  const SpriteLookup sprites = [&](std::string_view name) { return name == "coin" ? &coin : nullptr; };
  TextStyle style;
  style.size = 50;
  style.fill = {1, 1, 1, 1};
  const TextImage without = font->Rasterise("Get 5", style, {}, sprites);
  const TextImage with = font->Rasterise("Get 5<sprite name=coin>", style, {}, sprites);
  // The sprite is scaled to the line: a square picture adds about one line height.
  EXPECT_NEAR(with.size.x - without.size.x, with.size.y, 1.f);
  EXPECT_FLOAT_EQ(with.size.y, without.size.y);
  // Counts exact matches from the column where the plain text ends. The sprite is about a line
  // height square, and the 0.8 leaves room for blended edges.
  int coinPixels = 0;
  for (int y = 0; y < with.image.height(); ++y)
    for (int x = int(without.size.x); x < with.image.width(); ++x)
      coinPixels += with.image.At(x, y) == coin.At(0, 0);
  EXPECT_GT(coinPixels, int(with.size.y * with.size.y * 0.8f));

  try {
    font->Rasterise("Win <sprite name=gem>", style, {}, sprites);
    ADD_FAILURE() << "an unknown sprite drew";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("gem"), std::string::npos);
  }
}

TEST(TextRasteriser, MissingFontNamesTheFile) {
  try {
    // The constructor opens the font, so a bad path fails here and not at the first drawing.
    TextRasteriser font("no-such-font.ttf");
    ADD_FAILURE() << "opened";
  } catch (const RenderError& e) {
    EXPECT_EQ(e.file(), "no-such-font.ttf");
  }
}

}  // namespace
}  // namespace eng
