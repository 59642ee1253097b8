/*
 * Turns YAML text into a Value tree in two passes: yaml-cpp parses the text into nodes, then
 * Convert walks them recursively and builds the matching Values. ConvertScalar decides what a
 * scalar means from its tag and spelling, with ParseNumber as the last test before plain text.
 * ReadYamlFile only loads the bytes and hands them to ReadYamlText, where parser exceptions become
 * ContentErrors. One shared file name travels through the conversion, so nodes share the string
 * instead of copying it.
 */
#include "engine/assets/yaml_reader.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace eng {

namespace {

using File = std::shared_ptr<const std::string>;

ContentLocation At(const File& file, const YAML::Mark& mark) {
  // The parser counts lines and columns from 0 and ContentLocation from 1, which leaves 0 free to
  // mean unknown.
  if (mark.is_null()) return {file, 0, 0};
  return {file, mark.line + 1, mark.column + 1};
}

bool IsDigits(std::string_view s, int base) {
  // Makes a bare "0x" or "0o" text rather than zero.
  if (s.empty()) return false;
  for (char c : s) {
    bool ok =
        base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c >= '0' && c < char('0' + base);
    if (!ok) return false;
  }
  return true;
}

std::optional<double> ParseWhole(std::string_view digits, int base) {
  if (!IsDigits(digits, base)) return std::nullopt;
  uint64_t n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n, base);
  // Beyond 64 bits it is no number we could use; it stays text and any numeric read reports it.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // A double holds whole numbers exactly up to 2^53; larger ones are rounded here.
  return static_cast<double>(n);
}

// The YAML 1.2 core schema's numbers: 12, -3, +4, 0x1F, 0o17, 1.5, .5, 2., 1e3, -2.5E-2, .inf, -.Inf, .nan.
std::optional<double> ParseNumber(std::string_view s) {
  if (s == ".nan" || s == ".NaN" || s == ".NAN") return std::numeric_limits<double>::quiet_NaN();
  // Tested before the sign is stripped, so a signed form such as -0x1F is no number: the decimal
  // scan below stops at the x and it stays text.
  if (s.starts_with("0x")) return ParseWhole(s.substr(2), 16);
  if (s.starts_with("0o")) return ParseWhole(s.substr(2), 8);
  double sign = 1;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    if (s[0] == '-') sign = -1;
    // The sign is applied by hand at the end because from_chars does not accept a leading plus.
    s.remove_prefix(1);
  }
  if (s == ".inf" || s == ".Inf" || s == ".INF") return sign * std::numeric_limits<double>::infinity();
  // Digits, an optional fraction, an optional exponent; at least one digit before the exponent.
  size_t i = 0, digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // Rejects ".", "-" and ordinary words, while "2." and ".5" pass with one digit each.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    // An exponent mark needs digits after it, so "1e" and "1e+" stay text.
    if (i == start) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double d = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (error == std::errc::result_out_of_range) return sign * std::numeric_limits<double>::infinity();
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return sign * d;
}

Value ConvertScalar(const YAML::Node& node, const ContentLocation& where) {
  const std::string& text = node.Scalar();
  const std::string& tag = node.Tag();
  // yaml-cpp tags a quoted scalar "!" and a plain one "?". Testing this first keeps "true", "12"
  // and "" as text when they are quoted.
  if (tag == "!" || tag == "tag:yaml.org,2002:str") return Value::Text(text, where);
  if (tag != "?") {
    throw ContentError(where.File(), where.line, tag,
                       fmt::format("unsupported tag '{}' on \"{}\"", tag, text));
  }
  if (text == "true" || text == "True" || text == "TRUE") return Value::Boolean(true, where);
  if (text == "false" || text == "False" || text == "FALSE") return Value::Boolean(false, where);
  if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL")
    return Value::Null(where);
  // The source text is kept beside the number, so a message can quote 1e3 as it was written and
  // not as 1000.
  if (auto number = ParseNumber(text)) return Value::Number(*number, text, where);
  return Value::Text(text, where);
}

Value Convert(const YAML::Node& node, const File& file) {
  ContentLocation where = At(file, node.Mark());
  switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
      return Value::Null(where);
    case YAML::NodeType::Scalar:
      return ConvertScalar(node, where);
    case YAML::NodeType::Sequence: {
      Value list = Value::EmptyList(where);
      for (const YAML::Node& item : node) list.Append(Convert(item, file));
      return list;
    }
    case YAML::NodeType::Map: {
      Value map = Value::EmptyMap(where);
      for (const auto& pair : node) {
        ContentLocation keyWhere = At(file, pair.first.Mark());
        // A null key such as ~ is not a scalar node either, so it is refused here too.
        if (!pair.first.IsScalar()) {
          throw ContentError(keyWhere.File(), keyWhere.line, "",
                             "a key must be a plain name, not a list or a map");
        }
        Value value = Convert(pair.second, file);
        // An empty value ("key:" and nothing after it) is placed by the parser at the next token, often a
        // line further down; the key is where the designer looks.
        if (value.IsNull() && value.Where().line > keyWhere.line) value = Value::Null(keyWhere);
        map.Insert(pair.first.Scalar(), std::move(keyWhere), std::move(value));
      }
      return map;
    }
  }
  return Value::Null(where);
}

}  // namespace

Value ReadYamlText(std::string_view text, std::string fileNameForMessages) {
  auto file = std::make_shared<const std::string>(std::move(fileNameForMessages));
  std::vector<YAML::Node> documents;
  try {
    // LoadAll rather than Load, which would stop after the first document and leave a second one
    // unnoticed.
    documents = YAML::LoadAll(std::string(text));
  } catch (const YAML::Exception& e) {
    int line = e.mark.is_null() ? 0 : e.mark.line + 1;
    // Uses msg and not what(), which has the position written into its text already.
    throw ContentError(*file, line, "", e.msg);
  }
  if (documents.empty()) return Value::Null({file, 1, 1});
  if (documents.size() > 1) {
    ContentLocation second = At(file, documents[1].Mark());
    throw ContentError(*file, second.line, "", "one file holds one document; found a second one");
  }
  return Convert(documents.front(), file);
}

Value ReadYamlFile(const std::filesystem::path& path) {
  std::string name = path.generic_string();
  std::error_code error;
  // The overload with an error code does not throw; a directory or a failed query also ends up as
  // "file not found".
  if (!std::filesystem::is_regular_file(path, error)) {
    throw ContentError(name, 0, name, "file not found");
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  // An empty file passes: copying no characters sets the fail state on the output stream, not on
  // the one tested here.
  if (!in.is_open() || in.bad()) throw ContentError(name, 0, name, "could not be read");
  return ReadYamlText(text.str(), name);
}

}  // namespace eng
