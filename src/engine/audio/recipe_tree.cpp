/*
 * Reads YAML into a tree of plain nodes and lays one such tree over another. Text passes through
 * the YAML library once and is then copied node by node, so later stages need nothing of that
 * library. Malformed text, a repeated key or a top level that is not a map ends in a RecipeFault.
 * Merging works on finished trees and calls itself for nested maps and for layers that share a
 * name.
 */
#include "engine/audio/recipe_tree.hpp"

#include <yaml-cpp/yaml.h>
#include <algorithm>

#include <fstream>
#include <sstream>

#include "engine/audio/recipe_fault.hpp"

namespace eng::sound {

// Null also comes back for a node that is not a map, since Convert leaves its `fields` empty. The
// pointer looks into `fields`, so it dangles once that vector reallocates.
const TreeNode* TreeNode::Find(std::string_view key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

namespace {

TreeNode Convert(const YAML::Node& node, const std::string& file) {
  TreeNode out;
  out.file = file;
  // The library counts lines from 0, error messages from 1.
  out.line = node.Mark().line + 1;
  switch (node.Type()) {
    case YAML::NodeType::Scalar:
      out.kind = TreeNode::Kind::Scalar;
      out.scalar = node.Scalar();
      break;
    case YAML::NodeType::Sequence:
      out.kind = TreeNode::Kind::List;
      for (const auto& item : node) out.items.push_back(Convert(item, file));
      break;
    case YAML::NodeType::Map:
      out.kind = TreeNode::Kind::Map;
      for (const auto& kv : node) {
        if (!kv.first.IsScalar())
          throw RecipeFault(file, kv.first.Mark().line + 1, "", "a key must be a plain word");
        const std::string key = kv.first.Scalar();
        // Tested before the key is added: the vector would keep both entries and Find would see
        // just the first.
        if (out.Find(key)) throw RecipeFault(file, kv.first.Mark().line + 1, key, "key given twice");
        out.fields.emplace_back(key, Convert(kv.second, file));
        // Stays parallel to `fields`, because MergeTrees reads both with one index.
        out.fieldLines.push_back(kv.first.Mark().line + 1);
        // An empty value has no mark of its own; the key's line is the useful one.
        if (out.fields.back().second.kind == TreeNode::Kind::Null)
          out.fields.back().second.line = out.fieldLines.back();
      }
      break;
    default:
      out.kind = TreeNode::Kind::Null;
  }
  return out;
}

std::string LayerName(const TreeNode& layer) {
  const TreeNode* n = layer.kind == TreeNode::Kind::Map ? layer.Find("name") : nullptr;
  return n && n->kind == TreeNode::Kind::Scalar ? n->scalar : std::string();
}

// Base layers [a, b] under [b, c] give [a, merged b, c], so inherited layers keep their places.
TreeNode MergeLayers(TreeNode base, const TreeNode& over) {
  for (const TreeNode& layer : over.items) {
    const std::string name = LayerName(layer);
    // A layer without a name matches nothing and is appended. The search covers layers appended
    // earlier in this loop as well.
    auto same = std::find_if(base.items.begin(), base.items.end(),
                             [&](const TreeNode& b) { return !name.empty() && LayerName(b) == name; });
    if (same != base.items.end())
      *same = MergeTrees(std::move(*same), layer);
    else
      base.items.push_back(layer);
  }
  return base;
}

}  // namespace

TreeNode ParseTree(std::string_view text, const std::string& file) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& e) {
    throw RecipeFault(file, e.mark.line + 1, "", "not valid YAML: " + e.msg);
  }
  TreeNode tree = Convert(root, file);
  if (tree.kind != TreeNode::Kind::Map)
    throw RecipeFault(file, tree.line, "", "a recipe must be a map of keys");
  return tree;
}

TreeNode LoadTree(const std::filesystem::path& dir, std::string_view name) {
  const std::filesystem::path path = dir / (std::string(name) + ".yaml");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeFault(path.string(), 0, std::string(name), "no such sound recipe");
  std::stringstream text;
  text << in.rdbuf();
  return ParseTree(text.str(), path.filename().string());
}

TreeNode::TreeNode() = default;
TreeNode::~TreeNode() = default;
TreeNode::TreeNode(const TreeNode&) = default;
TreeNode::TreeNode(TreeNode&&) noexcept = default;
TreeNode& TreeNode::operator=(const TreeNode&) = default;
TreeNode& TreeNode::operator=(TreeNode&&) noexcept = default;

TreeNode MergeTrees(TreeNode base, const TreeNode& over) {
  // An empty value replaces too: a key written with nothing after it wipes what the base held.
  if (base.kind != TreeNode::Kind::Map || over.kind != TreeNode::Kind::Map) return over;
  for (std::size_t i = 0; i < over.fields.size(); ++i) {
    const std::string& key = over.fields[i].first;
    const TreeNode& value = over.fields[i].second;
    auto it =
        std::find_if(base.fields.begin(), base.fields.end(), [&](const auto& f) { return f.first == key; });
    if (it == base.fields.end()) {
      base.fields.emplace_back(key, value);
      base.fieldLines.push_back(over.fieldLines[i]);
      continue;
    }
    const std::size_t at = static_cast<std::size_t>(it - base.fields.begin());
    // The overriding line is taken even when the value is merged, so errors about the key point at
    // its latest mention.
    base.fieldLines[at] = over.fieldLines[i];
    if (key == "layers" && it->second.kind == TreeNode::Kind::List && value.kind == TreeNode::Kind::List)
      it->second = MergeLayers(std::move(it->second), value);
    else
      it->second = MergeTrees(std::move(it->second), value);
  }
  return base;
}

}  // namespace eng::sound
