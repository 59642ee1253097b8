// The level-complete screen's progress row towards the next skin: a row of dots that the skulls of a showing
// fill one after another. The screen keeps the number of filled dots in the preferences
// ("countDotCollected"); the row shows it, hands out the next dot to fill and tells the monster how many are
// still missing.
#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

// Whether a dot that changes state also gives a little punch of its scale.
enum class Punch { No, Yes };

class DotItemOnCompleteUI : public eng::Component {
 public:
  eng::Handle<eng::Object> activeObject;    // the filled look
  eng::Handle<eng::Object> inActiveObject;  // the empty look

  void SetState(bool isActive, Punch punch);
  void PunchScale();
};

class DotControllerOnCompleteUI : public eng::Component {
 public:
  std::vector<eng::Handle<DotItemOnCompleteUI>> dotItemOnCompleteUIs;  // in filling order
  int numberCurrentActive =
      0;  // the filled dots as the row knows them; the flights count the dots handed out

  // Shows that many dots filled at once, the others empty.
  void ShowCountActiveCurrent(int count);
  // The next dot to fill, or none once every dot has been handed out (the count runs on either way).
  eng::Handle<DotItemOnCompleteUI> GetDotItemTargetActiveNext();
  float GetPercentDotCollect() const;
  int GetCountDot() const { return int(dotItemOnCompleteUIs.size()); }
  // The dots still missing by the stored count, which the row takes as its own.
  int GetCountLackOfDots();
  // A stored count brought into this row: never below none and never the whole row, so that at least one
  // skull always has a dot to fill (a count kept by the other row, when the remote switch that picks the row
  // changed, may be past this row's end).
  int ClampCount(int stored) const;

 protected:
  void Awake() override;

 private:
  DotItemOnCompleteUI& Dot(size_t i) const;
};
