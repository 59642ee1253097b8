/*
 * Shortens coin amounts into labels by splitting off whole thousands or millions and flooring the
 * rest, and moves fractional numbers to the middle between their whole neighbours.
 */
#include "core/string_extension.hpp"

#include <cmath>

#include <fmt/format.h>

namespace {
std::string Rounded(float number) { return fmt::format("{}", static_cast<long long>(std::nearbyint(number))); }
}  // namespace

std::string StringExtension::GetCoinFormatShow(float number, int numberMaxFormat) {
  if (number < float(numberMaxFormat)) return Rounded(number);
  const double n = number;
  if (n >= 1'000'000) {
    const auto m = static_cast<long long>(std::floor(n / 1'000'000));
    // The group after "M" counts thousands: 1,234,567 gives m = 1 and r = 234, so "1M234".
    const auto r = static_cast<long long>(std::floor((n - double(m) * 1'000'000) / 1'000));
    return r ? fmt::format("{}M{}", m, r) : fmt::format("{}M", m);
  }
  if (n >= 1'000) {
    const auto k = static_cast<long long>(std::floor(n / 1'000));
    // The digit after "K" counts hundreds, floored: 1,290 reads "1K2".
    const auto r = static_cast<long long>(std::floor((n - double(k) * 1'000) / 100));
    return r ? fmt::format("{}K{}", k, r) : fmt::format("{}K", k);
  }
  return Rounded(number);
}

float NumberExtension::GetDecimalNumber(float number) {
  return std::floor(number) + (std::ceil(number) - std::floor(number)) * 0.5f;
}
