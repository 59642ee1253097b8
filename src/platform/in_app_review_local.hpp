// The in-app review flow on this machine. The request is answered after a moment ("slow": seconds; "fail":
// no store on the device; "offline": a network error). Launching shows the review dialog that the game hands
// in as the presenter (the game draws it in its own style) and ends when the player has closed it; without a
// presenter the flow ends at once, as a store that chose to show nothing. Each answer is appended to
// reviews.jsonl in the profile folder.
#pragma once
#include "platform/in_app_review.hpp"
#include "platform/local_context.hpp"

namespace platform {

// What the player did with the dialog: the stars given (0 when none) and whether the store page was opened.
struct ReviewAnswer {
  int stars = 0;
  bool openedStore = false;
};

class LocalInAppReview : public InAppReview {
 public:
  // Shows the dialog and calls `closed` once with the player's answer.
  using Presenter = std::function<void(std::function<void(ReviewAnswer)> closed)>;

  explicit LocalInAppReview(LocalContext context) : context_(std::move(context)) {}
  void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) override;
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  bool HasPresenter() const { return bool(presenter_); }

 private:
  LocalContext context_;
  Presenter presenter_;
  int requests_ = 0;
};

}  // namespace platform
