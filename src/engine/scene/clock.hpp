// The game clock: scaled game time, unscaled real time and the frame count, advanced only by the loop, plus the
// calendar that is handed in. Nothing in the engine reads the system clock on its own.
#pragma once
#include <cstdint>
#include <functional>

namespace eng {

class Clock {
 public:
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  float DeltaTime() const { return float(delta_); }
  float UnscaledDeltaTime() const { return float(unscaledDelta_); }
  int64_t Frame() const { return frame_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s; }

  // Milliseconds since the Unix epoch in UTC: the start instant handed in plus the real time since.
  int64_t UtcMillis() const { return startUtcMillis_ + int64_t(realTime_ * 1000.0); }
  void SetStartUtcMillis(int64_t ms) { startUtcMillis_ = ms; }
  // Offset of local time from UTC in minutes at a given UTC instant (handed in; zero by default).
  int LocalOffsetMinutes(int64_t utcMillis) const { return localOffset_ ? localOffset_(utcMillis) : 0; }
  void SetLocalOffset(std::function<int(int64_t)> fn) { localOffset_ = std::move(fn); }

  void Advance(double unscaledSeconds) {
    unscaledDelta_ = unscaledSeconds;
    delta_ = unscaledSeconds * timeScale_;
    realTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
  }

 private:
  double time_ = 0, realTime_ = 0, delta_ = 0, unscaledDelta_ = 0;
  int64_t frame_ = 0;
  float timeScale_ = 1;
  int64_t startUtcMillis_ = 0;
  std::function<int(int64_t)> localOffset_;
};

}  // namespace eng
