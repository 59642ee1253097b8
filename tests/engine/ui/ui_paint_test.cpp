/*
 * Paints a complete sample panel off screen and checks the result by reading pixels. The UI system
 * lays the objects out and emits draw commands, the painter renders them with pictures rasterised
 * from the SVG text below, and the image is read back. Colour checks use ranges wide enough for
 * blending, at places worked out from the layout. The shots are also written as PNG files to the
 * test's temporary directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/svg_document.hpp"
#include "engine/render/text_rasteriser.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"

namespace eng {
namespace {

// A chunky panel: cream face, darker lower lip, ink outline, a highlight along the top.
const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240">
  <rect x="5" y="5" width="230" height="230" rx="56" fill="#D8B47E" stroke="#2B2135" stroke-width="9"/>
  <rect x="12" y="11" width="216" height="196" rx="48" fill="#FFF4DC"/>
  <path d="M52 26 Q120 16 188 26" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.8"/>
</svg>)";

// The face colour #FF8A3D is 255, 138, 61, which the button check looks for. The face ends at y =
// 98 of 120, and the darker base shows below it as a lip.
const char* kButton = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120">
  <rect x="5" y="5" width="290" height="110" rx="44" fill="#C2561C" stroke="#2B2135" stroke-width="9"/>
  <rect x="11" y="10" width="278" height="88" rx="38" fill="#FF8A3D"/>
  <path d="M44 24 Q150 14 256 24" fill="none" stroke="#FFC29A" stroke-width="9" stroke-linecap="round"/>
</svg>)";

const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <circle cx="32" cy="33" r="27" fill="#E0A21F" stroke="#2B2135" stroke-width="5"/>
  <circle cx="32" cy="30" r="19" fill="#FFC93C"/>
  <path d="M24 20 Q30 15 37 17" fill="none" stroke="#FFF4DC" stroke-width="4" stroke-linecap="round"/>
</svg>)";

// A thick ring, for a progress dial; drawn twice, dimmed behind and filled part way in front.
const char* kRing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="100" r="80" fill="none" stroke="#2B2135" stroke-width="36"/>
  <circle cx="100" cy="100" r="80" fill="none" stroke="#1FB5A8" stroke-width="26"/>
  <circle cx="100" cy="100" r="88" fill="none" stroke="#7FE3D8" stroke-width="5" opacity="0.9"/>
</svg>)";

// Parses every document up front but rasterises a picture only when it is first asked for, at one
// fixed scale, and then keeps the image.
class SvgPictures : public UiPictureSource {
 public:
  explicit SvgPictures(float scale) : scale_(scale) {
    // The first element names std::pair so that the braced list has an element type; the others
    // convert to it.
    for (auto [name, text] :
         {std::pair{"panel", kPanel}, {"button", kButton}, {"coin", kCoin}, {"ring", kRing}})
      docs_.emplace(name, SvgDocument::Parse(text, name));
  }
  // Gives the document's own size, without scale_, so layout does not depend on the raster
  // resolution.
  std::optional<Vec2> DesignSize(std::string_view name) const override {
    auto it = docs_.find(std::string(name));
    if (it == docs_.end()) return std::nullopt;
    return it->second.size();
  }
  // Returns null for an unknown name. The pointer stays valid while this object lives, because
  // std::map does not move its elements when others are added and nothing here erases one.
  const Image* Picture(std::string_view name) override {
    auto it = images_.find(std::string(name));
    if (it != images_.end()) return &it->second;
    auto doc = docs_.find(std::string(name));
    if (doc == docs_.end()) return nullptr;
    return &images_.emplace(std::string(name), doc->second.Rasterise(scale_)).first->second;
  }

 private:
  float scale_;
  std::map<std::string, SvgDocument> docs_;
  std::map<std::string, Image> images_;
};

// Members are built in declaration order, and several take earlier ones as arguments: the renderer
// needs the display, the metrics and painter need the text rasteriser and pictures, and the UI
// system needs the metrics. Keep that order when adding members.
struct PaintedPanel : ::testing::Test {
  static constexpr PixelSize kScreen{540, 960};
  Display display = Display::OffScreen(kScreen);
  Renderer renderer{display};
  TextRasteriser text;
  SvgPictures pictures{1.1f};  // this screen draws its pictures at about twice their design size
  // Metrics and painter are given the same rasteriser and pictures, so text is measured with what
  // later draws it.
  RasterUiMetrics metrics{text, pictures};
  UiPainter painter{renderer, text, pictures};
  World world;
  Scene& scene = world.CreateScene("Screens");
  UiSystem& ui = world.Install<UiSystem>(metrics);
  Object& root = world.CreateObject("Canvas");

  Object& Add(const std::string& name, Object& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    Object& o = world.CreateObject(name, &parent);
    auto& rt = o.Add<RectTransform>();
    rt.SetAnchor(anchor);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
  }
  // Adds text that sizes itself between 24 and 140 units. The outline colour is the art's ink,
  // #2B2135, written as fractions: 43 / 255 is 0.169. The outline width applies at size 140 and
  // shrinks with the fitted size.
  UiText& Label(Object& o, std::string s, Color fill, float outline) {
    auto& t = o.Add<UiText>();
    t.text = std::move(s);
    t.color = fill;
    t.outline = {0.169f, 0.129f, 0.208f, 1};
    t.outlineWidth = outline;
    t.autoSize = true;
    t.minSize = 24;
    t.maxSize = 140;
    return t;
  }
  // Draws the current state without stepping the world, so any animation has to be advanced by the
  // caller first. The clear comes before the paint so that nothing of an earlier shot remains.
  Image Shot() {
    std::vector<UiDrawCommand> commands;
    ui.Draw(commands);
    renderer.Clear({0, 0, 0, 1});
    painter.Paint(commands);
    return renderer.ReadPixels();
  }
};

TEST_F(PaintedPanel, APanelWithAButtonOutlinedTextAnInlineSpriteAndARadialFill) {
  root.Add<Canvas>().match = 0;
  ui.SetScreenSize({float(kScreen.width), float(kScreen.height)});
  // Siblings are created from back to front: the backdrop before the panel, and the dimmed ring
  // before the filled one. The colour checks below depend on that order.
  Object& backdrop = world.CreateObject("Backdrop", &root);
  backdrop.Add<RectTransform>().StretchToParent();
  backdrop.Add<UiImage>().color = {0.176f, 0.208f, 0.380f, 1};

  Object& panel = Add("Panel", root, {0.5f, 0.5f}, {0, 40}, {900, 1240});
  auto& face = panel.Add<UiImage>();
  face.picture = "panel";
  face.type = ImageType::Sliced;
  // The panel's outer corners end at 5 + 56 = 61 units, within the 64-unit borders, so slicing
  // stretches only the straight parts and the corners stay round.
  face.borders = {64, 64, 64, 64};

  Object& title = Add("Title", panel, {0.5f, 1}, {0, -130}, {780, 170});
  Label(title, "Level Complete!", {1, 0.788f, 0.235f, 1}, 12);

  Object& back = Add("DialBack", panel, {0.5f, 0.5f}, {0, 150}, {440, 440});
  auto& dim = back.Add<UiImage>();
  dim.picture = "ring";
  dim.color = {0.6f, 0.65f, 0.72f, 0.35f};
  Object& dial = Add("Dial", panel, {0.5f, 0.5f}, {0, 150}, {440, 440});
  auto& fill = dial.Add<UiImage>();
  fill.picture = "ring";
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Radial;
  fill.fillOrigin = FillOrigin::Top;
  // 0.65 of a turn is 234 degrees clockwise from the top. The samples below stop at 220 on the
  // filled side and start at 250 on the empty side, clear of the edge.
  fill.fillAmount = 0.65f;
  Object& percent = Add("Percent", dial, {0.5f, 0.5f}, {0, 0}, {220, 120});
  Label(percent, "65%", {0.122f, 0.710f, 0.659f, 1}, 9);

  Object& reward = Add("Reward", panel, {0.5f, 0.5f}, {0, -170}, {600, 110});
  Label(reward, "x25 <sprite name=coin>", {1, 0.957f, 0.863f, 1}, 9);

  Object& play = Add("Play", panel, {0.5f, 0}, {0, 190}, {560, 200});
  play.Add<UiImage>().picture = "button";
  play.Add<Button>();
  Object& playLabel = Add("Label", play, {0.5f, 0.5f}, {0, 8}, {440, 130});
  Label(playLabel, "Play", {1, 1, 1, 1}, 11);

  const Image shot = Shot();
  const std::string file = ::testing::TempDir() + "ui_sample.png";
  shot.WritePng(file);
  std::printf("sample panel written to %s\n", file.c_str());

  // The dial: sample the ring's middle radius at clock angles, in screen pixels.
  const Rect d = *ui.ScreenRectOf(dial);
  const Vec2 c{d.x + d.w / 2, d.y + d.h / 2};
  // Zero degrees is the top and angles run clockwise, hence sine for x and minus cosine for y, as
  // pixel rows count downwards. The ring's middle radius is 80 in a half-width of 100, which gives
  // the 0.8; for this dial that is 88 of 110 pixels.
  auto onRing = [&](float clockDegrees) {
    const float a = clockDegrees * kDegToRad, r = d.w / 2 * 0.8f;
    return shot.At(int(c.x + std::sin(a) * r), int(c.y - std::cos(a) * r));
  };
  for (float filled : {20.f, 90.f, 180.f, 220.f}) {
    const Rgba8 p = onRing(filled);
    EXPECT_TRUE(p.g > 150 && p.b > 130 && p.r < 90)
        << "teal at " << filled << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
  }
  // The dimmed ring shows here at 35% opacity over the cream panel, which keeps red well above 90.
  for (float empty : {250.f, 300.f, 340.f}) {
    const Rgba8 p = onRing(empty);
    EXPECT_FALSE(p.g > 150 && p.r < 90) << "left unfilled at " << empty;
  }
  // The button's face is orange away from its label, and the title has its ink outline and sun fill.
  const Rect b = *ui.ScreenRectOf(play);
  // On the 300 by 120 drawing this point is x = 36, y = 60, inside the face rectangle.
  const Rgba8 face1 = shot.At(int(b.x + b.w * 0.12f), int(b.y + b.h * 0.5f));
  EXPECT_TRUE(face1.r > 230 && face1.g > 110 && face1.g < 160 && face1.b < 90)
      << int(face1.r) << " " << int(face1.g) << " " << int(face1.b);
  const Rect t = *ui.ScreenRectOf(title);
  // Counts pixels over the whole title box instead of probing fixed points, since glyph positions
  // depend on the fitted size. Each chain of comparisons adds 0 or 1.
  int ink = 0, sun = 0;
  for (int y = int(t.y); y < int(t.y + t.h); ++y)
    for (int x = int(t.x); x < int(t.x + t.w); ++x) {
      const Rgba8 p = shot.At(x, y);
      ink += p.r < 60 && p.g < 50 && p.b < 70;
      sun += p.r > 240 && p.g > 180 && p.g < 215 && p.b < 80;
    }
  EXPECT_GT(ink, 500);
  EXPECT_GT(sun, 500);

  // Held down, the button is drawn smaller.
  ui.PointerDown(0, {b.x + b.w / 2, b.y + b.h / 2});
  // The press takes effect over time, so 0.2 s passes before the second shot. The pointer is not
  // released.
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60);
  const Image pressed = Shot();
  // Four pixels inside the resting left edge lies in the button's ink outline. Once the button
  // shrinks, that column shows something else.
  const int edge = int(b.x + 4);
  EXPECT_NE(pressed.At(edge, int(b.y + b.h / 2)), shot.At(edge, int(b.y + b.h / 2)));
  pressed.WritePng(::testing::TempDir() + "ui_sample_pressed.png");
}

}  // namespace
}  // namespace eng
