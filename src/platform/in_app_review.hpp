// The store's in-app review flow: first requested (the store decides whether it may run), then launched with
// what the request gave. Either step may end with an error code. A real provider implements this;
// in_app_review_local.hpp is the stand-in.
#pragma once
#include <functional>
#include <string>

namespace platform {

enum class ReviewError { None, StoreNotFound, NetworkError, InvalidRequest, Internal };

struct ReviewInfo {
  int requestNumber = 0;  // which request this came from
};

class InAppReview {
 public:
  virtual ~InAppReview() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace platform
