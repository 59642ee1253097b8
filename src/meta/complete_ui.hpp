// Stands in for the level-complete screen until its own unit lands: opened by the monster with one or three
// skulls, it advances the level (as the real screen does) and lets play go on at once.
#pragma once
#include "core/ui_base.hpp"

// The progress row of the complete screen: how many dots are still missing before the next skin.
class DotControllerOnCompleteUI : public eng::Component {
 public:
  int countDots = 3;
  int GetCountLackOfDots() const;
};

class CompleteUI : public UIBase {
 public:
  eng::Handle<DotControllerOnCompleteUI> dotCurrent;
  bool isBackGameplay = false;
  int countSkulls = 0;
  void ShowWithCountSkull(int countSkull);
};
