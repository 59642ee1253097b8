/*
 * Keeps the preferences as one JSON object in memory and decides, when a store opens, which file
 * fills it. The constructor runs Load, which tries the main file and then the backup, and records
 * the outcome in the origin, the player message and the notices. Getters read that object and fall
 * back on a wrong type; setters change it first and then call Changed, which informs the observer.
 * Values reach the disk only in Save, which relies on the two in-place flags left by Load to keep
 * damaged files from being written over.
 */
#include "engine/prefs/pref_store.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace eng {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Appends to the full name instead of replacing the extension: prefs.json with .bak gives
// prefs.json.bak.
fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

// Missing and Damaged stay apart because Load moves only a damaged file aside and takes two
// missing files for a first launch.
struct ReadOutcome {
  enum Kind { Missing, Good, Damaged } kind = Missing;
  json data;
  std::string why;  // for Damaged
};

ReadOutcome ReadPrefsFile(const fs::path& path) {
  std::error_code ec;
  // The status of the link itself is asked, so a symbolic link to nowhere counts as damaged and
  // not as missing.
  if (!fs::exists(fs::symlink_status(path, ec))) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open())
    return {ReadOutcome::Damaged, {}, fmt::format("cannot be opened ({})", std::strerror(errno))};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {ReadOutcome::Damaged, {}, "cannot be read"};
  std::string bytes = text.str();
  if (bytes.empty()) return {ReadOutcome::Damaged, {}, "is empty"};
  json data = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) return {ReadOutcome::Damaged, {}, "is not valid JSON"};
  if (!data.is_object()) return {ReadOutcome::Damaged, {}, "does not hold an object of keys and values"};
  return {ReadOutcome::Good, std::move(data), {}};
}

// Moves a damaged file out of the way under a name nothing else uses, so that it can be looked at later and
// is never overwritten. Returns the new name, or empty when even that failed.
fs::path SetAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = WithSuffix(path, n == 1 ? ".damaged" : fmt::format(".damaged-{}", n));
    // Checked first because a rename silently replaces an existing file. The names tried run from
    // .damaged and .damaged-2 up to .damaged-999.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(path, aside, ec);
    return ec ? fs::path() : aside;
  }
  return {};
}

const char* TypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    case json::value_t::number_float:
      return "a number with a fraction";
    case json::value_t::string:
      return "text";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// The shortest decimal that reads back as the same float, so that 0.1f is stored as 0.1 and not as
// 0.10000000149011612; a person may open and edit the file.
double ShortestDouble(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double d = value;
  if (error == std::errc()) std::from_chars(buffer, end, d);
  return d;
}

}  // namespace

PrefStore::PrefStore(fs::path file)
    : file_(std::move(file)),
      backup_(WithSuffix(file_, ".bak")),
      data_(std::make_unique<json>(json::object())) {
  Load();
}

// Defined here because the header only forward-declares json, and deleting data_ needs the
// complete type.
PrefStore::~PrefStore() = default;

void PrefStore::Load() {
  std::string name = file_.filename().string();
  ReadOutcome main = ReadPrefsFile(file_);
  if (main.kind == ReadOutcome::Good) {
    *data_ = std::move(main.data);
    origin_ = PrefOrigin::Loaded;
    return;
  }
  std::string setAside;
  if (main.kind == ReadOutcome::Damaged) {
    fs::path aside = SetAside(file_);
    damagedInPlace_ = aside.empty();
    setAside = aside.empty() ? std::string(" It could not be moved aside either.")
                             : fmt::format(" The damaged file was kept as {}.", aside.filename().string());
  }
  ReadOutcome backup = ReadPrefsFile(backup_);
  if (backup.kind == ReadOutcome::Good) {
    *data_ = std::move(backup.data);
    origin_ = PrefOrigin::Restored;
    playerMessage_ = main.kind == ReadOutcome::Damaged
                         ? "Your saved game was damaged; the last good copy was restored."
                         : "Your saved game was missing; the last good copy was restored.";
    notices_.push_back(
        main.kind == ReadOutcome::Damaged
            ? fmt::format("Your saved game was damaged ({} {}); the last good copy was restored.{}", name,
                          main.why, setAside)
            : std::string("Your saved game was missing; the last good copy was restored."));
    return;
  }
  if (backup.kind == ReadOutcome::Damaged) {
    fs::path aside = SetAside(backup_);
    backupDamagedInPlace_ = aside.empty();
    if (!aside.empty()) {
      setAside += fmt::format(" The damaged backup was kept as {}.", aside.filename().string());
    }
  }
  if (main.kind == ReadOutcome::Missing && backup.kind == ReadOutcome::Missing) {
    origin_ = PrefOrigin::Fresh;
    return;
  }
  // At least one file was damaged and neither was good, so a missing main file with a damaged
  // backup ends here too.
  origin_ = PrefOrigin::Reset;
  playerMessage_ = "Your saved game was damaged and no good copy was found; starting afresh.";
  notices_.push_back(
      fmt::format("Your saved game was damaged and no good copy was found; starting afresh.{}", setAside));
}

