// Hands a link to the system: a web page, a store page ("market://...") or a mail ("mailto:..."). The game
// never waits for it; whatever opens, the game goes on (or is left) as the system decides.
#pragma once
#include <string>

namespace platform {

void OpenUrl(const std::string& url);

}  // namespace platform
