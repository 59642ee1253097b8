// Splits display text into what the line breaker works with: words, spaces, forced line breaks and inline
// sprites written as <sprite name=coin> (or name="coin"). Any other '<' is ordinary text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextTokenKind { Word, Space, LineBreak, Sprite };

struct TextToken {
  TextTokenKind kind = TextTokenKind::Word;
  std::string text;  // a word's characters, a run of spaces, or the sprite's name
  bool operator==(const TextToken&) const = default;
};

// Throws RenderError quoting the text when a sprite tag is malformed.
std::vector<TextToken> TokeniseText(std::string_view text);

}  // namespace eng
