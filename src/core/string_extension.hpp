// Number formatting for coin labels ("1K2", "3M") and snapping to half units.
#pragma once
#include <string>

struct StringExtension {
  // Below `numberMaxFormat` the number itself (rounded, halves to even); from there on thousands as "K" and
  // millions as "M", followed by the next digit group when it is not zero.
  static std::string GetCoinFormatShow(float number, int numberMaxFormat);
};

struct NumberExtension {
  // A whole number stays; anything else becomes the half-way point between its whole neighbours.
  static float GetDecimalNumber(float number);
};
