/*
 * Follows pictures from request to release: rasterised at a scale, replaced when the scale
 * changes, measured without a renderer, and dropped once nothing uses them. Requests return at
 * once, and Finish or repeated Poll calls bring the results in, so the tests check the state both
 * before and after. Sprites read from YAML and levels loaded through the asset database are
 * covered too, with errors that must name the file, the line and the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "../render/scratch_dir.hpp"
#include "draw_fixture.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/draw/sprite_renderer.hpp"

namespace eng {
namespace {

using testing::DrawData;
using testing::DrawWorld;
using testing::ScratchDir;

TEST(PictureLibrary, RasterisesAtTheScaleAndAgainWhenItChangesKeepingTheOldTextureMeanwhile) {
  // The library is given the queue and the renderer, so it is declared after them and destroyed
  // before them.
  Display display = Display::OffScreen({64, 64});
  Renderer renderer(display);
  RasterQueue queue(2);
  PictureLibrary pictures(DrawData(), queue, &renderer, 0.5f);
  auto crate = pictures.Acquire("props/crate.svg");
  EXPECT_FALSE(pictures.Ready("props/crate.svg"));
  pictures.Finish();
  ASSERT_TRUE(pictures.Ready("props/crate.svg"));
  EXPECT_EQ(crate->size(), (Vec2{220, 200}));
  const TextureId small = crate->texture();
  // Sizes stay in design pixels while textures follow the scale: 220 x 200 at 0.5 makes 110 x 100,
  // and at 2 it makes 440 x 400.
  EXPECT_EQ(renderer.TextureSize(small), (PixelSize{110, 100}));

  pictures.SetScale(1.5f);
  EXPECT_EQ(crate->texture(), small) << "the old picture is drawn until the new one is in";
  EXPECT_TRUE(renderer.Has(small));
  EXPECT_TRUE(pictures.Ready("props/crate.svg"));
  pictures.SetScale(2.f);  // a second resize before the first is done: only the last one counts
  pictures.Finish();
  EXPECT_EQ(renderer.TextureSize(crate->texture()), (PixelSize{440, 400}));
  EXPECT_EQ(crate->textureScale(), 2.f);
  // The first texture must be freed once its successor is in, or each resize would leave one
  // behind.
  EXPECT_FALSE(renderer.Has(small));
  EXPECT_EQ(pictures.pending(), 0u);
}

TEST(PictureLibrary, WithoutARendererPicturesAreMeasuredOnly) {
  RasterQueue queue(1);
  PictureLibrary pictures(DrawData(), queue, nullptr, 1.f);
  auto cactus = pictures.AcquireMeasured("props/cactus.svg");
  // No Finish is needed here: the size is known on return, and the picture counts as ready though
  // its texture id stays the default one.
  EXPECT_EQ(cactus->size(), (Vec2{180, 300}));
  EXPECT_TRUE(pictures.Ready("props/cactus.svg"));
  EXPECT_EQ(cactus->texture(), TextureId{});
}

TEST(PictureLibrary, UnusedPicturesAreReleasedAndTheirTexturesFreed) {
  DrawWorld w;
  Object& ball = w.Build("name: Ball\ncomponents:\n  - SpriteRenderer: {sprite: props/ball.svg}\n");
  w.pictures().Want("props/crate.svg");
  w.pictures().Finish();
  // The id is copied while the library still has the crate, so that the renderer can be asked
  // about it after the release.
  const TextureId crate = w.pictures().Find("props/crate.svg")->texture();
  w.pictures().ReleaseUnused();  // the crate was asked for since the last time: kept once more
  EXPECT_NE(w.pictures().Find("props/crate.svg"), nullptr);
  w.pictures().ReleaseUnused();
  EXPECT_EQ(w.pictures().Find("props/crate.svg"), nullptr);
  EXPECT_FALSE(w.renderer().Has(crate));
  EXPECT_NE(w.pictures().Find("props/ball.svg"), nullptr) << "a sprite still holds the ball";
  w.world().Destroy(ball);
  w.world().Step(0.016);
  // One call is enough this time, since the ball has not been asked for since the last release and
  // its only sprite is gone.
  w.pictures().ReleaseUnused();
  EXPECT_EQ(w.pictures().size(), 0u);
}

TEST(SpriteRef, ReadsTheShortAndTheLongFormAndNamesTheLineOfAMissingPicture) {
  DrawWorld w;
  Object& o = w.Build(
      "name: Props\ncomponents:\n"
      "  - SpriteRenderer: {sprite: props/ball.svg}\n"
      "  - SpriteRenderer: {sprite: {file: props/crate.svg, pivot: [0.5, 0]}, flipX: true}\n");
  std::vector<SpriteRenderer*> sprites;
  o.GetAllInChildren(sprites);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->sprite.size, (Vec2{160, 160}));
  EXPECT_EQ(sprites[0]->sprite.pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprites[1]->sprite.pivot, (Vec2{0.5f, 0}));
  // Standing on its pivot: 2.2 wide around x = 0, from y = 0 up to 2.
  const Rect r = sprites[1]->WorldBounds();
  // The crate is 220 x 200 design pixels, or 2.2 x 2 units at 100 pixels a unit. A pivot of 0.5
  // across puts its left edge at -1.1, and a pivot of 0 in height puts its foot at 0.
  EXPECT_FLOAT_EQ(r.x, -1.1f);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.h, 2);

  struct Case {
    const char* yaml;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"name: A\ncomponents:\n  - SpriteRenderer:\n      sprite: props/bal.svg\n", 4, "props/bal.svg"},
      {"name: A\ncomponents:\n  - SpriteRenderer:\n      sprite:\n        file: props/crat.svg\n", 5,
       "props/crat.svg"},
      {"name: A\ncomponents:\n  - SpriteRenderer:\n      sprite: {file: props/ball.svg, pivt: [0, 0]}\n", 4,
       "pivt"},
      {"name: A\ncomponents:\n  - SpriteRenderer: {sprite: broken.svg}\n", 3, "broken.svg"},
  };
  for (const Case& c : cases) {
    try {
      // The path only labels the text in messages; the YAML is passed in directly.
      w.Build(c.yaml, "levels/03/level.yaml");
      ADD_FAILURE() << c.yaml << " built";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "levels/03/level.yaml") << c.yaml;
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
    }
  }
}

// A level file under a fresh asset root, loaded through the asset database with the library as its provider.
TEST(PictureLibrary, ALevelLoadsOnceItsPicturesAreInAndFailsNamingTheLineOfABrokenOne) {
  ScratchDir root;
  std::filesystem::create_directories(root.File("props"));
  std::filesystem::copy_file(DrawData() + "/props/ball.svg", root.File("props/ball.svg"));
  std::filesystem::copy_file(DrawData() + "/broken.svg", root.File("props/broken.svg"));
  root.Write("good.yaml", "name: Good\ncomponents:\n  - SpriteRenderer: {sprite: props/ball.svg}\n");
  root.Write(
      "bad.yaml",
      "name: Bad\nchildren:\n  - name: a\n    components:\n      - SpriteRenderer: {sprite: props/ball.svg}\n"
      "  - name: b\n    components:\n      - SpriteRenderer: {sprite: props/broken.svg}\n");
  root.Write("missing.yaml", "name: Missing\ncomponents:\n  - SpriteRenderer: {sprite: props/none.svg}\n");

  Display display = Display::OffScreen({64, 64});
  Renderer renderer(display);
  RasterQueue queue(2);
  PictureLibrary pictures(root.File(""), queue, &renderer, 0.25f);
  AssetDb db(root.File(""));
  db.AddProvider(".svg", &pictures);

  auto good = db.LoadAsync("good.yaml", false);
  auto bad = db.LoadAsync("bad.yaml", false);
  auto missing = db.LoadAsync("missing.yaml", false);
  // A missing file fails the load during the request itself, before anything is polled.
  EXPECT_TRUE(missing->failed);
  EXPECT_NE(missing->error.find("missing.yaml:3"), std::string::npos) << missing->error;
  EXPECT_NE(missing->error.find("props/none.svg"), std::string::npos) << missing->error;
  // The good level waits for its picture, which cannot count as loaded until the library is polled
  // below.
  EXPECT_FALSE(good->done);
  // As the game's frames would: poll until the loads settle (bounded, in case they never do).
  for (int i = 0; i < 2000 && db.Busy(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The pictures are polled before the database, so that it can settle a level in the same pass
    // that brings in its last picture. The bound allows at least 10 s.
    pictures.Poll();
    db.Poll();
  }
  EXPECT_TRUE(good->done);
  EXPECT_FALSE(good->failed) << good->error;
  EXPECT_TRUE(pictures.Ready("props/ball.svg"));
  EXPECT_TRUE(bad->failed);
  EXPECT_NE(bad->error.find("bad.yaml:8"), std::string::npos) << bad->error;
  EXPECT_NE(bad->error.find("props/broken.svg"), std::string::npos) << bad->error;
}

}  // namespace
}  // namespace eng
