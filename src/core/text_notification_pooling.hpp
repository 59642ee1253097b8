// The toast pool: short notices ("Coming Soon!", "No Ads") shown where the template sits, each taken back
// 2 s of real time after it appeared.
#pragma once
#include <string>

#include "core/object_pool.hpp"
#include "core/widgets.hpp"

class TextNotificationPooling : public GenericObjectPool<TextNotification> {
 public:
  void ShowText(const std::string& text, float speed);
};
