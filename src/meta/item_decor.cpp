/*
 * Connects a tab's button to its callback and fills in its icon and selected mark. The listener
 * added by Start reads callbackClick at the tap, so AddListenClick may be called before or after
 * Start.
 */
#include "meta/item_decor.hpp"

#include "core/audio_manager.hpp"
#include "engine/assets/type_registry.hpp"

namespace {
const bool registered = eng::RegisterComponent<ItemDecor>("ItemDecor", [](auto& t) {
  t.Field("buttonClick", &ItemDecor::buttonClick);
  t.Field("icon", &ItemDecor::icon);
  t.Field("selectObject", &ItemDecor::selectObject);
});
}  // namespace

void ItemDecor::Start() {
  if (!buttonClick) return;
  // A handle, checked at each tap, because the listener may outlive the tab.
  const eng::Handle<ItemDecor> self(this);
  buttonClick->onClick.AddListener([self](const eng::EventArgs&) {
    if (!self) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
    if (self->callbackClick) self->callbackClick();
  });
}

void ItemDecor::SetData(const DecorDataInfor& category) {
  decorDataInfor = category;
  if (icon) icon->picture = category.sprite.file;
}

void ItemDecor::SetStateSelect(bool isSelect) {
  if (selectObject) selectObject->SetActive(isSelect);
}
