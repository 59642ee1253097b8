// A fresh folder for one test, removed with everything in it afterwards, and reading and writing whole files.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace eng::test_support {

struct TempFolder {
  std::filesystem::path path;

  TempFolder() {
    // mkdtemp writes the name it made over the trailing XXXXXX, so it needs a writable buffer;
    // afterwards the pattern holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "gobble_prefs_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  ~TempFolder() {
    // A folder left without write permission would keep its entries from being removed, so the
    // owner's rights are put back first. Both calls report through ec instead of throwing out of
    // the destructor.
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace eng::test_support
