// Data assets: plain records filled by the designers in their own file (project settings, catalogues), read once
// and shared. A component field of type std::shared_ptr<const T>, with T a registered record, names the file:
//   informationProject: data/information_project.yaml
// Settings given on the command line (--set NAME=VALUE) override fields of a record type after it is read.
#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/codec.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/scene/world.hpp"

namespace eng {

class DataAssetCache {
 public:
  explicit DataAssetCache(AssetDb& db) : db_(db) {}

  // Field overrides for every record of a content type, as YAML scalars ("true", "42", "text").
  void SetOverrides(const std::string& typeName, std::map<std::string, std::string> overrides) {
    overrides_[typeName] = std::move(overrides);
  }

  template <class T>
  std::shared_ptr<const T> Get(const std::string& path, World& world) {
    if (auto it = cache_.find(path); it != cache_.end()) return std::any_cast<std::shared_ptr<const T>>(it->second);
    const TypeInfo* info = TypeOf<T>::info;
    if (!info) throw std::logic_error("data asset type not registered");
    auto tmpl = db_.Template(path);
    auto record = std::make_shared<T>();
    BuildContext ctx(world, tmpl->File().generic_string());
    ReadRecordFields(*info, record.get(), tmpl->Root(), ctx);
    if (auto o = overrides_.find(info->name); o != overrides_.end())
      for (const auto& [field, text] : o->second) {
        const FieldInfo* f = info->FindField(field);
        if (!f) throw ContentError("--set", 0, field, info->name + " has no setting '" + field + "'");
        const Value v = ReadYamlText(text, "--set " + field);
        f->read(record.get(), v, ctx);
      }
    ctx.RunDeferred();
    std::shared_ptr<const T> shared = record;
    cache_[path] = shared;
    return shared;
  }

 private:
  AssetDb& db_;
  std::map<std::string, std::any> cache_;
  std::map<std::string, std::map<std::string, std::string>> overrides_;
};

template <class T>
struct Codec<std::shared_ptr<const T>, std::enable_if_t<!std::is_base_of_v<Component, T>>> {
  static void Read(const Value& v, std::shared_ptr<const T>& out, BuildContext& ctx) {
    auto* cache = ctx.GetWorld().FindService<DataAssetCache>();
    if (!cache) throw v.Error(v.AsString(), "data assets are not available here");
    try {
      out = cache->Get<T>(v.AsString(), ctx.GetWorld());
    } catch (const ContentError& e) {
      if (e.Line() != 0) throw;
      throw v.Error(v.AsString(), e.Message());  // a missing file is reported where it is named
    }
  }
};

}  // namespace eng
