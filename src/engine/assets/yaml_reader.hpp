// Reads YAML content into a Value tree. Plain scalars are resolved the way YAML 1.2 does (true/false, null,
// numbers), quoted scalars are always text. A syntax error, a repeated key, a key that is not text, a second
// document in one file or a missing file is a ContentError naming the file and the line.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/value.hpp"

namespace eng {

// `path` is also the file name in messages, so pass it as the designer knows it
// ("assets/levels/01/level.yaml").
Value ReadYamlFile(const std::filesystem::path& path);
Value ReadYamlText(std::string_view text, std::string fileNameForMessages);

}  // namespace eng
