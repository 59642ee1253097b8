// A small pool of worker threads that rasterise pictures off the main thread. Requests go in from the main
// thread; finished pictures come back to it through Poll() (once a frame) or Wait() (loading screens, tests).
// Workers touch nothing but the job they were given, so game code stays on one thread.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"

namespace eng {

class SvgDocument;

using RasterTicket = std::uint64_t;

struct RasterResult {
  RasterTicket ticket = 0;
  std::string name;  // the SVG path, or the name given with a job
  std::optional<Image> image;
  std::exception_ptr error;  // set instead of image when the job threw

  // The picture, or the job's error rethrown here on the main thread, so bad art stays loud.
  Image Take();
};

class RasterQueue {
 public:
  // workers == 0 picks one less than the machine's cores (at least one).
  explicit RasterQueue(unsigned workers = 0);
  ~RasterQueue();  // unstarted jobs are dropped; running ones finish first
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;

  // Any job that makes a picture; it runs on a worker and must not touch game state.
  RasterTicket Submit(std::string name, std::function<Image()> job);
  // Loads and rasterises the file on a worker.
  RasterTicket SubmitSvg(std::string path, float scale);
  // Rasterises a document already loaded; the queue keeps it alive until the job is done.
  RasterTicket SubmitSvg(std::shared_ptr<const SvgDocument> document, float scale);

  // Finished results since the last call, in the order they finished. Never blocks.
  std::vector<RasterResult> Poll();
  // Blocks until every job submitted so far has finished; returns those not yet handed over.
  std::vector<RasterResult> Wait();
  // Jobs submitted and not yet handed over.
  std::size_t Outstanding() const;
  unsigned workers() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
