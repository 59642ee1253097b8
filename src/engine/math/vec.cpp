/*
 * Turns hex colour text into channels from 0 to 1, leaving the output untouched on failure.
 */
#include "engine/math/vec.hpp"

#include <cstring>

namespace eng {

namespace {
int Hex(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::Parse(const char* text, Color& out) {
  const size_t n = std::strlen(text);
  if ((n != 7 && n != 9) || text[0] != '#') return false;
  float ch[4] = {1, 1, 1, 1};
  // Seven characters give three passes and alpha stays 1: "#FF8000" becomes 1, about 0.502, 0, 1.
  for (size_t i = 0; i * 2 + 1 < n; ++i) {
    const int hi = Hex(text[1 + i * 2]), lo = Hex(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = float(hi * 16 + lo) / 255.f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

}  // namespace eng
