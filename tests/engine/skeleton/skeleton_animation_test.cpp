/*
 * Runs figures inside a World, frame by frame, and checks what they show. A component takes shared
 * SkeletonData, starts its named animation at once and is advanced by World::Step; its pictures
 * are then read from the component, from SkeletonSystem for a given surface, or from UiSystem as
 * canvas triangles. SkeletonAnimation draws in the world, SkeletonGraphic on the screen, and
 * BoneFollower ties another object to a bone. The expected positions come from the sample arm: 100
 * px from shoulder to elbow and 90 px on to the wrist, at 100 px a unit.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/scene/world.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/skeleton/skeleton_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"
#include "rig_files.hpp"

namespace eng {
namespace {

struct FigureFixture : ::testing::Test {
  // The members are initialised from top to bottom and lean on each other: the scene comes from
  // the world, and both figures from the library. Moving the library below them would load through
  // an object that does not exist yet.
  World world;
  Scene& scene = world.CreateScene("Test");
  RigLibrary library{test::SampleFolder()};
  std::shared_ptr<const SkeletonData> arm = library.Load("arm.rig.yaml");
  std::shared_ptr<const SkeletonData> carrier = library.Load("arm-with-bottle.figure.yaml");

  SkeletonAnimation& Figure(const char* animation, Loop loop, const char* name = "arm") {
    return world.CreateObject(name).Add<SkeletonAnimation>(arm, animation, loop);
  }
  // A frame is a tenth of a second unless told otherwise, so Run(5) is half a second of clock
  // time.
  void Run(int frames, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }
  std::vector<SkeletonDrawItem> Items(const SkeletonAnimation& figure) {
    // AppendDrawItems adds to the list it is given, so each call starts with an empty one; a
    // reused list would count the pictures of earlier frames too.
    std::vector<SkeletonDrawItem> items;
    figure.AppendDrawItems(items);
    return items;
  }
};

TEST_F(FigureFixture, AdvancesOnTheGameClockAtItsOwnSpeed) {
  struct Case {
    float timeScale, clockScale;
    TimeMode mode;
    float upperAfterHalfASecond;
  };
  // Raise turns the upper arm 90 degrees a second, so half a second gives 45. The figure's speed
  // and the clock's multiply into that: speed 2 gives 90, and a clock at half speed gives 22.5. In
  // Real mode the clock's scale is left out, and the angle is 45 again.
  const Case cases[] = {
      {1, 1, TimeMode::Game, 45},       {0, 1, TimeMode::Game, 0},     {2, 1, TimeMode::Game, 90},
      {1, 0.5f, TimeMode::Game, 22.5f}, {1, 0.5f, TimeMode::Real, 45},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps one case's clock scale from slowing the next.
    World w;
    w.CreateScene("Test");
    auto& figure = w.CreateObject("arm").Add<SkeletonAnimation>(arm, "Raise", Loop::No);
    EXPECT_EQ(figure.State().CurrentName(0), "Raise") << "the starting animation plays from the start";
    figure.SetTimeScale(c.timeScale);
    figure.timeMode = c.mode;
    w.GetClock().SetTimeScale(c.clockScale);
    for (int i = 0; i < 5; ++i) w.Step(0.1);
    // The time is a sum of five steps of 0.1, so a little rounding is allowed for.
    EXPECT_NEAR(figure.FindBone("upper")->rotation, c.upperAfterHalfASecond, 1e-3)
        << "speed " << c.timeScale << ", clock " << c.clockScale;
  }
}

TEST_F(FigureFixture, SwappingTheDataStartsOverAndEndsTheOldEntriesSilently) {
  SkeletonAnimation& figure = Figure("Wave", Loop::Yes);
  Handle<TrackEntry> wave = figure.State().Current(0);
  int callbacks = 0;
  wave->OnEnd([&] { ++callbacks; });
  wave->OnInterrupt([&] { ++callbacks; });
  Run(3);
  // The name goes first, because SetSkeletonData starts whatever animation the figure names at
  // that moment. In the other order the figure would ask the new data for Wave.
  figure.animationName = "Carry";
  figure.SetSkeletonData(carrier);
  // The swap drops the old entry, which empties the handle held here. Neither its end nor its
  // interrupt callback may run, since the animation was thrown away and not played out or replaced
  // on its track.
  EXPECT_FALSE(wave);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(figure.State().CurrentName(0), "Carry");
  ASSERT_NE(figure.FindSlot("bottle"), nullptr);
  EXPECT_FLOAT_EQ(figure.FindBone("lower")->rotation, 70) << "posed from the new animation at once";

  // Swapping the data from inside the figure's own callback is safe, and the figure carries on.
  SkeletonAnimation& other = Figure("Wave", Loop::Yes, "other");
  // The swap happens while the old state is still firing its event, so the figure replaces the
  // very state that is calling it.
  other.State().AddListener({.event = [&](TrackEntry&, const AnimationEvent& ev) {
    if (ev.name != "wave") return;
    other.animationName = "Carry";
    other.SetSkeletonData(carrier);
  }});
  // Wave has to reach its event within these 0.8 seconds, or the name would still be Wave. A track
  // time above zero then shows that the new state is being advanced, and was not merely created.
  Run(8);
  EXPECT_EQ(other.State().CurrentName(0), "Carry");
  EXPECT_GT(other.State().Current(0)->TrackTime(), 0);
}

TEST_F(FigureFixture, SlotsHideShowAndSwapTheirPictures) {
  SkeletonAnimation& figure = Figure("Wave", Loop::Yes);
  auto images = [&] {
    std::vector<std::string> out;
    for (const SkeletonDrawItem& i : Items(figure)) out.emplace_back(i.image);
    return out;
  };
  using Images = std::vector<std::string>;
  EXPECT_EQ(images(), (Images{"arm/upper.svg", "arm/lower.svg", "arm/hand-open.svg"}));
  // A slot with alpha 0 gives no draw item at all, so the list shrinks from three to two. The two
  // frames that follow show that playing Wave does not bring the hand back.
  figure.FindSlot("hand")->SetAlpha(0);
  Run(2);
  EXPECT_EQ(images(), (Images{"arm/upper.svg", "arm/lower.svg"})) << "hidden through the animation's frames";
  figure.FindSlot("hand")->SetAlpha(1);
  figure.SetAttachment("hand", "fist");
  Run(2);
  EXPECT_EQ(images().back(), "arm/hand-fist.svg");
  // Changing the skin takes effect with no step in between and keeps the attachment's name: "fist"
  // now finds the glove's picture instead of the bare hand's.
  figure.SetSkins({"gloved"});
  EXPECT_EQ(images().back(), "arm/glove-fist.svg");
  // Looking up an unknown slot gives null, which a caller can test for, while naming an unknown
  // attachment or skin throws.
  EXPECT_EQ(figure.FindSlot("nose"), nullptr);
  EXPECT_THROW(figure.SetAttachment("hand", "claw"), ContentError);
  EXPECT_THROW(figure.SetSkins({"wizard"}), ContentError);

  // Colour, order and position are taken up when the items are gathered, so no frame is run before
  // they are read. The flip further down is given one.
  figure.color.a = 0.5f;
  figure.orderInLayer = 7;
  figure.GetObject().SetLocalPosition({3, 0});
  const std::vector<SkeletonDrawItem> faded = Items(figure);
  EXPECT_FLOAT_EQ(faded[0].tint.a, 0.5f);
  EXPECT_EQ(faded[0].sortingOrder, 7);
  EXPECT_NEAR(faded[0].transform.Apply({15, 15}).x, 3, 1e-4) << "the shoulder sits at the object";
  figure.flipX = true;
  Run(1);
  // The elbow is the forearm picture's pivot, (13, 13). The mirror runs through the object, which
  // stands at x 3, so the arm's side is judged against 3 and not against 0.
  const Vec2 elbow = Items(figure)[1].transform.Apply({13, 13});
  EXPECT_LT(elbow.x, 3) << "flipped, the arm reaches to the left";
}

TEST_F(FigureFixture, ABoneFollowerHoldsAPropAtTheWrist) {
  SkeletonAnimation& figure = Figure("Raise", Loop::No);
  figure.GetObject().SetLocalPosition({2, 1});
  figure.GetObject().SetLocalScale({2, 2, 1});
  Object& prop = world.CreateObject("bottle");
  // The offset is in the bone's own rig pixels: 90 along the forearm is the wrist. Rotation and
  // scale are followed only because both are asked for here.
  prop.Add<BoneFollower>(
      Handle<SkeletonAnimation>(figure), "lower",
      FollowOptions{.rotation = FollowRotation::Yes, .scale = FollowScale::Yes, .offset = {90, 0}});
  Run(5);
  // Half a second into Raise the upper arm points at 45 degrees; the wrist is 1.9 units along it, doubled.
  const float c = std::cos(45 * kDegToRad);
  // The figure stands at (2, 1) and is doubled, so the wrist lies 3.8 units away at 45 degrees, at
  // about (4.687, 3.687). The cosine serves for y as well, since sine and cosine are equal at that
  // angle.
  EXPECT_NEAR(prop.Position().x, 2 + 2 * 1.9f * c, 1e-3);
  EXPECT_NEAR(prop.Position().y, 1 + 2 * 1.9f * c, 1e-3);
  EXPECT_NEAR(prop.Rotation(), 45, 1e-3);
  EXPECT_NEAR(prop.LocalScale().x, 2, 1e-4);

  // The follower reaches the figure through a handle, which goes empty when the object is
  // destroyed. The frames after that must leave the prop where it was last put.
  world.Destroy(figure.GetObject());
  Run(2);
  EXPECT_NEAR(prop.Position().x, 2 + 2 * 1.9f * c, 1e-3) << "a follower whose figure is gone stays put";
}

TEST_F(FigureFixture, AScreenFigureIsDrawnInTheInterfaceOnly) {
  Figure("Wave", Loop::Yes);
  Object& ui = world.CreateObject("monster");
  ui.Add<SkeletonGraphic>(carrier, "Carry", Loop::Yes);
  Object& hidden = world.CreateObject("hidden");
  hidden.Add<SkeletonAnimation>(arm, "Wave", Loop::Yes);
  // An inactive figure is left out of both lists; otherwise its three pictures would bring the
  // world's count to six.
  hidden.SetActive(false);
  Run(1);
  std::vector<SkeletonDrawItem> inWorld, onScreen;
  SkeletonSystem::Of(world).CollectDrawItems(DrawSurface::World, inWorld);
  SkeletonSystem::Of(world).CollectDrawItems(DrawSurface::ScreenUi, onScreen);
  EXPECT_EQ(inWorld.size(), 3u);
  EXPECT_EQ(onScreen.size(), 4u);
  // The hand is drawn last and wears the glove, though no skins were set here: the component puts
  // on the figure's own costume by itself.
  EXPECT_EQ(onScreen.back().image, "arm/glove-open.svg");
}

// Every picture 40 x 20 canvas units; no text.
struct FlatMetrics : UiMetrics {
  // Gives the interface a size without reading a picture file. The corner compared below is each
  // picture's own (0, 0), so its expected place does not depend on this size.
  std::optional<Vec2> PictureSize(std::string_view) const override { return Vec2{40, 20}; }
  Vec2 MeasureText(const TextQuery&) const override { return {}; }
};

TEST_F(FigureFixture, AScreenFigureDrawsItsPicturesOnTheCanvasAroundItsPivot) {
  FlatMetrics metrics;
  UiSystem& ui = world.Install<UiSystem>(metrics);
  Object& canvas = world.CreateObject("Canvas");
  canvas.Add<Canvas>().referenceResolution = {1080, 1920};
  canvas.Add<RectTransform>();
  ui.SetScreenSize({540, 960});  // half the reference: a canvas unit is half a pixel
  Object& holder = world.CreateObject("Monster", &canvas);
  auto& rt = holder.Add<RectTransform>();
  rt.sizeDelta = {200, 200};
  auto& figure = holder.Add<SkeletonGraphic>(carrier, "Carry", Loop::Yes);
  Run(1);
  std::vector<SkeletonDrawItem> items;
  // The scale of 100 turns world units into canvas units, so one rig pixel is one canvas unit.
  // Nothing steps the world between here and the drawing, so both show the same pose.
  figure.AppendDrawItems(Affine::TRS({}, 0, {100, 100}), items);

  const auto draw = [&] {
    std::vector<UiDrawCommand> commands;
    ui.Draw(commands);
    return commands;
  };
  std::vector<UiDrawCommand> shown = draw();
  // One command for each picture. A mismatch stops the test, because the loop indexes both lists
  // together.
  ASSERT_EQ(shown.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(shown[i].kind, UiDrawKind::Picture);
    EXPECT_EQ(shown[i].picture, items[i].image) << "back to front, as the figure poses them";
    ASSERT_EQ(shown[i].triangles.size(), 6u);
    // The picture's top-left corner: the pose from the figure's origin (y up, 100 canvas units a unit),
    // then the canvas (y down, half a pixel a unit) from the screen's centre, where the holder stands.
    const Vec2 posed = items[i].transform.Apply({0, 0});
    // The screen's centre is (270, 480), and y is subtracted because the canvas runs downwards. A
    // point 100 canvas units right of the origin and 100 above it lands at (320, 430).
    EXPECT_NEAR(shown[i].triangles[0].position.x, 270 + posed.x * 0.5f, 0.01f);
    EXPECT_NEAR(shown[i].triangles[0].position.y, 480 - posed.y * 0.5f, 0.01f);
  }

  // The anchor moves by 100 canvas units, which is 50 pixels on this half-size screen. The next
  // draw picks it up without a step.
  rt.anchoredPosition = {100, 0};
  EXPECT_NEAR(draw()[0].triangles[0].position.x, shown[0].triangles[0].position.x + 50, 0.01f)
      << "it follows its holder across the canvas";
  holder.Add<CanvasGroup>().alpha = 0;
  EXPECT_TRUE(draw().empty()) << "a faded-out screen draws nothing of it";
}

TEST_F(FigureFixture, ATemplateBuildsAFigureFromItsRigFile) {
  // The template names its rig by path, so the world must know which library to load it from
  // before anything is built. It is handed a pointer to the fixture's library.
  world.Provide<RigLibrary>(&library);
  auto build = [&](const char* text) {
    auto tmpl = std::make_shared<ObjectTemplate>(ReadYamlText(text, "level.yaml"), "level.yaml");
    return &BuildFromTemplate(world, tmpl, {});
  };
  Object* man = build(R"(name: man
components:
  - SkeletonAnimation:
      skeletonData: arm-with-bottle.figure.yaml
      animationName: Carry
      loop: true
      order: 5
      mask: VisibleOutsideMask
children:
  - name: cork
    components:
      - BoneFollower: {skeletonAnimation: .., boneName: bottle, offset: [0, 30]}
)");
  auto* figure = man->Get<SkeletonAnimation>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->State().CurrentName(0), "Carry");
  EXPECT_TRUE(figure->State().Current(0)->Loops());
  Run(1);
  const std::vector<SkeletonDrawItem> items = Items(*figure);
  EXPECT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].mask, MaskInteraction::VisibleOutsideMask);
  Skeleton& skeleton = figure->GetSkeleton();
  // The bone's matrix is in the skeleton's own space and in rig pixels; the root matrix carries it
  // on to where the object stands in the world. The point (0, 30) is the offset written for the
  // cork, whose ".." names its parent, the man.
  const Vec2 bottleTop = (skeleton.RootMatrix() * skeleton.FindBone("bottle")->World()).Apply({0, 30});
  EXPECT_NEAR(man->Find("cork")->Position().x, bottleTop.x, 1e-4);
  EXPECT_NEAR(man->Find("cork")->Position().y, bottleTop.y, 1e-4);

  try {
    build("name: ghost\ncomponents:\n  - SkeletonAnimation: {skeletonData: cast/nobody.rig.yaml}\n");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    // The error points to the level that asked for the rig, at the line of the component, and
    // carries the missing rig's path as its name.
    EXPECT_EQ(e.File(), "level.yaml");
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Name(), "cast/nobody.rig.yaml");
  }
}

}  // namespace
}  // namespace eng
