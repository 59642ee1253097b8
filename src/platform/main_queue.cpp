/*
 * Post adds calls to an unsorted list; Advance takes out those that are due and sorts only them.
 */
#include "platform/main_queue.hpp"

#include <algorithm>

namespace platform {

void MainQueue::Post(double delaySeconds, std::function<void()> call) {
  calls_.push_back({now_ + std::max(0.0, delaySeconds), next_++, std::move(call)});
}

void MainQueue::Advance(double seconds) {
  now_ += seconds;
  std::vector<Entry> due;
  auto split =
      std::stable_partition(calls_.begin(), calls_.end(), [this](const Entry& e) { return e.due > now_; });
  // Due calls leave the list before they run, because a running call may Post and so grow calls_.
  std::move(split, calls_.end(), std::back_inserter(due));
  calls_.erase(split, calls_.end());
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& e : due)
    if (e.call) e.call();
}

}  // namespace platform
