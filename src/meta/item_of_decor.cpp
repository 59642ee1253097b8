#include "meta/item_of_decor.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/decor_keys.hpp"
#include "meta/decor_ui.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<ItemOfDecor>("ItemOfDecor", [](auto& t) {
  t.Field("icon", &ItemOfDecor::icon);
  t.Field("selectedObject", &ItemOfDecor::selectedObject);
  t.Field("freeAdsObject", &ItemOfDecor::freeAdsObject);
  t.Field("getGoldObject", &ItemOfDecor::getGoldObject);
  t.Field("freeObject", &ItemOfDecor::freeObject);
  t.Field("ownedObject", &ItemOfDecor::ownedObject);
  t.Field("notiNotEnoughGold", &ItemOfDecor::notiNotEnoughGold);
  t.Field("buttonClick", &ItemOfDecor::buttonClick);
  t.Field("textValueGold", &ItemOfDecor::textValueGold);
  t.Field("textName", &ItemOfDecor::textName);
  t.Operation("OnClick", &ItemOfDecor::OnClick);
});

void Play(const eng::AudioClipRef AudioClipData::*clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}

void Log(const char* pattern, DecorId place) {
  AnalyticsEvents::intance().LogEvent(fmt::format(fmt::runtime(pattern), DecorIdName(place)));
}

