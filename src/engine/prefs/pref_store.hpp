// The player's saved state: integers, floats and texts by key, kept in memory and written on an explicit
// Save() to one flat JSON object ({"currentLevel": 3, "goldTotal": 120}). Saving is atomic and keeps the
// previous file as a backup. A damaged file is set aside under a new name, never overwritten or deleted, and
// the store starts from the backup; the store then carries a notice the game can show. Reading a key that
// holds another type gives the caller's default and a notice naming the key, never an exception.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/atomic_file.hpp"

namespace eng {

// How the store came by its values when it opened.
enum class PrefOrigin {
  Fresh,     // no saved file: a first launch
  Loaded,    // the saved file, as it was
  Restored,  // the saved file was damaged or missing; the last good backup was loaded
  Reset,     // the saved file was damaged and no good backup was found: starting empty
};

class PrefStore {
 public:
  // Called on every write with the key and its new value (null when deleted), so a tool can trace them.
  using Observer = std::function<void(std::string_view key, const nlohmann::json& value)>;

  // Opens the store and loads `file` (and, if need be, its backup beside it). Never throws for bad content.
  explicit PrefStore(std::filesystem::path file);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key,
                 float fallback = 0) const;  // a stored whole number reads as a float too
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  // throws std::invalid_argument for NaN and infinities
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file. On failure the message says why, the values in memory stay and the file
  // on disk is left as it was.
  WriteResult Save();

  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  PrefOrigin Origin() const { return origin_; }
  // One sentence for the player when the saved game was not loaded as it was (Restored or Reset), else empty.
  const std::string& PlayerMessage() const { return playerMessage_; }
  // Details for the log: what was wrong with the saved files and where the damaged ones were kept, and every
  // value of the wrong type (each key once, until it is written again).
  const std::vector<std::string>& Notices() const { return notices_; }
  std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

  const std::filesystem::path& File() const { return file_; }
  const std::filesystem::path& BackupFile() const { return backup_; }

 private:
  void Load();
  void Changed(std::string_view key);
  void WrongType(std::string_view key, const char* wanted) const;

  std::filesystem::path file_;
  std::filesystem::path backup_;
  std::unique_ptr<nlohmann::json> data_;
  PrefOrigin origin_ = PrefOrigin::Fresh;
  std::string playerMessage_;
  bool damagedInPlace_ = false;  // a damaged file that could not be set aside when loading
  bool backupDamagedInPlace_ = false;
  Observer observer_;
  mutable std::vector<std::string> notices_;
  mutable std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace eng
