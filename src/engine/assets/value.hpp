// A tree of content values read from a text file: null, bool, number, text, list and map (a map keeps the
// order it was written in). Every node knows the file, line and column it came from and its path from the top
// of the document ("objects[2].speed"), so the typed accessors can throw a ContentError that points at the
// right line and names the right field. Code that reads content therefore never checks types itself, and
// never falls back to a silent default.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_error.hpp"

namespace eng {

// Where a node was written. The file name is shared by every node of one document.
struct ContentLocation {
  std::shared_ptr<const std::string> file;
  int line = 0;    // from 1; 0 when unknown
  int column = 0;  // from 1; 0 when unknown

  const std::string& File() const;
};

class Value {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  struct Entry;  // one key of a map: the key, where the key was written, and its value

  // Builders, for the readers and for code that assembles content of its own (tests, command-line overrides).
  // Out of line, where Entry is complete (a map's entries hold values).
  ~Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;

  static Value Null(ContentLocation where);
  static Value Boolean(bool value, ContentLocation where);
  // `source` is the number as written, quoted back in messages ("found 2.5").
  static Value Number(double value, std::string source, ContentLocation where);
  static Value Text(std::string value, ContentLocation where);
  static Value EmptyList(ContentLocation where);
  static Value EmptyMap(ContentLocation where);

  // Adds to a list or a map and returns the added node. A repeated key is a ContentError at the second key.
  Value& Append(Value item);
  Value& Insert(std::string key, ContentLocation keyWhere, Value value);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  const ContentLocation& Where() const { return where_; }
  // The node's path from the top of its document, e.g. "objects[2].speed"; empty for the top itself.
  const std::string& Path() const { return path_; }

  // Typed reads; each throws a ContentError at this node when the node is of another kind.
  bool AsBool() const;
  int AsInt() const;  // a whole number within the range of int
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  std::span<const Value> List() const;
  std::span<const Entry> Map() const;

  // Map lookups. Get throws when the key is missing, naming the key; Find returns nullptr instead.
  const Value& Get(std::string_view key) const;
  const Value* Find(std::string_view key) const;
  const Entry* FindEntry(std::string_view key) const;
  // Throws at the line of the first key that is not in `allowed` (and at this node when it is not a map).
  void AllowOnlyKeys(std::span<const std::string_view> allowed) const;
  void AllowOnlyKeys(std::initializer_list<std::string_view> allowed) const;

  // An error located at this node, for faults found by the caller: `throw node.Error(name, "no animation
  // 'Rnu'")`.
  ContentError Error(std::string name, std::string message) const;
  // The node's path for messages: its path, or "the top level" for the document itself.
  std::string DisplayName() const;

 private:
  Value(Kind kind, ContentLocation where);
  void SetPath(std::string path);
  [[noreturn]] void WrongKind(std::string_view expected) const;
  std::string Describe() const;

  Kind kind_ = Kind::Null;
  ContentLocation where_;
  std::string path_;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;  // the text of a Text node, or the source of a Number
  std::vector<Value> items_;
  std::vector<Entry> entries_;
};

struct Value::Entry {
  std::string key;
  ContentLocation where;
  Value value;

  ContentError Error(std::string message) const;
};

}  // namespace eng