void SetActive(const eng::Handle<eng::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void ItemOfDecor::Start() {
  if (!buttonClick) return;
  const eng::Handle<ItemOfDecor> self(this);
  buttonClick->onClick.AddListener([self](const eng::EventArgs&) {
    if (self) self->OnClick();
  });
}

void ItemOfDecor::SetData(const DecorDataInfor& category, const ItemDecorDataInfor& item) {
  if (!isGetedDataPosLocalStartIcon && icon) {
    if (auto* rect = icon->GetObject().Get<eng::RectTransform>()) posLocalStartIcon = rect->anchoredPosition;
    isGetedDataPosLocalStartIcon = true;
  }
  decorDataInfor = category;
  itemOfDecorDataInfor = item;
  if (icon) icon->picture = item.sprite.file;
  if (textName) textName->text = item.name;
  SetStateByPreferences();
}

void ItemOfDecor::SetStateByPreferences() {
  const int stored = PlayerPrefs::GetInt(DecorStateKey(decorDataInfor.decorId, itemOfDecorDataInfor.id), 0);
  // A value no version wrote leaves the tile as it was.
  if (stored >= int(StateItemDecorUI::UnOwner) && stored <= int(StateItemDecorUI::Selected))
    stateItemDecorUI = StateItemDecorUI(stored);
  SetState();
}

void ItemOfDecor::SetState() {
  bool chosen = stateItemDecorUI == StateItemDecorUI::Selected;
  if (stateItemDecorUI == StateItemDecorUI::UnOwner &&
      itemOfDecorDataInfor.typeDecorUnlock == TypeDecorUnlock::Free) {
    // A place without a choice takes the first free item met. A stored choice the catalogue no longer has
    // counts as none, so an item dropped from the catalogue leaves the free one up rather than a bare spot.
    const std::string key = DecorSelectedKey(decorDataInfor.decorId);
    const int current = PlayerPrefs::GetInt(key, kNoDecorChosen);
    const auto& items = decorDataInfor.itemDecorDataInfor;
    const bool known = std::any_of(items.begin(), items.end(),
                                   [current](const ItemDecorDataInfor& item) { return item.id == current; });
    if (current == kNoDecorChosen || !known) {
      PlayerPrefs::SetInt(key, itemOfDecorDataInfor.id);
      PlayerPrefs::SetInt(DecorStateKey(decorDataInfor.decorId, itemOfDecorDataInfor.id),
                          int(StateItemDecorUI::Selected));
      PlayerPrefs::Save();
      // What is stored, so that a tap on it now does nothing, as on any item in use.
      stateItemDecorUI = StateItemDecorUI::Selected;
      chosen = true;
    }
  }
  ShowBadges(stateItemDecorUI, chosen);
}

void ItemOfDecor::SetState(StateItemDecorUI state) {
  PlayerPrefs::SetInt(DecorSelectedKey(decorDataInfor.decorId), itemOfDecorDataInfor.id);
  PlayerPrefs::SetInt(DecorStateKey(decorDataInfor.decorId, itemOfDecorDataInfor.id), int(state));
  PlayerPrefs::Save();
  stateItemDecorUI = state;
  ShowBadges(state, state == StateItemDecorUI::Selected);
}

void ItemOfDecor::ShowBadges(StateItemDecorUI state, bool chosen) {
  const bool unowned = state == StateItemDecorUI::UnOwner && !chosen;
  const TypeDecorUnlock kind = itemOfDecorDataInfor.typeDecorUnlock;
  SetActive(selectedObject, chosen);
  SetActive(ownedObject, state == StateItemDecorUI::UnSelect);
  SetActive(freeObject, unowned && kind == TypeDecorUnlock::Free);
  SetActive(freeAdsObject, unowned && kind == TypeDecorUnlock::Ads);
  SetActive(getGoldObject, unowned && kind == TypeDecorUnlock::Gold);
  if (unowned && kind == TypeDecorUnlock::Gold && textValueGold)
    textValueGold->text = std::to_string(itemOfDecorDataInfor.goldUnlock);
  // The icon rests above a badge when one shows, in the middle of the tile when none does.
  const auto shows = [](const eng::Handle<eng::Object>& badge) { return badge && badge->ActiveSelf(); };
  const bool badge = shows(selectedObject) || shows(ownedObject) || shows(freeObject) ||
                     shows(freeAdsObject) || shows(getGoldObject);
  if (icon)
    if (auto* rect = icon->GetObject().Get<eng::RectTransform>())
      rect->anchoredPosition = badge ? posLocalStartIcon : eng::Vec2{};
}

void ItemOfDecor::OnClick() {
  Play(&AudioClipData::clickButtonAudioClip);
  if (!decorUI) return;
  const DecorId place = decorDataInfor.decorId;
  switch (stateItemDecorUI) {
    case StateItemDecorUI::Selected:
      return;
    case StateItemDecorUI::UnSelect:
      decorUI->SetSelectItemOfDecor(*this);
      Log("DECOR_USE_{}", place);
      return;
    case StateItemDecorUI::UnOwner:
      break;
  }
  switch (itemOfDecorDataInfor.typeDecorUnlock) {
    case TypeDecorUnlock::Free:
      // Free is free: the tile says so, and a tap takes it.
      decorUI->SetSelectItemOfDecor(*this);
      Log("DECOR_USE_{}", place);
      return;
    case TypeDecorUnlock::Ads:
      AskForAd();
      return;
    case TypeDecorUnlock::Gold:
      BuyWithGold();
      return;
  }
}

void ItemOfDecor::BuyWithGold() {
  auto& gm = Manager();
  const int price = itemOfDecorDataInfor.goldUnlock;
  // What the player owns, coins still flying and prices still counting down included, not what the counter
  // shows this instant.
  if (gm.GoldOwned() < price) {
    if (notiNotEnoughGold) notiNotEnoughGold->Show();
    return;
  }
  // The item is written first and kept by the price's own save, so no quit can part the two.
  decorUI->StoreChoice(decorDataInfor, itemOfDecorDataInfor);
  gm.UpdateGoldTotalWithTime(-price, 0.5f);
  Play(&AudioClipData::tiengKhiMuaSkinThanhCongAudioClip);
  decorUI->SetSelectItemOfDecor(*this);
  Log("DECOR_USE_{}", decorDataInfor.decorId);
  Log("DECOR_BUY_{}", decorDataInfor.decorId);
}

void ItemOfDecor::AskForAd() {
  // A second tap while the ad is up would ask again and be granted twice.
  if (isWaitingAd) return;
  isWaitingAd = true;
  AnalyticsEvents::intance().LogEvent("ADS_REWARD_CLICK_DECOR");
  Log("DECOR_CLICK_{}", decorDataInfor.decorId);
  // The tile may show another place's item by the time the ad answers: the answer grants what was asked for.
  const eng::Handle<ItemOfDecor> self(this);
  const eng::Handle<DecorUI> screen = decorUI;
  AdsManager::intance().ShowRewardedAd(
      [self, screen, category = decorDataInfor, item = itemOfDecorDataInfor](bool watched) {
        if (self) self->isWaitingAd = false;
        if (!watched || !screen) return;
        Play(&AudioClipData::tiengKhiMuaSkinThanhCongAudioClip);
        screen->ChooseItem(category, item);
        AnalyticsEvents::intance().LogEvent("ADS_REWARD_COMPLETED_DECOR");
        Log("DECOR_USE_{}", category.decorId);
        Log("DECOR_COMPLETED_{}", category.decorId);
      });
}
