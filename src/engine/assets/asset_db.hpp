// The asset database: finds content files under the asset root, parses each once, maps the game's asset keys
// ("Levels/Level7") to files, and loads templates and scenes in the background together with what they depend on
// (pictures to rasterise, rigs to read), so that building them later never stalls a frame on a file.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/loader.hpp"

namespace eng {

class World;

// Something that must be ready before a template that names it is built (a picture, a rig). Providers register
// for a file suffix; the database scans a template's texts for it.
class DependencyProvider {
 public:
  virtual ~DependencyProvider() = default;
  virtual void Want(const std::string& reference) = 0;
  // The same, told where the reference is written, so a provider can name that line when the thing fails.
  virtual void WantFrom(const std::string& reference, const ContentLocation& /*where*/) { Want(reference); }
  // May throw ContentError once the thing has failed; the load waiting on it then fails with that message.
  virtual bool Ready(const std::string& reference) const = 0;
};

// A load in progress. `progress` runs to 0.9 while the content and its dependencies load, holds at 0.9 until
// activation is allowed (scenes), and is 1 once done. A failed load has `failed` set and an error text.
struct AsyncLoad {
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
  bool failed = false;
  std::string error;
  std::shared_ptr<const ObjectTemplate> result;
};

class AssetDb {
 public:
  explicit AssetDb(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // Parses (once) a file below the root; throws ContentError when it is missing or malformed.
  std::shared_ptr<const ObjectTemplate> Template(const std::string& relativePath);
  // The file of an asset key, by the patterns of data/keys.yaml ("Levels/Level{n}": "levels/{n:02}/level.yaml").
  std::string FileOfKey(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  void AddProvider(std::string suffix, DependencyProvider* provider);
  // Starts loading a template by asset key (or a relative path when `isKey` is false) with its dependencies.
  std::shared_ptr<AsyncLoad> LoadAsync(const std::string& keyOrPath, bool isKey = true);
  // Advances the loads in progress; called once a frame.
  void Poll();
  bool Busy() const { return !loads_.empty(); }

  BuildOptions Options() const;

 private:
  struct Pending {
    std::shared_ptr<AsyncLoad> load;
    std::shared_ptr<const ObjectTemplate> tmpl;
    struct Dependency {
      DependencyProvider* provider;
      std::string reference;
      ContentLocation where;
    };
    std::vector<Dependency> deps;
  };
  void CollectDependencies(const Value& v, Pending& p) const;

  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> cache_;
  std::vector<std::pair<std::string, std::string>> keyPatterns_;
  std::vector<std::pair<std::string, DependencyProvider*>> providers_;
  std::vector<Pending> loads_;
};

}  // namespace eng
