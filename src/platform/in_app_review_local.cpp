#include "platform/in_app_review_local.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace platform {

void LocalInAppReview::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) {
  const ReviewError error = context_.mode == ServiceMode::Fail      ? ReviewError::StoreNotFound
                            : context_.mode == ServiceMode::Offline ? ReviewError::NetworkError
                                                                    : ReviewError::None;
  const ReviewInfo info{++requests_};
  context_.Later([done = std::move(done), error, info] {
    if (done) done(error, info);
  });
}

void LocalInAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) {
  if (info.requestNumber <= 0 || info.requestNumber > requests_) {
    context_.Later([done = std::move(done)] {
      if (done) done(ReviewError::InvalidRequest);
    });
    return;
  }
  auto finish = [this, done = std::move(done)](ReviewAnswer answer) {
    const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
    AppendJsonLine(
        context_.folder / "reviews.jsonl",
        nlohmann::json{{"utc", now}, {"stars", answer.stars}, {"openedStore", answer.openedStore}}.dump());
    // The dialog may close within a frame's input handling; the flow reports on the queue, as it would.
    context_.queue->Post(0, [done] {
      if (done) done(ReviewError::None);
    });
  };
  if (!presenter_) {
    finish({});
    return;
  }
  // The presenter must call back once; a second call is ignored.
  auto once = std::make_shared<bool>(false);
  presenter_([once, finish](ReviewAnswer answer) {
    if (*once) return;
    *once = true;
    finish(answer);
  });
}

}  // namespace platform
