// A throw-away folder of recipe files for one test, removed again when the test ends.
#pragma once
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace eng::testing {

class RecipeDir {
 public:
  RecipeDir() {
    // The process id separates processes and the counter separates instances within one, so no two
    // share a folder.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("gobble_sounds_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~RecipeDir() { std::filesystem::remove_all(path_); }
  // Not copyable, because the destructor of one copy would delete the folder that the other still
  // uses.
  RecipeDir(const RecipeDir&) = delete;
  RecipeDir& operator=(const RecipeDir&) = delete;

  void Write(const std::string& name, const std::string& yaml) const {
    // The temporary stream closes here, so the file is complete when Write returns.
    std::ofstream(path_ / (name + ".yaml")) << yaml;
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::filesystem::path ShippedSounds() {
  return std::filesystem::path(GT_SOURCE_DIR) / "assets" / "sounds";
}

}  // namespace eng::testing
