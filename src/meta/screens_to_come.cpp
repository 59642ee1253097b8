// Stand-ins for the skin shop, decor and wheel screens until their own units land: they keep the contracts
// other screens call, and no more.
#include <fmt/format.h>

#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "meta/decor_ui.hpp"
#include "meta/skin_ui.hpp"
#include "meta/spin_wheel_ui.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<SkinUI>("SkinUI", [](auto& t) { t.template Base<UIBase>(); });
  eng::RegisterComponent<DecorUI>("DecorUI", [](auto& t) { t.template Base<UIBase>(); });
  eng::RegisterComponent<SpinWheelUI>("SpinWheelUI", [](auto& t) { t.template Base<UIBase>(); });
  eng::RegisterComponent<ItemSkinUI>("ItemSkinUI", [](auto&) {});
  return true;
}();
}  // namespace

void ItemSkinUI::SetState(StateItemSkinUI state) {
  PlayerPrefs::SetInt(fmt::format("skinState_{}", skinDataInfor.id), int(state));
  PlayerPrefs::Save();
  stateItemSkinUI = state;
}

eng::Handle<ItemSkinUI> SkinUI::GetItemSkinById(int) const { return {}; }

void SkinUI::SetSelectSkinNew(eng::Handle<ItemSkinUI> item) {
  if (!item) return;
  item->SetState(StateItemSkinUI::Selected);
  PlayerPrefs::SetInt("idSkinCurrent", item->skinDataInfor.id);
  PlayerPrefs::Save();
}

void SpinWheelUI::ShowWithCallback(std::function<void()> callback) {
  callbackFinish = std::move(callback);
  Show();
  // No wheels yet: the screen gives nothing and hands back at once.
  isUnlockedNewSkin = false;
  Hide();
}

void SpinWheelUI::Hide() {
  UIBase::Hide();
  if (auto done = std::exchange(callbackFinish, nullptr)) done();
}
