// Rig files for the skeleton tests: written inline, read from memory, or the sample rig beside this file.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/rig_library.hpp"

namespace eng::test {

// From the source tree's root, which the build names: a compiler cache may hand the compiler a relative
// path for this file, which would not hold from the folder the tests run in.
inline std::filesystem::path SampleFolder() {
  return std::filesystem::path(GT_SOURCE_DIR) / "tests" / "engine" / "skeleton" / "data";
}

// A library over files held in memory; every picture exists.
inline std::unique_ptr<RigLibrary> MemoryLibrary(std::map<std::string, std::string> files) {
  return std::make_unique<RigLibrary>(
      [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
      },
      RigLibrary::ImageExists());
}

inline std::shared_ptr<const SkeletonData> RigFromText(const std::string& text) {
  return MemoryLibrary({{"test.rig.yaml", text}})->Load("test.rig.yaml");
}

}  // namespace eng::test
