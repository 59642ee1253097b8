/*
 * Checks which of two overlapping sprites ends up on top and how sorting layers are looked up. The
 * drawing tests build overlapping squares or a single one, take a shot and read one pixel, whose
 * colour tells what was visible there. The layer tests cover names that are not in the list, both
 * in a scene file and at run time, and the rules a layer list has to meet when it is constructed.
 */
#include <gtest/gtest.h>

#include "draw_fixture.hpp"
#include "engine/draw/sprite_renderer.hpp"

namespace eng {
namespace {

using testing::Describe;
using testing::DrawWorld;

// Two full-screen squares, red built first, then blue.
std::string TwoSquares(const std::string& red, const std::string& blue) {
  // The arguments are pasted inside the braces of a YAML flow map, right after the size, so a
  // non-empty one must begin with a comma, as in ", order: 1". An empty one leaves layer and order
  // at their defaults.
  return "name: Stage\nchildren:\n"
         "  - name: red\n    components:\n      - SpriteRenderer: {sprite: solid/red.svg, size: [20, 20]" +
         red +
         "}\n  - name: blue\n    components:\n      - SpriteRenderer: {sprite: solid/blue.svg, size: [20, "
         "20]" +
         blue + "}\n";
}

TEST(SortingOrder, LayerThenOrderThenTheOrderOfListingDecideWhatIsOnTop) {
  struct Case {
    const char* name;
    std::string red, blue;
    Rgba8 top;
  };
  const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // Sorting compares the layer first, then the order, then the listing. Red in Background with
  // order -50 still covers blue in the default layer with order 50. SceneCurrent covers SceneNext
  // although its name comes first alphabetically. In the last case blue is on top but has alpha
  // 00, so red shows through.
  const Case cases[] = {
      {"equal: the later listed is on top", "", "", blue},
      {"higher order on top", ", order: 1", ", order: 0", red},
      {"negative orders sort too", ", order: -1", ", order: -7", red},
      {"a later layer beats any order", ", layer: Background, order: -50", ", order: 50", red},
      {"layers by the list, not the name", ", layer: SceneNext", ", layer: SceneCurrent", blue},
      {"a transparent tint on top shows what is below", "", ", tint: \"#FFFFFF00\"", red},
  };
  for (const Case& c : cases) {
    // A new world for each case, so squares from an earlier case cannot cover the pixel.
    DrawWorld w;
    w.Build(TwoSquares(c.red, c.blue));
    const Image shot = w.Shot();
    EXPECT_EQ(shot.At(54, 96), c.top) << c.name << ": got " << Describe(shot.At(54, 96));
  }
}

TEST(SortingOrder, AFigureFadesThroughItsTintAlpha) {
  DrawWorld w;
  Object& stage =
      w.Build("name: Stage\ncomponents:\n  - SpriteRenderer: {sprite: solid/white.svg, size: [20, 20]}\n");
  stage.Get<SpriteRenderer>()->SetOpacity(0.5f);
  const Rgba8 got = w.Shot().At(54, 96);
  // White at half opacity over black gives 255 * 0.5 = 127.5; the tolerance of 2 leaves room for
  // rounding.
  EXPECT_NEAR(got.r, 128, 2) << Describe(got);
  EXPECT_EQ(got.r, got.b);
}

TEST(SortingOrder, ARendererSwitchedOffAndOnKeepsItsPlaceAmongEquals) {
  DrawWorld w;
  Object& stage = w.Build(TwoSquares("", ""));
  Object& red = *stage.Find("red");
  red.SetActive(false);
  EXPECT_EQ(w.Shot().At(54, 96), (Rgba8{0, 0, 255, 255}));
  red.SetActive(true);
  // The tie is still decided by the listing, not by which renderer was switched on last.
  EXPECT_EQ(w.Shot().At(54, 96), (Rgba8{0, 0, 255, 255})) << "red came back on top of blue";
  // Written straight to the field with no further call; the next shot must already sort by it.
  red.Get<SpriteRenderer>()->orderInLayer = 1;
  EXPECT_EQ(w.Shot().At(54, 96), (Rgba8{255, 0, 0, 255}));
}

TEST(SortingLayers, AnUnknownLayerIsAContentErrorAtItsLine) {
  DrawWorld w;
  try {
    // The layer name stands on the fifth line of this text, which is where the error must point.
    // The second argument is the file name the error carries.
    w.Build(
        "name: Stage\ncomponents:\n  - SpriteRenderer:\n      sprite: solid/red.svg\n      layer: SceneNxt\n",
        "levels/07/level.yaml");
    FAIL() << "built with an unknown layer";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "levels/07/level.yaml");
    EXPECT_EQ(e.Line(), 5);
    EXPECT_EQ(e.Name(), "SceneNxt");
  }
  Object& ok = w.Build("name: Ok\ncomponents:\n  - SpriteRenderer: {sprite: solid/red.svg}\n");
  auto& r = *ok.Get<SpriteRenderer>();
  r.SetSortingLayer("SceneNext");
  // The layer part of the sort key is the position in the list, not the name.
  EXPECT_EQ(r.Order().layer, 2);
  // Names are case sensitive, and a refused name must leave the earlier layer in place.
  EXPECT_THROW(r.SetSortingLayer("Scenenext"), ContentError);
  EXPECT_EQ(r.sortingLayer.name, "SceneNext");
}

TEST(SortingLayers, TheGamesListLoadsAndBadListsAreRefused) {
  const SortingLayers game =
      SortingLayers::Load(std::string(GT_SOURCE_DIR) + "/assets/data/sorting_layers.yaml");
  for (const char* name : {"Default", "Background", "SceneNext", "SceneCurrent", "Foreground", "Effects"})
    EXPECT_TRUE(game.Has(name)) << name;
  // The smaller index is drawn underneath, so the next scene lies below the current one.
  EXPECT_LT(game.Find("SceneNext").index, game.Find("SceneCurrent").index);

  // Default may not come after another layer, and a name may not appear twice.
  EXPECT_THROW(SortingLayers({"Background", "Default"}, "layers"), ContentError);
  EXPECT_THROW(SortingLayers({"Default", "Fx", "Fx"}, "layers"), ContentError);
}

}  // namespace
}  // namespace eng
