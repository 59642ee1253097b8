/*
 * Follows raster jobs from submission to result: submitting gives a ticket, the work runs apart
 * from the test's thread, Poll or Wait hands over what is done, and Take yields the image or
 * throws the job's error. Results are matched by ticket or name, so no test relies on the order in
 * which jobs finish. Once Wait has returned, nothing is outstanding.
 */
#include "engine/render/raster_queue.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/render_error.hpp"
#include "engine/render/svg_document.hpp"
#include "scratch_dir.hpp"

namespace eng {
namespace {

const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <path d="M8 8 L56 8 L56 56 L8 56 Z" fill="#1fb5a8" stroke="#2b2135" stroke-width="5"/>
</svg>)";

TEST(RasterQueue, RasterisesManyAtOnceAndHandsEveryResultOver) {
  testing::ScratchDir dir;
  const std::string path = dir.Write("square.svg", kSquare);
  auto shared = std::make_shared<const SvgDocument>(SvgDocument::Load(path));
  RasterQueue queue(3);
  std::map<RasterTicket, int> expectedWidth;
  for (int i = 1; i <= 12; ++i) {
    const float scale = 0.25f * float(i);
    // Odd jobs load the file themselves and even ones share a single parsed document. Widths run
    // from 16 to 192 in steps of 16, all different, so a result under the wrong ticket shows.
    const RasterTicket t = i % 2 ? queue.SubmitSvg(path, scale) : queue.SubmitSvg(shared, scale);
    expectedWidth[t] = int(std::lround(64 * scale));
  }
  EXPECT_EQ(queue.Outstanding(), 12u);
  std::vector<RasterResult> results = queue.Wait();
  ASSERT_EQ(results.size(), 12u);
  for (RasterResult& r : results) {
    EXPECT_EQ(r.name, path);
    const Image image = r.Take();
    // at() throws for a ticket that was erased already, which catches a result handed over twice.
    EXPECT_EQ(image.width(), expectedWidth.at(r.ticket));
    expectedWidth.erase(r.ticket);  // each ticket exactly once
  }
  EXPECT_TRUE(expectedWidth.empty());
  EXPECT_EQ(queue.Outstanding(), 0u);
  EXPECT_TRUE(queue.Poll().empty());
}

TEST(RasterQueue, AJobsErrorIsRethrownOnTake) {
  testing::ScratchDir dir;
  RasterQueue queue(2);
  const std::string missing = dir.File("nowhere.svg");
  queue.SubmitSvg(missing, 1);
  // A job that works, queued behind the failing one, shows that an error stays with its own
  // result.
  queue.Submit("fine", [] { return Image(2, 2); });
  std::vector<RasterResult> results = queue.Wait();
  ASSERT_EQ(results.size(), 2u);
  for (RasterResult& r : results) {
    if (r.name == "fine") {
      EXPECT_EQ(r.Take().width(), 2);
      continue;
    }
    try {
      r.Take();
      ADD_FAILURE() << "no error for " << r.name;
    } catch (const RenderError& e) {
      EXPECT_EQ(e.file(), missing);
    }
  }
}

TEST(RasterQueue, PollHandsOverOnlyWhatHasFinished) {
  RasterQueue queue(1);
  std::mutex gate;
  // Taken before the job is submitted, so the job blocks on the gate and cannot finish before Poll
  // is called.
  std::unique_lock hold(gate);
  queue.Submit("held", [&gate] {
    std::lock_guard wait(gate);
    return Image(1, 1);
  });
  EXPECT_TRUE(queue.Poll().empty());
  EXPECT_EQ(queue.Outstanding(), 1u);
  // Must come before Wait, which would otherwise wait for a job that is itself waiting for this
  // lock.
  hold.unlock();
  std::vector<RasterResult> results = queue.Wait();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].name, "held");
}

}  // namespace
}  // namespace eng
