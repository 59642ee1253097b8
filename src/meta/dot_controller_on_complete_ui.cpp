/*
 * Turns a stored count into a row of filled and empty dots and hands the empty ones out in order.
 * The methods share numberCurrentActive as a cursor: showing a count or asking for the missing
 * dots sets it, and each dot handed out moves it on by one. It must therefore be set before the
 * first dot is asked for. Handing a dot out does not fill it; the caller does that through
 * SetState.
 */
#include "meta/dot_controller_on_complete_ui.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<DotItemOnCompleteUI>("DotItemOnCompleteUI", [](auto& t) {
    t.Field("activeObject", &DotItemOnCompleteUI::activeObject);
    t.Field("inActiveObject", &DotItemOnCompleteUI::inActiveObject);
  });
  return eng::RegisterComponent<DotControllerOnCompleteUI>("DotControllerOnCompleteUI", [](auto& t) {
    t.Field("dotItemOnCompleteUIs", &DotControllerOnCompleteUI::dotItemOnCompleteUIs);
  });
}();
}  // namespace

void DotItemOnCompleteUI::SetState(bool isActive, Punch punch) {
  if (activeObject) activeObject->SetActive(isActive);
  if (inActiveObject) inActiveObject->SetActive(!isActive);
  if (punch == Punch::Yes) PunchScale();
}

void DotItemOnCompleteUI::PunchScale() {
  GetWorld()
      .Get<eng::TweenSystem>()
      .PunchScale(GetObject(), {1.1f, 1.1f, 1.1f}, 0.2f, 10, 1)
      .Ease(eng::Ease::Linear);
}

void DotControllerOnCompleteUI::Awake() {
  // With no dots, ClampCount would call std::clamp with an upper bound of -1 below its lower bound
  // of 0, which is undefined.
  if (dotItemOnCompleteUIs.empty())
    throw std::logic_error("DotControllerOnCompleteUI '" + GetObject().Path() + "' has no dots");
}

DotItemOnCompleteUI& DotControllerOnCompleteUI::Dot(size_t i) const {
  if (i >= dotItemOnCompleteUIs.size() || !dotItemOnCompleteUIs[i])
    throw std::logic_error(
        fmt::format("DotControllerOnCompleteUI '{}': dot {} is not set", GetObject().Path(), i));
  return *dotItemOnCompleteUIs[i];
}

void DotControllerOnCompleteUI::ShowCountActiveCurrent(int count) {
  numberCurrentActive = count;
  // A count of 3 fills indices 0 to 2; zero or less empties the row.
  for (size_t i = 0; i < dotItemOnCompleteUIs.size(); ++i) Dot(i).SetState(int(i) <= count - 1, Punch::No);
}

eng::Handle<DotItemOnCompleteUI> DotControllerOnCompleteUI::GetDotItemTargetActiveNext() {
  // The count moves before the range check: with 5 dots and a count of 4, this call returns dot 4
  // and the next returns none, leaving 6.
  const int k = numberCurrentActive++;
  if (k < 0 || k >= GetCountDot()) return {};
  return eng::Handle<DotItemOnCompleteUI>(Dot(size_t(k)));
}

float DotControllerOnCompleteUI::GetPercentDotCollect() const {
  return GetCountDot() > 0 ? float(numberCurrentActive) / float(GetCountDot()) : 1.f;
}

int DotControllerOnCompleteUI::ClampCount(int stored) const {
  // With 5 dots, a stored 7 becomes 4 and a stored -1 becomes 0.
  return std::clamp(stored, 0, GetCountDot() - 1);
}

int DotControllerOnCompleteUI::GetCountLackOfDots() {
  numberCurrentActive = ClampCount(PlayerPrefs::GetInt(DataGame::countDotCollected, 0));
  return GetCountDot() - numberCurrentActive;
}
