/*
 * Runs the store's review flow and reports through a callback whether it went without an error.
 * ShowRate looks up the service and HandleShowRate requests the flow, then launches it with the
 * info received; a failed request is answered with false and nothing is launched.
 */
#include "services/rate_controller.hpp"

#include <memory>

#include "core/game_context.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"

namespace {
const bool registered = eng::RegisterComponent<RateController>("RateController", [](auto&) {});
}  // namespace

RateController& RateController::intance() {
  if (RateController* live = Instance()) return *live;
  // Built on first use and kept until the program ends. It can stand in for the scene's controller
  // because ShowRate reads no member.
  static RateController detached;
  return detached;
}

void RateController::ShowRate(std::function<void(bool)> callback) {
  eng::Trace::Emit("screen", "RateShow");
  eng::World* world = GameContext::Find();
  HandleShowRate(world ? world->FindService<platform::InAppReview>() : nullptr, std::move(callback));
}

void RateController::HandleShowRate(platform::InAppReview* review, std::function<void(bool)> callback) {
  auto answer = [callback = std::move(callback)](bool ran) {
    if (callback) callback(ran);
  };
  if (!review) {
    answer(false);
    return;
  }
  review->RequestReviewFlow([review, answer](platform::ReviewError error, platform::ReviewInfo info) {
    if (error != platform::ReviewError::None) {
      answer(false);
      return;
    }
    review->LaunchReviewFlow(
        info, [answer](platform::ReviewError launched) { answer(launched == platform::ReviewError::None); });
  });
}
