/*
 * Checks loading SVG from a file or a string and drawing it at a scale. Size is kept in design
 * pixels, and Rasterise multiplies it by the scale to get the image. The tests look at sizes, at
 * where the content lands, and at errors, which must name the file and, for broken markup, the
 * line.
 */
#include "engine/render/svg_document.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_error.hpp"
#include "scratch_dir.hpp"

namespace eng {
namespace {

// 200 x 100 design pixels: left half red, right half transparent.
const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect x="0" y="0" width="100" height="100" fill="#ff0000"/>
</svg>)";

TEST(SvgDocument, RasterSizeFollowsScale) {
  testing::ScratchDir dir;
  const SvgDocument doc = SvgDocument::Load(dir.Write("half.svg", kHalfRed));
  EXPECT_EQ(doc.size(), (Vec2{200, 100}));
  struct Case {
    float scale;
    int width, height;
  };
  // The last case would come to 0.2 by 0.1 pixels; a raster is never smaller than 1 by 1.
  for (const Case c : {Case{1, 200, 100}, Case{0.5f, 100, 50}, Case{2.25f, 450, 225}, Case{0.001f, 1, 1}}) {
    SCOPED_TRACE(c.scale);
    const Image image = doc.Rasterise(c.scale);
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
  }
}

TEST(SvgDocument, ContentScalesWithTheRaster) {
  const SvgDocument doc = SvgDocument::Parse(kHalfRed, "half.svg");
  for (float scale : {0.5f, 1.f, 3.f}) {
    SCOPED_TRACE(scale);
    const Image image = doc.Rasterise(scale);
    const int mid = image.width() / 2, y = image.height() / 2;
    // The red ends exactly at mid for each scale. Two pixels to either side keeps clear of any
    // blending at that border.
    EXPECT_EQ(image.At(mid - 2, y), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(mid + 2, y).a, 0);
  }
}

// With no width or height given, the last two viewBox numbers stand in: 300 by 120, so a scale of
// 0.5 is 150 wide.
TEST(SvgDocument, ViewBoxAloneGivesTheSize) {
  const SvgDocument doc = SvgDocument::Parse(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 120"><circle cx="150" cy="60" r="50"/></svg>)",
      "box.svg");
  EXPECT_EQ(doc.size(), (Vec2{300, 120}));
  EXPECT_EQ(doc.Rasterise(0.5f).width(), 150);
}

TEST(SvgDocument, BadFilesAreErrorsNamingTheFile) {
  testing::ScratchDir dir;
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    int line;          // the line the error should carry, 0 for none
  };
  const Case cases[] = {
      {"missing.svg", nullptr, 0},
      {"broken.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n\n<rect width=5/>\n</svg>\n",
       3},
      {"empty.svg", "", 0},
      {"sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" height=\"5\"/></svg>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Null and empty text differ: null leaves the file absent, while "" writes a file of no bytes.
    const std::string path = c.text ? dir.Write(c.name, c.text) : dir.File(c.name);
    try {
      SvgDocument::Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const RenderError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      // A case with 0 leaves the error's line unchecked.
      if (c.line > 0) {
        EXPECT_EQ(e.line(), c.line) << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace eng
