// Stand-ins for the decor and wheel screens until their own units land: they keep the contracts
// other screens call, and no more.
#include <fmt/format.h>

#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "meta/decor_ui.hpp"
#include "meta/spin_wheel_ui.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<DecorUI>("DecorUI", [](auto& t) { t.template Base<UIBase>(); });
  eng::RegisterComponent<SpinWheelUI>("SpinWheelUI", [](auto& t) { t.template Base<UIBase>(); });
  return true;
}();
}  // namespace

void SpinWheelUI::ShowWithCallback(std::function<void()> callback) {
  callbackFinish = std::move(callback);
  Show();
}

void SpinWheelUI::Hide() {
  UIBase::Hide();
  if (auto done = std::exchange(callbackFinish, nullptr)) done();
}
