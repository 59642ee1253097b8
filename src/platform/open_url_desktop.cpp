// The desktop stand-in: it opens nothing and only leaves a trace line, so that runs off screen stay where
// they are and a test can see which link would have opened.
#include "engine/log/trace.hpp"
#include "platform/open_url.hpp"

namespace platform {

void OpenUrl(const std::string& url) { eng::Trace::Emit("log", "OpenUrl", {{"url", url}}); }

}  // namespace platform
