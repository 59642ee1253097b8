/*
 * Joins the place and the message into the what() text of a content error and keeps the parts for
 * the accessors.
 */
#include "engine/assets/content_error.hpp"

#include <fmt/format.h>

namespace eng {

namespace {
std::string Describe(const std::string& file, int line, const std::string& message) {
  if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
  return fmt::format("{}: {}", file, message);
}
}  // namespace

ContentError::ContentError(std::string file, int line, std::string name, std::string message)
    : std::runtime_error(Describe(file, line, message)),
      file_(std::move(file)),
      line_(line),
      name_(std::move(name)),
      message_(std::move(message)) {}

}  // namespace eng
