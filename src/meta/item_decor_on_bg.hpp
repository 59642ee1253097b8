// The decor of the home room: one place a category of the catalogue, in catalogue order, each showing the
// item chosen for it. The decor screen asks it to show every choice, to show and blink a new one, and to
// bring the camera over a place.
#pragma once
#include <vector>

#include "core/data_point_of_decor.hpp"
#include "engine/scene/component.hpp"

class ItemDecorOnBG : public eng::Component {
 public:
  std::vector<DataPointOfDecor> dataPointOfDecorArray;  // place i belongs to category i

  void UpdateAllStateItemDecor();
  // The place of that category shows its chosen item and blinks; nothing when the room has no such place.
  void UpdateStateItemDecor(DecorId decorId);
  // The camera glides over the place; nothing when the room has no such place.
  void FocusToItemDecor(DecorId decorId);

  // The item chosen for a category: the empty record (no picture) when none is, or the stored id names none.
  static ItemDecorDataInfor ChosenItem(const DecorDataInfor& category);
};
