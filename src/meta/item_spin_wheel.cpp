#include "meta/item_spin_wheel.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/string_extension.hpp"
#include "engine/assets/type_registry.hpp"
#include "meta/skin_ui.hpp"
#include "meta/spin_wheel_ui.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = [] {
  eng::RegisterComponent<ItemSpinWheel>("ItemSpinWheel", [](auto& t) {
    t.Field("iconImage", &ItemSpinWheel::iconImage);
    t.Field("valueText", &ItemSpinWheel::valueText);
  });
  eng::RegisterComponent<LightInSpin>("LightInSpin", [](auto& t) {
    t.Field("lightOff", &LightInSpin::lightOff);
    t.Field("lightOn", &LightInSpin::lightOn);
  });
  return true;
}();

SpinWheelUI& Screen() {
  auto& ui = Manager().spinWheelUI;
  if (!ui) throw std::logic_error("GameManager: spinWheelUI is not set");
  return *ui;
}

const SpinDatas& Spins() {
  auto& spins = Manager().spinDatas;
  if (!spins) throw std::logic_error("GameManager: spinDatas is not set");
  return *spins;
}

// The skin shop's tile of a skin: how a won skin is equipped. None when the shop has no tile for it.
eng::Handle<ItemSkinUI> ShopTile(int skinId) {
  auto& shop = Manager().skinUI;
  return shop ? shop->GetItemSkinById(skinId) : eng::Handle<ItemSkinUI>{};
}
}  // namespace

void ItemSpinWheel::SetData(const ItemSpin& entry, bool isSpinVip) {
  wheel = isSpinVip ? WheelKind::Vip : WheelKind::Normal;
  itemSpin = entry;
  if (entry.rewardType == RewardType::Gold) {
    ShowGold(entry);
    return;
  }
  if (valueText) valueText->text = std::to_string(entry.value);  // a skin slot shows its number as it stands
  SpinWheelUI& screen = Screen();
  SkinDataInfor skin = isSpinVip ? screen.GetSkinDataVip() : screen.GetSkinDataNormal();
  // A skin the shop cannot equip would be shown and never given: it counts as no skin left.
  if (skin.id != 0 && !ShopTile(skin.id)) skin = {};
  skinDataInfor = skin;
  if (iconImage) iconImage->picture = skin.sprite.file;
  if (skin.id != 0) return;
  // No skin to offer: the replacement carries this entry's id, so the payout still finds the slot.
  itemSpin = Replacement();
  ShowGold(itemSpin);
}

const ItemSpin& ItemSpinWheel::Replacement() const {
  const SpinDatas& spins = Spins();
  const auto& list =
      (wheel == WheelKind::Vip ? spins.vipSpinOwerAllSkinGold : spins.normalSpinOwerAllSkinAds).itemSpins;
  if (itemSpin.id < 0 || size_t(itemSpin.id) >= list.size())
    throw std::logic_error(fmt::format("the prize wheels have no replacement for skin slot {}", itemSpin.id));
  return list[size_t(itemSpin.id)];
}

void ItemSpinWheel::ShowGold(const ItemSpin& gold) {
  if (iconImage) iconImage->picture = gold.spriteGold.file;
  if (valueText) valueText->text = StringExtension::GetCoinFormatShow(float(gold.value), 1000);
}

void ItemSpinWheel::CloneData(const ItemSpinWheel& other) {
  itemSpin = other.itemSpin;
  skinDataInfor = other.skinDataInfor;
  wheel = other.wheel;
  if (iconImage && other.iconImage) iconImage->picture = other.iconImage->picture;
  if (valueText && other.valueText) valueText->text = other.valueText->text;
}

void ItemSpinWheel::GetReward() {
  if (itemSpin.rewardType == RewardType::Gold) {
    PayGold(itemSpin.value);
    return;
  }
  if (const auto tile = ShopTile(skinDataInfor.id); tile && skinDataInfor.id != 0) {
    if (auto* audio = AudioManager::Instance())
      audio->PlayOneShot(audio->Clips().tiengKhiMuaSkinThanhCongAudioClip, 1, 0);
    Manager().skinUI->SetSelectSkinNew(tile);
    return;
  }
  // The shop lost the skin between the offer and the payout: the slot's replacement is paid instead.
  PayGold(Replacement().value);
}

void ItemSpinWheel::PayGold(int amount) {
  auto& gm = Manager();
  if (!gm.getGoldFX) throw std::logic_error("GameManager: getGoldFX is not set");
  const auto& counter = Screen().goldItem;
  if (!counter) throw std::logic_error("SpinWheelUI: goldItem is not set");
  const eng::Handle<eng::Object> icon = counter->iconGold;
  // Kept now, counted as the coins land: quitting while they fly loses nothing.
  gm.GrantGoldInFlight(amount);
  gm.getGoldFX->CreateObjectRandomMoveToTarget(
      eng::Handle<eng::Object>(GetObject()), icon, float(amount),
      [icon](float part) { Manager().ShowGoldLanded(int(part), icon); });
}

void LightInSpin::SetState(bool isActive) {
  if (lightOn) lightOn->SetActive(isActive);
}
