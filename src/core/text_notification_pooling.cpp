/*
 * Shows a notice by taking a toast from the pool, laying it over the template and handing it the
 * text.
 */
#include "core/text_notification_pooling.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
const bool registered = eng::RegisterComponent<TextNotificationPooling>("TextNotificationPooling", [](auto& t) {
  t.Field("pooling", &TextNotificationPooling::pooling);
});
}  // namespace

void TextNotificationPooling::ShowText(const std::string& text, float speed) {
  TextNotification* toast = GetObjectInPooling(2.f);
  // Without a toast the notice is dropped, and no trace is emitted either.
  if (!toast) return;
  if (TextNotification* tmpl = GetPrefabInfor()) {
    auto* from = tmpl->GetObject().Get<eng::RectTransform>();
    auto* to = toast->GetObject().Get<eng::RectTransform>();
    if (from && to) {
      // Copied on every show, so a reused toast follows a template that has moved since.
      to->anchorMin = from->anchorMin;
      to->anchorMax = from->anchorMax;
      to->anchoredPosition = from->anchoredPosition;
      to->sizeDelta = from->sizeDelta;
    }
  }
  toast->ShowText(text, speed);
  eng::Trace::Emit("toast", text);
}
