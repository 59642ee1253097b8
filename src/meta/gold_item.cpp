/*
 * Shows a gold total, given as text, in the counter's label.
 */
#include "meta/gold_item.hpp"

#include <stdexcept>

#include "core/string_extension.hpp"
#include "engine/assets/type_registry.hpp"

namespace {
const bool registered = eng::RegisterComponent<GoldItem>("GoldItem", [](auto& t) {
  t.Field("goldText", &GoldItem::goldText);
  t.Field("iconGold", &GoldItem::iconGold);
});
// Totals from here on show as "K" or "M".
constexpr int kAbbreviateFrom = 100000;
}  // namespace

void GoldItem::SetValueText(const std::string& value) {
  float number = 0;
  // std::stof throws both for text that does not begin with a number and for one out of range;
  // either becomes one error that quotes the text.
  try {
    number = std::stof(value);
  } catch (const std::exception&) {
    throw std::invalid_argument("GoldItem: '" + value + "' is not a number");
  }
  if (goldText) goldText->text = StringExtension::GetCoinFormatShow(number, kAbbreviateFrom);
}
