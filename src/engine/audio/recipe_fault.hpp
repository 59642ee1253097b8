// Sound recipes report their faults as the engine's content error, with the key at fault leading the message.
#pragma once
#include <string>

#include "engine/assets/content_error.hpp"

namespace eng::sound {

// `line` 0 means the file as a whole; `key` may be empty for a fault that belongs to no key (bad YAML).
ContentError RecipeFault(std::string file, int line, std::string key, const std::string& message);

}  // namespace eng::sound
