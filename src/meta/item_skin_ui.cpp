// One tile of the skin shop: its badges for the stored state, and what a tap on it does.
#include <fmt/format.h>

#include <algorithm>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/skin_ui.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<ItemSkinUI>("ItemSkinUI", [](auto& t) {
  t.Field("icon", &ItemSkinUI::icon);
  t.Field("selectedObject", &ItemSkinUI::selectedObject);
  t.Field("freeAdsObject", &ItemSkinUI::freeAdsObject);
  t.Field("getGoldObject", &ItemSkinUI::getGoldObject);
  t.Field("lockObject", &ItemSkinUI::lockObject);
  t.Field("ownedObject", &ItemSkinUI::ownedObject);
  t.Field("notiPlayMoreToUnlock", &ItemSkinUI::notiPlayMoreToUnlock);
  t.Field("notiNotEnoughGold", &ItemSkinUI::notiNotEnoughGold);
  t.Field("buttonClick", &ItemSkinUI::buttonClick);
  t.Field("textValueGold", &ItemSkinUI::textValueGold);
  t.Field("pricePrefix", &ItemSkinUI::pricePrefix);
});

constexpr const char* kPlacement = "SHOP";  // the rewarded-ad placement word of the shop

// Takes a pointer to member, so the clip is looked up only when there is an AudioManager; without
// one the call is silent.
void PlayOneShot(eng::AudioClipRef AudioClipData::*clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}

// The pattern is not a compile-time constant here, hence fmt::runtime; one that does not fit its
// argument throws when the event is logged.
void Log(const char* format, const std::string& word) {
  AnalyticsEvents::intance().LogEvent(fmt::format(fmt::runtime(format), word));
}

std::string StateKey(int id) { return fmt::format(fmt::runtime(DataGame::skinState_Id), id); }

