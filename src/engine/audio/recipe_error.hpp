// The error raised for a sound recipe that cannot be used: a missing file, an unknown key, a bad value.
// It names the file, the line and the key, so a typo in content is found at once.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string file, int line, std::string key, const std::string& message);

  const std::string& File() const { return file_; }
  int Line() const { return line_; }  // 1-based; 0 when the problem is the file as a whole
  const std::string& Key() const { return key_; }

 private:
  std::string file_;
  int line_;
  std::string key_;
};

}  // namespace eng
