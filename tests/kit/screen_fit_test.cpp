#include "engine/touch/touch_plane.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"
#include "kit/camera_movement_felling.hpp"
#include "kit/hand_tutorial.hpp"
#include "kit/scale_camera_with_screen.hpp"
#include "kit_fixture.hpp"
#include "meta/grow_on_tall_screen.hpp"

namespace kit_test {
namespace {

// Canvases need the UI system; nothing here measures text or pictures.
struct NoMetrics : eng::UiMetrics {
  std::optional<eng::Vec2> PictureSize(std::string_view) const override { return std::nullopt; }
  eng::Vec2 MeasureText(const eng::TextQuery&) const override { return {}; }
};

struct ScreenFixture : KitFixture {
  NoMetrics metrics;
  ScreenFixture() { world.Install<eng::UiSystem>(metrics); }
};

// A screen's panel on a taller screen than 9:16 grows as far as its content fits across, still covers the
// screen exactly, and keeps every piece where the screen's shape puts it; elsewhere it stays as drawn.
TEST_F(ScreenFixture, APanelGrowsIntoATallScreensHeightAsFarAsItsWidthAllows) {
  struct Case {
    eng::Vec2 screen;
    float match, scale;
  };
  const Case cases[] = {
      {{1080, 1920}, 0, 1},        // the frame itself
      {{1080, 2040}, 0, 1.0625f},  // a little taller: by the extra height
      {{1080, 2520}, 0, 1.125f},   // 9:21: as wide as the content allows, not by the whole extra height
      {{1440, 1920}, 1, 1},        // 3:4 matches the height: no extra height
  };
  auto& ui = world.Get<eng::UiSystem>();
  eng::Object& root = world.CreateObject("Canvas");
  auto& canvas = root.Add<eng::Canvas>();
  canvas.referenceResolution = {1080, 1920};
  eng::Object& panel = world.CreateObject("Panel", &root);
  panel.Add<eng::RectTransform>().StretchToParent();
  auto& grow = panel.Add<GrowOnTallScreen>();
  grow.contentWidth = 960;
  eng::Object& piece = world.CreateObject("Piece", &panel);
  auto& pieceRect = piece.Add<eng::RectTransform>();
  pieceRect.SetAnchor({0.5f, 0.25f});
  pieceRect.sizeDelta = {400, 100};
  for (const Case& c : cases) {
    canvas.match = c.match;
    ui.SetScreenSize(c.screen);
    Step();
    ui.UpdateLayout();
    const eng::Vec2 full = root.Get<eng::RectTransform>()->Size();
    EXPECT_FLOAT_EQ(panel.LocalScale().x, c.scale) << c.screen.y;
    EXPECT_FLOAT_EQ(panel.LocalScale().y, c.scale) << c.screen.y;
    const eng::Vec2 covered = panel.Get<eng::RectTransform>()->Size() * c.scale;
    EXPECT_NEAR(covered.x, full.x, 1e-2f) << c.screen.y;
    EXPECT_NEAR(covered.y, full.y, 1e-2f) << c.screen.y;
    // The piece stays a quarter of the way up the screen, drawn larger.
    const eng::Vec2 at = eng::ScreenMatrix(piece).Apply({0, 0});
    EXPECT_NEAR(at.x, c.screen.x / 2, 0.5f) << c.screen.y;
    EXPECT_NEAR(at.y, c.screen.y * 0.75f, 0.5f) << c.screen.y;
    EXPECT_LE(grow.contentWidth * c.scale, full.x + 1e-2f) << c.screen.y << ": the content still fits across";
  }
}

// The gameplay camera's fitter on a screen of that size, as the game manager holds it.
ScaleCameraWithScreen& FitScreen(KitWorld& w, eng::Vec2 screenPx) {
  w.touch.SetViewport(screenPx);
  eng::Object& cam = w.world.CreateObject("gameplayCamera");
  cam.Add<eng::Camera>().SetEnabled(false);
  auto& fit = cam.Add<ScaleCameraWithScreen>();
  w.UseScreenFitter(fit);
  return fit;
}

TEST_F(ScreenFixture, TheCameraShowsTheSceneWidthAndWideScreensMatchHeightAndShrink) {
  struct Case {
    eng::Vec2 screen;
    float orthographicSize, scaler, match;
  };
  const Case cases[] = {
      {{1080, 1920}, 10.f / 1080 * 0.5f * 1920, 1, 0},
      {{1080, 2340}, 10.f / 1080 * 0.5f * 2340, 1, 0},
      {{1536, 2048}, 10.f / 1536 * 0.5f * 2048, 0.75f, 1},
  };
  for (const Case& c : cases) {
    touch.SetViewport(c.screen);
    eng::Object& cam = world.CreateObject("main");
    cam.SetActive(false);
    cam.Add<eng::Camera>();
    auto& canvas = world.CreateObject("hud").Add<eng::Canvas>();
    eng::Object& banner = world.CreateObject("banner");
    auto& fit = cam.Add<ScaleCameraWithScreen>();
    fit.objectsScalers = {{banner, {2, 1}}};
    cam.SetActive(true);
    EXPECT_NEAR(cam.Get<eng::Camera>()->orthographicSize, c.orthographicSize, 1e-3) << c.screen.x;
    EXPECT_FLOAT_EQ(fit.Scaler(), c.scaler) << c.screen.x;
    EXPECT_FLOAT_EQ(canvas.match, c.match) << "every canvas of the scene, none being listed";
    EXPECT_EQ(banner.LocalScale(), (eng::Vec3{2 * c.scaler, c.scaler, 0}));
    const eng::Rect view = cam.Get<eng::Camera>()->WorldView(c.screen);
    EXPECT_NEAR(view.w, 10, 1e-3) << "exactly the scene's width";
    world.Destroy(cam);
    world.Destroy(canvas.GetObject());
    world.Destroy(banner);
    Step();
  }
}

TEST_F(KitFixture, OnScreensWiderThanTheFrameTheViewWidensTowardsTheFramesWholeHeight) {
  struct Case {
    eng::Vec2 screen;
    float widthMax, width;
  };
  const Case cases[] = {
      {{1080, 1920}, 14.4f, 10.8f},  // 9:16: the frame itself
      {{1080, 2520}, 14.4f, 10.8f},  // taller: the width, and more height than the frame
      {{1080, 1440}, 14.4f, 14.4f},  // 3:4: the frame's whole 19.2 of height
      {{1080, 1440}, 12.6f, 12.6f},  // no wider than allowed
      {{1080, 1440}, 0, 10.8f},      // not allowed to widen
      {{2000, 1000}, 14.4f, 14.4f},  // landscape: still the cap
  };
  for (const Case& c : cases) {
    touch.SetViewport(c.screen);
    eng::Object& cam = world.CreateObject("main");
    cam.SetActive(false);
    cam.Add<eng::Camera>();
    auto& fit = cam.Add<ScaleCameraWithScreen>();
    fit.sceneWidth = 10.8f;
    fit.sceneWidthMax = c.widthMax;
    cam.SetActive(true);
    const eng::Rect view = cam.Get<eng::Camera>()->WorldView(c.screen);
    EXPECT_NEAR(view.w, c.width, 1e-3) << c.screen.x << "x" << c.screen.y << " up to " << c.widthMax;
    EXPECT_NEAR(view.h, c.width * c.screen.y / c.screen.x, 1e-3) << "the screen's shape";
    world.Destroy(cam);
    Step();
  }
}

TEST_F(KitFixture, TheCameraFitsAgainWhenTheWindowChangesSize) {
  touch.SetViewport({1080, 1920});
  eng::Object& cam = world.CreateObject("main");
  cam.Add<eng::Camera>();
  auto& fit = cam.Add<ScaleCameraWithScreen>();
  EXPECT_FLOAT_EQ(fit.Scaler(), 1);
  touch.SetViewport({1536, 2048});
  Step();
  EXPECT_FLOAT_EQ(fit.Scaler(), 0.75f);
}

TEST_F(KitFixture, TheHomeCameraTurnsWhereTheScreenEdgeMeetsTheShrunkPlane) {
  EXPECT_FLOAT_EQ(FitScreen(*this, {1536, 2048}).Scaler(), 0.75f);  // 3:4
  eng::Object& plane = world.CreateObject("homePlane");
  auto& bounds = plane.Add<eng::TouchPlane>();
  bounds.minX = -4;
  bounds.maxX = 4;
  eng::Object& cam = world.CreateObject("homeCamera");
  cam.SetActive(false);
  cam.Add<eng::Camera>().orthographicSize = 1.5f;  // a view 2 units wide
  auto& pan = cam.Add<CameraMovementFelling>();
  pan.speedMovement = 1;
  pan.touchPlane = bounds;
  cam.SetActive(true);
  float lowest = 0, highest = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    lowest = std::min(lowest, pan.leftPointCamera);
    highest = std::max(highest, pan.rightPointCamera);
  }
  const float step = 1.f / 60;
  EXPECT_NEAR(highest, 3, 2 * step) << "turns at 4 x 0.75";
  EXPECT_NEAR(lowest, -3, 2 * step);
}

TEST_F(KitFixture, TheTutorialHandTapsAtThePointWithItsOffsetShrunk) {
  for (float scaler : {0.75f, 1.f}) {
    FitScreen(*this, scaler == 1 ? eng::Vec2{1080, 1920} : eng::Vec2{1536, 2048});
    eng::Object& button = world.CreateObject("decor");
    button.SetPosition({2, 3, 0});
    eng::Object& holder = world.CreateObject("hand");
    auto& image = world.CreateObject("image", &holder).Add<eng::UiImage>();
    auto& hand = world.CreateObject("tutorial").Add<HandTutorial>();
    hand.handControll = holder;
    hand.handImage = image;
    holder.SetActive(false);
    hand.ShowHandClick(button, {0, 1});
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_NEAR(holder.Position().y, 3 + scaler, 1e-4);
    EXPECT_EQ(holder.Position().x, 2);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(image.color.a, 1) << "faded in";
    EXPECT_GT(image.GetObject().Rotation(), 5) << "pressing";
    RunFor(0.5);  // 0.8 s: the tap is over, the rest begins
    EXPECT_NEAR(image.color.a, 0, 0.05);

    RunFor(0.6);  // 1.4 s: into the second tap
    hand.HideHand();
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FLOAT_EQ(image.GetObject().Rotation(), 0);
    EXPECT_EQ(image.GetObject().LocalScale(), (eng::Vec3{1, 1, 1}));
    hand.ShowHandClick(button, {0, 1});
    EXPECT_FLOAT_EQ(image.color.a, 0) << "a fresh tap from alpha 0";
    RunFor(2);
    hand.HideHand();
  }
}

}  // namespace
}  // namespace kit_test
