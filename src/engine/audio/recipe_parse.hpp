// Turns recipe files into checked Recipe values. A recipe may name a `base:` recipe whose keys it inherits
// and overrides, so that related sounds (a scream high, low or long) share one description.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/recipe.hpp"
#include "engine/audio/recipe_tree.hpp"

namespace eng::sound {

// Reads `<dir>/<name>.yaml`, follows its `base:` chain within dir and parses the result.
Recipe LoadRecipe(const std::filesystem::path& dir, std::string_view name);

// The same for recipe text that is not (yet) a file; `file` names it in errors, bases are looked up in dir.
Recipe ParseRecipeText(std::string_view yaml, const std::string& file, const std::filesystem::path& dir);

// Parses an already merged tree; exposed for the loader and the tests.
Recipe ParseRecipe(const TreeNode& tree, const std::string& name);

}  // namespace eng::sound
