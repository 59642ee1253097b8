/*
 * Fades a CanvasGroup in, holds it and fades it out as one tween sequence; isShowing is raised by
 * Show and lowered by the sequence's last callback or by OnDisable.
 */
#include "meta/noti_in_item_ui.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<NotiInItemUI>("NotiInItemUI", [](auto& t) {
  t.Field("durationShow", &NotiInItemUI::durationShow);
  t.Field("durationWait", &NotiInItemUI::durationWait);
  t.Field("durationHide", &NotiInItemUI::durationHide);
  t.Operation("Show", &NotiInItemUI::Show);
});
}  // namespace

void NotiInItemUI::Start() {
  canvasGroup = GetObject().Get<eng::CanvasGroup>();
  if (!canvasGroup) throw std::logic_error("NotiInItemUI '" + GetObject().Path() + "' has no CanvasGroup");
}

// A notice cut short by its tile going away must not lock the next one out.
void NotiInItemUI::OnDisable() {
  // Finds the sequence through the target that Show gave it.
  GetWorld().Get<eng::TweenSystem>().Kill(*this);
  isShowing = false;
  if (canvasGroup) canvasGroup->alpha = 0;
}

void NotiInItemUI::Show() {
  if (isShowing) return;
  // Show may come before Start has run, so the group is looked up on demand; if there is none,
  // this throws before isShowing is raised.
  if (!canvasGroup) Start();
  isShowing = true;
  canvasGroup->alpha = 0;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<NotiInItemUI> self(this);
  // With the default durations this takes 0.2 + 1 + 0.2 = 1.4 seconds, and isShowing stays true
  // until the end.
  tweens.Sequence()
      .Append(tweens.Fade(*canvasGroup, 1, durationShow))
      .AppendInterval(durationWait)
      .Append(tweens.Fade(*canvasGroup, 0, durationHide))
      .AppendCallback([self] {
        if (self) self->isShowing = false;
      })
      .Target(*this);
}
