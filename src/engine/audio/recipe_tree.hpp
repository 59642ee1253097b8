// A recipe file read into a plain tree whose every node remembers its file and line. Keeping the origin on
// each node lets a recipe that inherits from another still report errors against the file that wrote them.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::sound {

struct TreeNode {
  enum class Kind { Null, Scalar, List, Map };
  Kind kind = Kind::Null;
  std::string scalar;
  std::vector<TreeNode> items;                           // List
  std::vector<std::pair<std::string, TreeNode>> fields;  // Map, in file order
  std::vector<int> fieldLines;                           // line of each key in `fields`
  std::string file;
  int line = 0;

  const TreeNode* Find(std::string_view key) const;

  // Out of line, where the pair holding a TreeNode is complete.
  TreeNode();
  ~TreeNode();
  TreeNode(const TreeNode&);
  TreeNode(TreeNode&&) noexcept;
  TreeNode& operator=(const TreeNode&);
  TreeNode& operator=(TreeNode&&) noexcept;
};

// Parses YAML text; `file` is the name used in error messages. Duplicate keys are errors.
TreeNode ParseTree(std::string_view text, const std::string& file);

// Reads `<dir>/<name>.yaml`; a missing file is an error naming the sound.
TreeNode LoadTree(const std::filesystem::path& dir, std::string_view name);

// Lays `over` on top of `base`: maps merge key by key, a `layers` list merges by layer name (new names are
// appended), anything else is replaced.
TreeNode MergeTrees(TreeNode base, const TreeNode& over);

}  // namespace eng::sound
