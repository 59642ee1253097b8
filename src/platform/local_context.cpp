#include "platform/local_context.hpp"

#include <fstream>
#include <stdexcept>

namespace platform {

ServiceMode ParseServiceMode(const std::string& service, const std::string& text) {
  if (text == "ok") return ServiceMode::Ok;
  if (text == "fail") return ServiceMode::Fail;
  if (text == "slow") return ServiceMode::Slow;
  if (text == "offline") return ServiceMode::Offline;
  throw std::invalid_argument("service '" + service + "': unknown mode '" + text +
                              "' (wanted ok, fail, slow or offline)");
}

const char* ServiceModeName(ServiceMode mode) {
  switch (mode) {
    case ServiceMode::Ok:
      return "ok";
    case ServiceMode::Fail:
      return "fail";
    case ServiceMode::Slow:
      return "slow";
    case ServiceMode::Offline:
      return "offline";
  }
  return "?";
}

// A missing queue throws here, at the request, rather than leaving the caller to wait for an
// answer that cannot come.
void LocalContext::Later(std::function<void()> call) const {
  if (!queue) throw std::logic_error("a local service has no main queue to answer on");
  queue->Post(AnswerDelay(), std::move(call));
}

bool AppendJsonLine(const std::filesystem::path& file, const std::string& line) {
  std::error_code ignored;
  // A folder that cannot be made shows up as a failed open below, so the error code itself is
  // dropped.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::app);
  if (!out) return false;
  out << line << '\n';
  return bool(out);
}

}  // namespace platform
