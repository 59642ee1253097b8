// Stands in for the rating prompt until the services land: the answer is whatever the last SetAnswer gave
// (false at first), told back at once.
#pragma once
#include <functional>

#include "engine/log/trace.hpp"

class RateController {
 public:
  static RateController& intance() {
    static RateController one;
    return one;
  }
  void SetAnswer(bool rated) { answer_ = rated; }
  void ShowRate(const std::function<void(bool)>& callback) {
    eng::Trace::Emit("screen", "RateShow");
    if (callback) callback(answer_);
  }

 private:
  bool answer_ = false;
};
