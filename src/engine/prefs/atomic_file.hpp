// Replacing a file so that a crash or a kill at any moment leaves either the old content or the new one,
// never a mix and never nothing: the new bytes go to a temporary file beside it, are flushed to the disk, and
// only then renamed over the old name. The file being replaced can be kept as a backup on the way.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The outcome of a write. `message` explains a failure in words fit for a log or the player; on success it is
// empty, or says what went wrong on the side (the backup could not be kept) while the file itself was
// written.
struct WriteResult {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

// Writes `bytes` to `file` atomically. When `backup` is not empty and `file` exists, the old file becomes
// `backup` first. On failure the old file is untouched and no temporary is left behind.
WriteResult ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                  const std::filesystem::path& backup = {});

}  // namespace eng
