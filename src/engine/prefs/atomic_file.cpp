#include "engine/prefs/atomic_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::system_category().message(error); }

// Closes on scope exit; the explicit Close reports the error that a delayed write may surface only there.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Returns 0 or the errno of the step that failed.
int WriteAllAndSync(const fs::path& path, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) return errno;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(size_t(n));
  }
  if (::fsync(fd.get()) != 0) return errno;
  if (!fd.Close()) return errno;
  return 0;
}

// Makes the renames themselves durable. Some file systems refuse to sync a folder; the rename is still
// atomic.
void SyncFolder(const fs::path& folder) {
  Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Turns the current file into the backup without the file ever going missing: a hard link under a temporary
// name renamed over the old backup. Where hard links are not supported, a copy of the bytes does the same.
int KeepBackup(const fs::path& file, const fs::path& backup) {
  fs::path temp = WithSuffix(backup, ".tmp");
  ::unlink(temp.c_str());
  if (::link(file.c_str(), temp.c_str()) != 0) {
    std::error_code ec;
    if (!fs::copy_file(file, temp, fs::copy_options::overwrite_existing, ec))
      return ec.value() ? ec.value() : EIO;
    Fd fd(::open(temp.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
      int error = errno;
      ::unlink(temp.c_str());
      return error;
    }
  }
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  return 0;
}

}  // namespace

WriteResult ReplaceFileAtomically(const fs::path& file, std::string_view bytes, const fs::path& backup) {
  std::string name = file.filename().string();
  fs::path temp = WithSuffix(file, ".tmp");
  if (int error = WriteAllAndSync(temp, bytes)) {
    ::unlink(temp.c_str());
    return {false, fmt::format("Could not save {}: {}.", name, Reason(error))};
  }

  WriteResult result;
  std::error_code ec;
  if (!backup.empty() && fs::exists(file, ec)) {
    if (int error = KeepBackup(file, backup)) {
      result.message = fmt::format("Saved {}, but could not keep the backup: {}.", name, Reason(error));
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return {false, fmt::format("Could not save {}: {}.", name, Reason(error))};
  }
  SyncFolder(file.parent_path());
  return result;
}

}  // namespace eng
