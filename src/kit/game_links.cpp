#include "kit/game_links.hpp"

#include "engine/scene/object.hpp"

namespace kit {

StandInLinks& StandIn() {
  static StandInLinks links;
  return links;
}

bool IsNextingLevel(const eng::World&) { return StandIn().nexting; }
bool TouchInputActive(const eng::World&) { return StandIn().touchRoot && StandIn().touchRoot->ActiveSelf(); }
eng::Object* LevelCurrentRoot(const eng::World&) { return StandIn().levelRoot.get(); }
ControllInteractiveInGame* LevelCurrentInteraction(const eng::World&) { return StandIn().interaction; }
float ScreenScaler(const eng::World&) { return StandIn().scaler; }

}  // namespace kit
