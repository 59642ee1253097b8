// Every screen playthrough (tests/playthroughs/screens/*.play) run in the real game off screen by pointer
// input alone. A script checks what it must with `until` and `expect`; its "restart" lines quit the game and
// launch it again on the same profile. A new playthrough needs no new code here.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_app.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "script.hpp"

namespace {

namespace fs = std::filesystem;

// Plays each .play script of the screens folder as one parameterized test. The script's lines
// first prepare an empty profile and the service modes, then are cut at their restarts; each part
// runs in a new GameApp on the same profile, so what one launch saves is there for the next. Trace
// events feed both the runner and a short tail that is printed when a step fails.
const fs::path kScreens = fs::path(GT_SOURCE_DIR) / "tests/playthroughs/screens";

std::vector<std::string> FindPlaythroughs() {
  std::vector<std::string> names;
  if (!fs::exists(kScreens)) return names;
  for (const auto& entry : fs::directory_iterator(kScreens))
    if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
  // Directory order is unspecified; sorting keeps the test order stable.
  std::sort(names.begin(), names.end());
  return names;
}

class EveryScreenPlaythrough : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScreenPlaythrough, RunsToItsEnd) {
  std::ifstream file(kScreens / (GetParam() + ".play"));
  const auto lines = ParseScript(file);
  const fs::path profile =
      fs::temp_directory_path() / fmt::format("gt_screens_{}_{}", ::getpid(), GetParam());
  fs::remove_all(profile);
  fs::create_directories(profile);
  if (const auto level = StartLevel(lines)) PrepareProfileForLevel(profile, *level);
  PrepareProfilePrefs(profile, lines);
  AppOptions o;
  o.window = false;
  o.audioDevice = false;
  o.settleLoads = true;
  o.seed = 1;
  o.startUtcMillis = 1'767'225'600'000;
  o.profile = profile;
  o.services = ServiceModes(lines);
  eng::Log::SetConsole(false);
  std::vector<std::string> tail;
  const auto parts = SplitAtRestarts(lines);
  for (size_t part = 0; part < parts.size(); ++part) {
    GameApp app(o);
    ScriptRunner runner(app, uint32_t(1 + part));
    eng::Trace::SetSink([&](std::string_view kind, std::string_view name, const nlohmann::json&) {
      tail.push_back(fmt::format("{} {}", kind, name));
      if (tail.size() > 12) tail.erase(tail.begin());
      runner.Observe(kind, name);
    });
    // Declared after app and runner, so it is destroyed before them, on break as well: the sink
    // refers to runner and must be off before runner goes.
    struct SinkOff {
      ~SinkOff() { eng::Trace::SetSink({}); }
    } sinkOff;
    app.Boot();
    try {
      runner.Run(parts[part]);
    } catch (const ScriptFailure& e) {
      std::string last;
      for (const auto& t : tail) last += "  " + t + "\n";
      ADD_FAILURE() << "launch " << part + 1 << ": " << e.what() << "\n" << last;
      // Later launches build on the state this one should have left, so they are skipped; the
      // profile is still removed below.
      break;
    }
  }
  fs::remove_all(profile);
}

// The file stem becomes part of the test name, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenPlaythrough, ::testing::ValuesIn(FindPlaythroughs()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryScreenPlaythrough);

}  // namespace
