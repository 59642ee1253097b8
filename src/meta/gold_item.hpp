// The gold counter of a screen: the label that shows the player's gold and the coin icon the flying coins
// land on. Each screen sets it when shown and on every "goldTotal" broadcast while shown.
#pragma once
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/ui_text.hpp"

class GoldItem : public eng::Component {
 public:
  eng::Handle<eng::UiText> goldText;
  eng::Handle<eng::Object> iconGold;

  // `value` holds a number, as decimal text; large totals show abbreviated ("150K").
  void SetValueText(const std::string& value);
  void SetValue(int gold) { SetValueText(std::to_string(gold)); }
};
