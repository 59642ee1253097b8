/*
 * Builds the content tree and turns misuse of it into errors that name a place and a field. Nodes
 * come from the static builders and are attached with Append or Insert, which also hand out the
 * paths; a node built on its own has an empty path until then. Typed reads check the kind first
 * and pass a mismatch to WrongKind, which composes the message from DisplayName and Describe and
 * throws through Error. Map lookups rest on FindEntry, whose call to Map does the kind check for
 * them.
 */
#include "engine/assets/value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>

namespace eng {

Value::Value(Kind kind, ContentLocation where) : kind_(kind), where_(std::move(where)) {}
Value::~Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;

namespace {

const std::string kNoFile = "(unknown file)";

std::string Quote(std::string_view s) { return fmt::format("'{}'", s); }

// Edit distance, to suggest the field a misspelt key was probably meant to be.
size_t Distance(std::string_view a, std::string_view b) {
  // One row of the table is enough: after round i, row[j] is the cost of turning the first i
  // characters of a into the first j of b. It starts as 0, 1, 2 and so on, the cost of building b
  // from nothing.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before row[j] is overwritten, because the next column needs it as its diagonal.
      size_t above = row[j];
      size_t same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                    std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Suggestion(std::string_view key, std::span<const std::string_view> allowed) {
  std::string_view best;
  // One more than the largest distance accepted, as the test below is strict. A 12-letter key
  // allows 4 edits and a key of up to 8 letters allows 2; on a tie the earlier candidate wins.
  size_t bestDistance = std::max<size_t>(2, key.size() / 3) + 1;
  for (std::string_view candidate : allowed) {
    size_t d = Distance(key, candidate);
    if (d < bestDistance) best = candidate, bestDistance = d;
  }
  return best.empty() ? std::string() : fmt::format(" (did you mean {}?)", Quote(best));
}

}  // namespace

const std::string& ContentLocation::File() const { return file ? *file : kNoFile; }

Value Value::Null(ContentLocation where) { return Value(Kind::Null, std::move(where)); }

Value Value::Boolean(bool value, ContentLocation where) {
  Value v(Kind::Bool, std::move(where));
  v.bool_ = value;
  return v;
}

Value Value::Number(double value, std::string source, ContentLocation where) {
  Value v(Kind::Number, std::move(where));
  v.number_ = value;
  v.text_ = std::move(source);
  return v;
}

Value Value::Text(std::string value, ContentLocation where) {
  Value v(Kind::Text, std::move(where));
  v.text_ = std::move(value);
  return v;
}

Value Value::EmptyList(ContentLocation where) { return Value(Kind::List, std::move(where)); }
Value Value::EmptyMap(ContentLocation where) { return Value(Kind::Map, std::move(where)); }

Value& Value::Append(Value item) {
  if (kind_ != Kind::List) WrongKind("a list");
  item.SetPath(fmt::format("{}[{}]", path_, items_.size()));
  // The reference points into the vector, so a later Append to the same list may invalidate it.
  return items_.emplace_back(std::move(item));
}

Value& Value::Insert(std::string key, ContentLocation keyWhere, Value value) {
  if (kind_ != Kind::Map) WrongKind("a map");
  // Checked before anything changes, so a repeated key leaves the map as it was.
  if (const Entry* earlier = FindEntry(key)) {
    throw ContentError(
        keyWhere.File(), keyWhere.line, key,
        fmt::format("field {} appears twice (first on line {})", Quote(key), earlier->where.line));
  }
  value.SetPath(path_.empty() ? key : fmt::format("{}.{}", path_, key));
  entries_.push_back(Entry{std::move(key), std::move(keyWhere), std::move(value)});
  return entries_.back().value;
}

// Renames the whole subtree, because children are usually attached before their parent is. A list
// filled on its own holds "[0]"; inserted under "objects" that item becomes "objects[0]", and its
// field "objects[0].speed".
void Value::SetPath(std::string path) {
  path_ = std::move(path);
  for (size_t i = 0; i < items_.size(); ++i) items_[i].SetPath(fmt::format("{}[{}]", path_, i));
  for (Entry& e : entries_) e.value.SetPath(path_.empty() ? e.key : fmt::format("{}.{}", path_, e.key));
}

std::string Value::DisplayName() const { return path_.empty() ? "the top level" : Quote(path_); }

std::string Value::Describe() const {
  switch (kind_) {
    case Kind::Null:
      return "nothing";
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Number:
      return fmt::format("the number {}", text_);
    case Kind::Text:
      return fmt::format("the text \"{}\"", text_);
    case Kind::List:
      return "a list";
    case Kind::Map:
      return "a map";
  }
  return "?";
}

ContentError Value::Error(std::string name, std::string message) const {
  return ContentError(where_.File(), where_.line, std::move(name), std::move(message));
}

void Value::WrongKind(std::string_view expected) const {
  std::string hint =
      kind_ == Kind::Number || kind_ == Kind::Bool ? " (put it in quotes to make it text)" : "";
  // The advice on quotes only helps where text was wanted: an unquoted 007 read as text is told to
  // add them, a true read as a number is not.
  if (expected != "text") hint.clear();
  throw Error(path_, fmt::format("{} should be {}, found {}{}", DisplayName(), expected, Describe(), hint));
}

bool Value::AsBool() const {
  if (kind_ != Kind::Bool) WrongKind("true or false");
  return bool_;
}

double Value::AsDouble() const {
  if (kind_ != Kind::Number) WrongKind("a number");
  return number_;
}

float Value::AsFloat() const {
  double d = AsDouble();
  // Infinity and NaN pass through, since float can hold both; only finite values too large for
  // float are refused.
  if (std::isfinite(d) && std::fabs(d) > FLT_MAX) WrongKind("a number within the range of float");
  return static_cast<float>(d);
}

int Value::AsInt() const {
  // NaN fails the trunc comparison because it is unequal to itself, and infinity fails the range
  // test, so the cast below has a value int can hold. 2.0 is accepted as 2.
  if (kind_ != Kind::Number || std::trunc(number_) != number_ || number_ < INT_MIN || number_ > INT_MAX) {
    WrongKind("a whole number");
  }
  return static_cast<int>(number_);
}

const std::string& Value::AsString() const {
  if (kind_ != Kind::Text) WrongKind("text");
  return text_;
}

std::span<const Value> Value::List() const {
  if (kind_ != Kind::List) WrongKind("a list");
  return items_;
}

std::span<const Value::Entry> Value::Map() const {
  if (kind_ != Kind::Map) WrongKind("a map");
  return entries_;
}

const Value::Entry* Value::FindEntry(std::string_view key) const {
  for (const Entry& e : Map()) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

const Value* Value::Find(std::string_view key) const {
  const Entry* e = FindEntry(key);
  return e ? &e->value : nullptr;
}

const Value& Value::Get(std::string_view key) const {
  if (const Value* v = Find(key)) return *v;
  std::string where = path_.empty() ? "" : fmt::format(" in {}", Quote(path_));
  // A missing key has no line of its own, so the error carries the line of the map that lacks it.
  throw Error(std::string(key), fmt::format("missing field {}{}", Quote(key), where));
}

void Value::AllowOnlyKeys(std::span<const std::string_view> allowed) const {
  for (const Entry& e : Map()) {
    // Keys are visited in written order, so with several unknown ones the first in the file is
    // reported.
    if (std::find(allowed.begin(), allowed.end(), e.key) != allowed.end()) continue;
    std::string where = path_.empty() ? "" : fmt::format(" in {}", Quote(path_));
    throw e.Error(fmt::format("unknown field {}{}{}", Quote(e.key), where, Suggestion(e.key, allowed)));
  }
}

void Value::AllowOnlyKeys(std::initializer_list<std::string_view> allowed) const {
  AllowOnlyKeys(std::span<const std::string_view>(allowed.begin(), allowed.size()));
}

// Points at the line of the key, where Value::Error points at the line of the value.
ContentError Value::Entry::Error(std::string message) const {
  return ContentError(where.File(), where.line, key, std::move(message));
}

}  // namespace eng