bool PrefStore::HasKey(std::string_view key) const { return data_->contains(key); }

// The key must be present, as its value is read without a check; the getters call this only after
// finding it.
void PrefStore::WrongType(std::string_view key, const char* wanted) const {
  if (reportedKeys_.contains(key)) return;
  reportedKeys_.emplace(key);
  notices_.push_back(fmt::format("Saved value '{}' is {}, not {}; using the default.", key,
                                 TypeName(data_->find(key).value()), wanted));
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
  auto it = data_->find(key);
  if (it == data_->end()) return fallback;
  if (it->is_number_integer()) {
    // Both signed and unsigned JSON integers land here; anything outside int is as wrong as a text.
    if (it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t(INT_MAX)
                                 : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX) {
      return it->get<int>();
    }
  }
  // Reached by 3.0, which JSON parsing keeps as a floating-point number, and by 3000000000, which
  // is above INT_MAX.
  WrongType(key, "a whole number within the range of int");
  return fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  auto it = data_->find(key);
  if (it == data_->end()) return fallback;
  if (it->is_number()) {
    // Up to the midpoint above the largest float, a number still rounds to a finite float; the shortest text
    // of FLT_MAX itself reads back a little above it.
    static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    double d = it->get<double>();
    // Strictly below, because the midpoint itself would round to infinity: FLT_MAX is 2^128 -
    // 2^104, and half a step of 2^104 above it lies 2^128 - 2^103.
    if (std::fabs(d) < kLimit) return static_cast<float>(d);
  }
  WrongType(key, "a number within the range of float");
  return fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string fallback) const {
  auto it = data_->find(key);
  if (it == data_->end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  WrongType(key, "text");
  return fallback;
}

// Must run after data_ has changed, since it reads the new value from there and passes null for a
// key no longer present. Dropping the key from reportedKeys_ lets a later wrong type be reported
// again.
void PrefStore::Changed(std::string_view key) {
  if (auto it = reportedKeys_.find(key); it != reportedKeys_.end()) reportedKeys_.erase(it);
  if (!observer_) return;
  auto it = data_->find(key);
  observer_(key, it == data_->end() ? json() : *it);
}

void PrefStore::SetInt(std::string_view key, int value) {
  (*data_)[std::string(key)] = value;
  Changed(key);
}

void PrefStore::SetFloat(std::string_view key, float value) {
  // JSON has no form for NaN or infinity; the library would write null, which reads back as a
  // wrong type. Throwing before the assignment keeps the old value.
  if (!std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("preference '{}' cannot hold {}", key, value));
  }
  (*data_)[std::string(key)] = ShortestDouble(value);
  Changed(key);
}

void PrefStore::SetString(std::string_view key, std::string value) {
  (*data_)[std::string(key)] = std::move(value);
  Changed(key);
}

void PrefStore::DeleteKey(std::string_view key) {
  if (auto it = data_->find(key); it != data_->end()) data_->erase(it);
  Changed(key);
}

void PrefStore::DeleteAll() {
  // The names are copied because clearing destroys them. The observer is called once per key,
  // after the whole store is already empty.
  std::vector<std::string> keys;
  for (const auto& [key, value] : data_->items()) keys.push_back(key);
  data_->clear();
  for (const std::string& key : keys) Changed(key);
}

WriteResult PrefStore::Save() {
  // A text that is not valid UTF-8 is written with replacement characters rather than failing the whole save.
  std::string text = data_->dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
  // A damaged file that could not be moved aside at load is tried again; it is never written over.
  if (damagedInPlace_) {
    // This has to come before the write: ReplaceFileAtomically turns whatever stands at file_ into
    // the backup, so a damaged file left there would replace a good backup.
    if (SetAside(file_).empty()) {
      return {false, fmt::format("Could not save {}: the damaged file there could not be moved aside.",
                                 file_.filename().string())};
    }
    damagedInPlace_ = false;
  }
  // Unlike the main file, a damaged backup that still cannot be moved does not stop the save. The
  // empty path below makes ReplaceFileAtomically skip the backup step, which leaves that file
  // untouched.
  if (backupDamagedInPlace_) backupDamagedInPlace_ = SetAside(backup_).empty();
  return ReplaceFileAtomically(file_, text, backupDamagedInPlace_ ? fs::path() : backup_);
}

}  // namespace eng
