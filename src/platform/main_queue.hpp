// Where the outside services hand their results back to the game: calls posted with a delay in seconds, run
// on the main thread when the app advances the queue by the frame's real time. The delay is how a stand-in
// plays a slow network; everything stays deterministic because the queue only moves with the frames.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class MainQueue {
 public:
  void Post(double delaySeconds, std::function<void()> call);
  // Runs, in order of due time (then of posting), every call that is due after `seconds` more; calls posted
  // while running wait for the next advance, so a call can never starve the frame.
  void Advance(double seconds);
  size_t Pending() const { return calls_.size(); }
  double Now() const { return now_; }

 private:
  struct Entry {
    double due;
    uint64_t order;
    std::function<void()> call;
  };
  std::vector<Entry> calls_;
  double now_ = 0;
  uint64_t next_ = 0;
};

}  // namespace platform
