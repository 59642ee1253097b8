/*
 * Keeps the ordered list of layer names and turns a name into its position, which is the index
 * renderers sort by. Load reads the list from YAML, and both it and the constructor enforce the
 * same rules, so a list built by code is checked too. The lookups share IndexOf and differ only in
 * where their error is placed.
 */
#include "engine/draw/sorting_layers.hpp"

#include <algorithm>

#include "engine/assets/yaml_reader.hpp"
#include "engine/scene/world.hpp"

namespace eng {

SortingLayers::SortingLayers(std::vector<std::string> backToFront, std::string file)
    : names_(std::move(backToFront)), file_(std::move(file)) {
  if (names_.empty() || names_.front() != "Default")
    throw ContentError(file_, 0, "Default", "the first sorting layer must be 'Default'");
  // Searches only the names before i: in Default, A, A the last one finds the A at 1 instead of
  // stopping at 2, and throws.
  for (size_t i = 0; i < names_.size(); ++i)
    if (std::find(names_.begin(), names_.begin() + long(i), names_[i]) != names_.begin() + long(i))
      throw ContentError(file_, 0, names_[i], "sorting layer '" + names_[i] + "' is listed twice");
}

SortingLayers SortingLayers::Load(const std::filesystem::path& file) {
  const Value doc = ReadYamlFile(file);
  doc.AllowOnlyKeys({"layers"});
  const Value& list = doc.Get("layers");
  std::vector<std::string> names;
  for (const Value& item : list.List()) {
    if (std::find(names.begin(), names.end(), item.AsString()) != names.end())
      throw item.Error(item.AsString(), "sorting layer '" + item.AsString() + "' is listed twice");
    names.push_back(item.AsString());
  }
  if (names.empty() || names.front() != "Default")
    throw list.Error("Default", "the first sorting layer must be 'Default'");
  return SortingLayers(std::move(names), file.generic_string());
}

// Gives -1 for an unknown name, which callers must test before using it as an index.
int SortingLayers::IndexOf(std::string_view name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : int(it - names_.begin());
}

std::string SortingLayers::Known() const {
  std::string out;
  for (const auto& n : names_) out += (out.empty() ? "" : ", ") + n;
  return out;
}

bool SortingLayers::Has(std::string_view name) const { return IndexOf(name) >= 0; }

SortingLayer SortingLayers::Find(std::string_view name) const {
  const int i = IndexOf(name);
  if (i < 0)
    throw ContentError(file_, 0, std::string(name),
                       "unknown sorting layer '" + std::string(name) + "' (one of: " + Known() + ")");
  return {names_[size_t(i)], i};
}

SortingLayer SortingLayers::Find(const Value& name) const {
  const std::string& s = name.AsString();
  const int i = IndexOf(s);
  if (i < 0) throw name.Error(s, "unknown sorting layer '" + s + "' (one of: " + Known() + ")");
  return {s, i};
}

// The world needs its SortingLayers service before any content with a layer is read; without it
// even Default is an error.
void Codec<SortingLayer>::Read(const Value& v, SortingLayer& out, BuildContext& ctx) {
  const SortingLayers* layers = ctx.GetWorld().FindService<SortingLayers>();
  if (!layers) throw v.Error(v.AsString(), "no sorting layers are loaded to look up '" + v.AsString() + "'");
  out = layers->Find(v);
}

}  // namespace eng
