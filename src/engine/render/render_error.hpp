// The error raised when a picture, font or image file cannot be used: it names the file and, where the
// parser reports one, the line, so broken art is found at once instead of drawing as a blank.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class RenderError : public std::runtime_error {
 public:
  // line is 0 when the failure has no line (a missing file, a bad size).
  RenderError(std::string file, int line, const std::string& what);

  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_ = 0;
};

}  // namespace eng
