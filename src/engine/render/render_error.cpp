/*
 * Builds the message from file, line and reason, leaving out a missing file or line.
 */
#include "engine/render/render_error.hpp"

#include <fmt/format.h>

namespace eng {

namespace {
std::string Describe(const std::string& file, int line, const std::string& what) {
  if (file.empty()) return what;
  if (line > 0) return fmt::format("{}:{}: {}", file, line, what);
  return fmt::format("{}: {}", file, what);
}
}  // namespace

// The base class is initialised first, so Describe reads file before it is moved away.
RenderError::RenderError(std::string file, int line, const std::string& what)
    : std::runtime_error(Describe(file, line, what)), file_(std::move(file)), line_(line) {}

}  // namespace eng
