// Sorting layers by name: the back-to-front list that content names ("SceneCurrent", "Effects") and that a
// renderer's draw order starts from. The list lives in content (data/sorting_layers.yaml) and is handed to
// the world as a service; a name that is not on it is a ContentError, never a silent layer 0.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/codec.hpp"

namespace eng {

// A layer as a renderer holds it: the name for messages and tools, the index for sorting.
struct SortingLayer {
  std::string name = "Default";
  int index = 0;
  bool operator==(const SortingLayer&) const = default;
};

class SortingLayers {
 public:
  // Back to front. The first must be "Default" (where renderers start), names are unique. `file` is named in
  // errors.
  SortingLayers(std::vector<std::string> backToFront, std::string file);
  // Reads `layers: [Default, ...]`; throws ContentError at the faulty line.
  static SortingLayers Load(const std::filesystem::path& file);

  // Throws ContentError naming the layer (and this list's file) when there is no such layer.
  SortingLayer Find(std::string_view name) const;
  // The same, placed at the content node that named the layer.
  SortingLayer Find(const Value& name) const;
  bool Has(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names_; }

 private:
  int IndexOf(std::string_view name) const;
  std::string Known() const;
  std::vector<std::string> names_;
  std::string file_;
};

// `layer: SceneNext`, checked against the world's SortingLayers service.
template <>
struct Codec<SortingLayer> {
  static void Read(const Value& v, SortingLayer& out, BuildContext& ctx);
};

}  // namespace eng
