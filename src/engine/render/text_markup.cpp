/*
 * Cuts text into tokens in one pass over its bytes, from left to right. Spaces and ordinary
 * characters are gathered into runs, while line breaks and sprite tags become tokens of their own
 * and so end the run before them. Reading a tag either moves the position past it or throws. UTF-8
 * passes through whole, since the bytes looked for are ASCII and cannot occur inside a longer
 * sequence.
 */
#include "engine/render/text_markup.hpp"

#include <fmt/format.h>

#include "engine/render/render_error.hpp"

namespace eng {

namespace {

constexpr std::string_view kSpriteOpen = "<sprite";

[[noreturn]] void Malformed(std::string_view text, std::string_view why) {
  throw RenderError("", 0, fmt::format("text \"{}\": {}", text, why));
}

// Reads `<sprite name=coin>` starting at `at`; returns the name and moves `at` past the '>'.
std::string ReadSpriteTag(std::string_view text, std::size_t& at) {
  std::size_t i = at + kSpriteOpen.size();
  const auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  skipSpaces();
  // skipSpaces stops at the end of the text at the latest, so substr cannot throw here; a text cut
  // short just fails the comparison.
  if (text.substr(i, 5) != "name=") Malformed(text, "a sprite tag needs name=");
  i += 5;
  std::string name;
  // A quoted name may hold spaces or '>'; an unquoted one ends at either.
  if (i < text.size() && text[i] == '"') {
    const std::size_t close = text.find('"', i + 1);
    if (close == std::string_view::npos) Malformed(text, "a sprite name's quote is not closed");
    name = std::string(text.substr(i + 1, close - i - 1));
    i = close + 1;
  } else {
    while (i < text.size() && text[i] != '>' && text[i] != ' ') name += text[i++];
  }
  skipSpaces();
  if (i >= text.size() || text[i] != '>') Malformed(text, "a sprite tag is not closed with '>'");
  if (name.empty()) Malformed(text, "a sprite tag has an empty name");
  at = i + 1;
  return name;
}

bool StartsSpriteTag(std::string_view text, std::size_t at) {
  if (text.substr(at, kSpriteOpen.size()) != kSpriteOpen) return false;
  const std::size_t after = at + kSpriteOpen.size();
  // A longer word such as "<sprites" stays ordinary text, while "<sprite" at the very end counts
  // as a tag, so that it is reported as malformed.
  return after == text.size() || text[after] == ' ' || text[after] == '>';
}

}  // namespace

std::vector<TextToken> TokeniseText(std::string_view text) {
  std::vector<TextToken> tokens;
  const auto append = [&](TextTokenKind kind, char ch) {
    if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
    tokens.back().text += ch;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\n') {
      tokens.push_back({TextTokenKind::LineBreak, {}});
      ++i;
    } else if (ch == ' ') {
      append(TextTokenKind::Space, ch);
      ++i;
    } else if (ch == '<' && StartsSpriteTag(text, i)) {
      tokens.push_back({TextTokenKind::Sprite, ReadSpriteTag(text, i)});
    } else {
      append(TextTokenKind::Word, ch);
      ++i;
    }
  }
  return tokens;
}

}  // namespace eng
