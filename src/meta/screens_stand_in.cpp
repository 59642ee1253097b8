// The stand-in level-complete screen (see its header).
#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/touch/touch_plane.hpp"
#include "meta/complete_ui.hpp"
#include "meta/home_ui.hpp"
#include "meta/update_ui.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

namespace {
const bool registered = [] {
  eng::RegisterComponent<DotControllerOnCompleteUI>("DotControllerOnCompleteUI", [](auto& t) {
    t.Field("countDots", &DotControllerOnCompleteUI::countDots);
  });
  eng::RegisterComponent<CompleteUI>("CompleteUI", [](auto& t) {
    t.template Base<UIBase>();
    t.Field("dotCurrent", &CompleteUI::dotCurrent);
  });
  return true;
}();

}  // namespace

int DotControllerOnCompleteUI::GetCountLackOfDots() const {
  return std::max(0, countDots - PlayerPrefs::GetInt("countDotCollected", 0));
}

void CompleteUI::ShowWithCountSkull(int countSkull) {
  countSkulls = countSkull;
  isBackGameplay = false;
  eng::Trace::Emit("screen", "CompleteUI", {{"skulls", countSkull}});
  if (auto& c = Manager().gameplayController) c->UpdateDataNextLevel();
  isBackGameplay = true;
}
