/*
 * Builds an error's message from its place and key, and stores those parts in the exception.
 */
#include "engine/audio/recipe_error.hpp"

#include <fmt/format.h>

namespace eng {

namespace {
std::string Describe(const std::string& file, int line, const std::string& key, const std::string& message) {
  std::string where = line > 0 ? fmt::format("{}:{}", file, line) : file;
  return key.empty() ? fmt::format("{}: {}", where, message)
                     : fmt::format("{}: '{}': {}", where, key, message);
}
}  // namespace

// The base is initialised first, so Describe reads file and key before they are moved from.
RecipeError::RecipeError(std::string file, int line, std::string key, const std::string& message)
    : std::runtime_error(Describe(file, line, key, message)),
      file_(std::move(file)),
      line_(line),
      key_(std::move(key)) {}

}  // namespace eng
