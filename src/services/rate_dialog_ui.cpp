/*
 * Presents the local review flow's dialog and returns the player's answer once the dialog has
 * hidden. Awake registers it as the presenter, Present keeps the flow's callback in closed_ and
 * opens the dialog, a button sets the answer through Close, and CallHided delivers it. closed_
 * also tells whether a flow is waiting: while it is empty, Rate and NotNow do nothing.
 */
#include "services/rate_dialog_ui.hpp"

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "engine/assets/type_registry.hpp"
#include "platform/open_url.hpp"

namespace {
const bool registered = eng::RegisterComponent<RateDialogUI>("RateDialogUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("starButtons", &RateDialogUI::starButtons);
  t.Field("rateButton", &RateDialogUI::rateButton);
  t.Field("rateGroup", &RateDialogUI::rateGroup);
  t.Field("notNowButton", &RateDialogUI::notNowButton);
  t.Field("starOn", &RateDialogUI::starOn);
  t.Field("starOff", &RateDialogUI::starOff);
});

void ClickSound() {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
}
}  // namespace

void RateDialogUI::Awake() {
  UIBase::Awake();
  // The local review flow shows this dialog; a real store draws its own and never finds one.
  review_ = GetWorld().FindService<platform::LocalInAppReview>();
  if (!review_) return;
  const eng::Handle<RateDialogUI> self(this);
  review_->SetPresenter([self](std::function<void(platform::ReviewAnswer)> closed) {
    // A flow that launches after the dialog is gone still gets an answer, an empty one, so it does
    // not wait.
    if (self)
      self->Present(std::move(closed));
    else if (closed)
      closed({});
  });
}

void RateDialogUI::OnDestroy() {
  // The presenter is removed first, so a flow begun from the callback below cannot be handed to
  // this dialog.
  if (review_) review_->SetPresenter(nullptr);
  if (closed_) closed_({});  // a flow is never left waiting
  closed_ = nullptr;
}

void RateDialogUI::Start() {
  const eng::Handle<RateDialogUI> self(this);
  for (size_t i = 0; i < starButtons.size(); ++i)
    if (starButtons[i])
      starButtons[i]->onClick.AddListener([self, i](const eng::EventArgs&) {
        if (!self) return;
        ClickSound();
        self->PickStars(int(i) + 1);
      });
  if (rateButton)
    rateButton->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      self->Rate();
    });
  if (notNowButton)
    notNowButton->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      self->NotNow();
    });
  PickStars(0);
}

void RateDialogUI::Present(std::function<void(platform::ReviewAnswer)> closed) {
  if (closed_) {
    // Already open for another flow: this one ends at once, as a store shows one dialog at a time.
    if (closed) closed({});
    return;
  }
  closed_ = std::move(closed);
  answer_ = {};
  // Clears the choice left over from an earlier showing, which also dims Rate again.
  PickStars(0);
  Show();
}

void RateDialogUI::PickStars(int count) {
  starsPicked = count;
  for (size_t i = 0; i < starButtons.size(); ++i)
    if (starButtons[i])
      if (auto* image = starButtons[i]->GetObject().Get<eng::UiImage>())
        image->picture = int(i) < count ? starOn : starOff;
  if (rateGroup) {
    rateGroup->alpha = count > 0 ? 1.f : 0.45f;
    rateGroup->interactable = count > 0;
  }
}

void RateDialogUI::Rate() {
  if (starsPicked == 0 || !closed_) return;
  const auto& info = Morvane::Dev::Manager().informationProject;
  platform::OpenUrl("market://details?id=" + info->applicationIdentifier);
  Close({starsPicked, true});
}

void RateDialogUI::NotNow() {
  if (!closed_) return;
  Close({starsPicked, false});
}

void RateDialogUI::Close(platform::ReviewAnswer answer) {
  // The first answer stands: a press while the dialog is hiding must not overwrite answer_ before
  // CallHided delivers it.
  if (isHideRunning) return;
  answer_ = answer;
  Hide();
}

void RateDialogUI::CallHided() {
  UIBase::CallHided();
  // Emptied before the call, since the callback may start another flow and Present turns a flow
  // away while closed_ is set.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed(answer_);
}
