/*
 * Puts the quoted key before the message, building that text before `key` is moved into the
 * ContentError.
 */
#include "engine/audio/recipe_fault.hpp"

#include <fmt/format.h>

namespace eng::sound {

ContentError RecipeFault(std::string file, int line, std::string key, const std::string& message) {
  std::string text = key.empty() ? message : fmt::format("'{}': {}", key, message);
  return ContentError(std::move(file), line, std::move(key), std::move(text));
}

}  // namespace eng::sound
