// Asks the store's in-app review flow to let the player rate the game. It decides nothing itself: the level
// contract's rate rule picks the moment and calls ShowRate, and learns whether the flow ran without an error
// (true does not mean that the player rated). Without a review service (a device without the store) the
// answer is false. Every call is a flow of its own, answered exactly once.
#pragma once
#include <functional>

#include "core/singleton.hpp"
#include "platform/in_app_review.hpp"

class RateController : public Singleton<RateController> {
 public:
  // The scene's controller, or a detached one that works the same without a scene object.
  static RateController& intance();

  // Starts the flow and returns at once; `callback` (may be empty) is called once when it has ended.
  void ShowRate(std::function<void(bool)> callback);

 private:
  static void HandleShowRate(platform::InAppReview* review, std::function<void(bool)> callback);
};
