/*
 * Parses content files once, translates asset keys to file paths, and tracks loads until their
 * dependencies are ready. LoadAsync parses the template at once and asks the providers for what
 * its texts mention; Poll then checks those providers on later calls and completes the load.
 * Providers have to be registered before a load starts, because references are collected only
 * then. Callers follow a load through the shared AsyncLoad, which outlasts its entry here.
 */
#include "engine/assets/asset_db.hpp"

#include <fmt/format.h>

#include "engine/assets/yaml_reader.hpp"

namespace eng {

namespace {

// Matches `key` against a pattern with one "{n}" slot; returns the number or -1.
long MatchNumber(std::string_view pattern, std::string_view key) {
  const size_t slot = pattern.find("{n}");
  // A pattern without a slot must equal the key. It yields 0, which counts as a match, and Fill
  // then has no slot to use it for unless the file has one.
  if (slot == std::string_view::npos) return pattern == key ? 0 : -1;
  const std::string_view head = pattern.substr(0, slot), tail = pattern.substr(slot + 3);
  // `<=` asks for at least one digit: with "Levels/Level{n}", the key "Levels/Level7" leaves "7",
  // while "Levels/Level" is refused.
  if (key.size() <= head.size() + tail.size() || !key.starts_with(head) || !key.ends_with(tail)) return -1;
  const std::string_view digits = key.substr(head.size(), key.size() - head.size() - tail.size());
  long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Puts the number into the first slot of each form: 7 turns "levels/{n:02}/level.yaml" into
// "levels/07/level.yaml", and 12 gives "levels/12/level.yaml".
std::string Fill(std::string_view pattern, long n) {
  std::string out(pattern);
  for (auto [slot, fmtText] : {std::pair{"{n:02}", "{:02}"}, std::pair{"{n}", "{}"}}) {
    const size_t at = out.find(slot);
    if (at != std::string::npos) out.replace(at, std::string_view(slot).size(), fmt::format(fmt::runtime(fmtText), n));
  }
  return out;
}

}  // namespace

AssetDb::AssetDb(std::filesystem::path root) : root_(std::move(root)) {
  const auto keys = root_ / "data" / "keys.yaml";
  // The key file is optional; without it no key resolves, but paths still load.
  if (std::filesystem::exists(keys)) {
    const Value v = ReadYamlFile(keys);
    for (const auto& e : v.Map()) keyPatterns_.emplace_back(e.key, e.value.AsString());
  }
}

// The cache goes by the path text as given, so two spellings of one path are parsed separately. A
// failed parse throws before anything is stored, so the next call tries again.
std::shared_ptr<const ObjectTemplate> AssetDb::Template(const std::string& relativePath) {
  if (auto it = cache_.find(relativePath); it != cache_.end()) return it->second;
  const auto path = root_ / relativePath;
  auto tmpl = std::make_shared<const ObjectTemplate>(ReadYamlFile(path), path);
  cache_[relativePath] = tmpl;
  return tmpl;
}

// The first matching pattern wins, so their order matters. Empty means that none matched.
std::string AssetDb::FileOfKey(std::string_view key) const {
  for (const auto& [pattern, file] : keyPatterns_)
    if (const long n = MatchNumber(pattern, key); n >= 0) return Fill(file, n);
  return {};
}

bool AssetDb::HasKey(std::string_view key) const {
  const std::string file = FileOfKey(key);
  return !file.empty() && std::filesystem::exists(root_ / file);
}

// The provider is not owned and must outlive the loads that use it.
void AssetDb::AddProvider(std::string suffix, DependencyProvider* provider) {
  providers_.emplace_back(std::move(suffix), provider);
}

// Walks the whole tree and looks at values, not map keys. A reference written twice is counted
// twice.
void AssetDb::CollectDependencies(const Value& v, Pending& p) const {
  switch (v.GetKind()) {
    case Value::Kind::Text:
      for (const auto& [suffix, provider] : providers_)
        if (v.AsString().ends_with(suffix)) p.deps.push_back({provider, v.AsString(), v.Where()});
      break;
    case Value::Kind::List:
      for (const Value& item : v.List()) CollectDependencies(item, p);
      break;
    case Value::Kind::Map:
      for (const auto& e : v.Map()) CollectDependencies(e.value, p);
      break;
    default: break;
  }
}

// A ContentError does not reach the caller: it gives a load that is already done and failed, and
// that never enters the queue.
std::shared_ptr<AsyncLoad> AssetDb::LoadAsync(const std::string& keyOrPath, bool isKey) {
  auto load = std::make_shared<AsyncLoad>();
  const std::string file = isKey ? FileOfKey(keyOrPath) : keyOrPath;
  try {
    if (file.empty()) throw ContentError("data/keys.yaml", 0, keyOrPath, "no file for the asset key '" + keyOrPath + "'");
    Pending p{load, Template(file), {}};
    CollectDependencies(p.tmpl->Root(), p);
    for (auto& d : p.deps) d.provider->WantFrom(d.reference, d.where);
    loads_.push_back(std::move(p));
  } catch (const ContentError& e) {
    load->failed = true;
    load->done = true;
    load->error = e.what();
  }
  return load;
}

void AssetDb::Poll() {
  for (auto& p : loads_) {
    size_t ready = 0;
    try {
      for (auto& d : p.deps)
        if (d.provider->Ready(d.reference)) ++ready;
    } catch (const ContentError& e) {
      p.load->failed = true;
      p.load->done = true;
      p.load->error = e.what();
      continue;
    }
    // With no dependencies the fraction is 1 and the load completes on this call. With 3 of 4
    // ready, progress is 0.9 * 0.75 = 0.675.
    const float fraction = p.deps.empty() ? 1.f : float(ready) / float(p.deps.size());
    p.load->progress = 0.9f * fraction;
    if (ready == p.deps.size()) {
      p.load->result = p.tmpl;
      p.load->done = true;
    }
  }
  // Finished and failed loads are removed only after the loop, which is still walking the vector.
  std::erase_if(loads_, [](const Pending& p) { return p.load->done; });
}

BuildOptions AssetDb::Options() const {
  BuildOptions o;
  // Captures this database, so the options must not be used after it is gone.
  o.resolveUse = [this](const std::string& path) { return const_cast<AssetDb*>(this)->Template(path); };
  return o;
}

}  // namespace eng
