// The one error for bad content: a file that is missing or malformed, a field that is unknown, missing or of
// the wrong type, a name that refers to nothing. It carries where the fault is and what is wrong, and reads
// like a compiler message, so the designer can jump straight to the line.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
 public:
  // `line` counts from 1; 0 means the fault belongs to the file as a whole (a missing file, say).
  // `name` is the key, object, picture, animation or sound at fault (may be empty for a syntax error).
  // `message` reads on its own and quotes the name where it helps, e.g. "unknown field 'speedMovBack'".
  ContentError(std::string file, int line, std::string name, std::string message);

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Name() const { return name_; }
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string name_;
  std::string message_;
};

}  // namespace eng