void SetActive(const eng::Handle<eng::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void ItemSkinUI::Start() {
  // A tile without a button could never be tapped, so this throws, while the icon, badges and
  // notices may be left unset.
  if (!buttonClick) throw std::logic_error("ItemSkinUI '" + GetObject().Path() + "' has no buttonClick");
  const eng::Handle<ItemSkinUI> self(this);
  buttonClick->onClick.AddListener([self](const eng::EventArgs&) {
    if (self) self->OnClickButton();
  });
}

// The skin's name as a single word for the analytics events: "Red Cat" becomes "RedCat".
std::string ItemSkinUI::EventName() const {
  std::string word = skinDataInfor.name;
  std::erase(word, ' ');
  return word;
}

void ItemSkinUI::SetData(const SkinDataInfor& skin) {
  // The icon's resting position is taken once, before SetState can move the icon. Read again on a
  // later call, it could be the {0, 0} of an owned skin, and the place above the badge would be
  // lost.
  if (!isGetedDataPosLocalStartIcon && icon) {
    if (auto* rect = icon->GetObject().Get<eng::RectTransform>()) posLocalStartIcon = rect->anchoredPosition;
    isGetedDataPosLocalStartIcon = true;
  }
  skinDataInfor = skin;
  if (icon) icon->picture = skin.sprite.file;
  SetStateByPreferences();
}

void ItemSkinUI::SetStateByPreferences() {
  // A skin with nothing stored reads as 0. The number is cast as it is, and SetState checks its
  // range before touching the tile.
  stateItemSkinUI = StateItemSkinUI(PlayerPrefs::GetInt(StateKey(skinDataInfor.id), 0));
  SetState();
}

void ItemSkinUI::SetState() {
  const int value = int(stateItemSkinUI);
  if (value < 0 || value > 3) return;  // a state no build wrote: leave the tile as it is
  const bool gold = skinDataInfor.typeSkinUnlock == TypeSkinUnlock::Gold;
  const bool notOwned = !Owned();
  // The ad and lock badges are for skins not sold for gold. A gold skin shows its price for as
  // long as it is not owned, so in state Lock it has no lock badge.
  SetActive(freeAdsObject, stateItemSkinUI == StateItemSkinUI::UnOwner && !gold);
  SetActive(getGoldObject, notOwned && gold);
  SetActive(lockObject, stateItemSkinUI == StateItemSkinUI::Lock && !gold);
  SetActive(selectedObject, stateItemSkinUI == StateItemSkinUI::Selected);
  SetActive(ownedObject, stateItemSkinUI == StateItemSkinUI::UnSelect);
  if (notOwned && gold && textValueGold)
    textValueGold->text = pricePrefix + std::to_string(skinDataInfor.goldUnlock);
  // An owned skin that is not worn has no plate at its foot, only the corner mark, so its picture takes the
  // middle of the tile.
  if (icon)
    if (auto* rect = icon->GetObject().Get<eng::RectTransform>())
      rect->anchoredPosition =
          stateItemSkinUI == StateItemSkinUI::UnSelect ? eng::Vec2{0, 0} : posLocalStartIcon;
}

void ItemSkinUI::SetState(StateItemSkinUI state) {
  // Ownership is not taken back: while the skin is owned, a request for Lock or UnOwner is dropped
  // before anything is written.
  if (Owned() && (state == StateItemSkinUI::Lock || state == StateItemSkinUI::UnOwner)) return;
  PlayerPrefs::SetInt(StateKey(skinDataInfor.id), int(state));
  PlayerPrefs::Save();
  // Set before the call below, which draws the badges from this field.
  stateItemSkinUI = state;
  SetState();
}

void ItemSkinUI::OnClickButton() {
  // While an ad is awaited a tap is dropped, even its click sound, so one tile cannot ask for two
  // ads at a time.
  if (adAsked_) return;
  PlayOneShot(&AudioClipData::clickButtonAudioClip);
  const bool gold = skinDataInfor.typeSkinUnlock == TypeSkinUnlock::Gold;
  switch (stateItemSkinUI) {
    // Lock covers two cases: a gold skin can be bought straight from it, any other kind only
    // answers with the play-more notice. At a price of 500, a player with 499 gets the
    // not-enough-gold notice and one with exactly 500 buys.
    case StateItemSkinUI::Lock:
      if (!gold) {
        if (notiPlayMoreToUnlock) notiPlayMoreToUnlock->Show();
        return;
      }
      // What the player owns, coins still in the air and prices still counting down included.
      if (Manager().GoldOwned() < skinDataInfor.goldUnlock) {
        if (notiNotEnoughGold) notiNotEnoughGold->Show();
        return;
      }
      Log(DataGame::evSKIN_BUY_NAMESKIN, EventName());
      Manager().UpdateGoldTotalWithTime(-skinDataInfor.goldUnlock, 0.5f);
      PlayOneShot(&AudioClipData::tiengKhiMuaSkinThanhCongAudioClip);
      if (skinUI) skinUI->SetSelectSkinNew(eng::Handle<ItemSkinUI>(this));
      return;
    case StateItemSkinUI::UnOwner: {
      Log(DataGame::evADS_REWARD_CLICK_xxx, kPlacement);
      // Raised before the request. If the answer came from inside ShowRewardedAd, raising it
      // afterwards would undo the reset in OnRewarded and leave the tile deaf to taps.
      adAsked_ = true;
      const eng::Handle<ItemSkinUI> self(this);
      AdsManager::intance().ShowRewardedAd([self](bool watched) {
        if (self) self->OnRewarded(watched);
      });
      return;
    }
    case StateItemSkinUI::UnSelect:
      // The tile does not change its own state here; it hands itself to the shop screen, which
      // makes the selection.
      if (skinUI) skinUI->SetSelectSkinNew(eng::Handle<ItemSkinUI>(this));
      Log(DataGame::evSKIN_USE_NAMESKIN, EventName());
      return;
    case StateItemSkinUI::Selected:
      return;
  }
}

void ItemSkinUI::OnRewarded(bool watched) {
  // Cleared whatever the answer, so the tile takes taps again after an ad that was not watched.
  // The click event is also logged either way; the completion events, the sound and the skin need
  // a watched ad.
  adAsked_ = false;
  Log(DataGame::evSKIN_CLICK_NAMESKIN, EventName());
  if (!watched) return;
  Log(DataGame::evADS_REWARD_COMPLETED_xxx, kPlacement);
  Log(DataGame::evSKIN_COMPLETED_NAMESKIN, EventName());
  PlayOneShot(&AudioClipData::tiengKhiMuaSkinThanhCongAudioClip);
  if (skinUI) skinUI->SetSelectSkinNew(eng::Handle<ItemSkinUI>(this));
}
