// Every level of the game, found by its folder, played in the real game off screen by pointer input alone:
// its playthrough wins it; the hints, once asked for, lead to the win; random input leaves it winnable; and
// leaving for home at any moment leaves no sound of the level playing and the touch input on. A new level
// needs no new code here: its folder and its playthrough are enough.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "app/game_app.hpp"
#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "engine/anim/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"
#include "meta/gameplay_ui.hpp"
#include "script.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = GT_SOURCE_DIR;

std::vector<int> FindLevels() {
  std::vector<int> levels;
  if (!fs::exists(kSource / "assets/levels")) return levels;
  for (const auto& entry : fs::directory_iterator(kSource / "assets/levels"))
    if (entry.is_directory() && fs::exists(entry.path() / "level.yaml"))
      levels.push_back(std::stoi(entry.path().filename().string()));
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string WinEvent(int level) { return fmt::format("WIN_LEVEL_{:03}", level); }

// One run of the game from a fresh profile that starts in the level, with a script, then more script lines
// handed in as the run goes on.
class GameRun {
 public:
  GameRun(int level, uint32_t seed) {
    profile_ = fs::temp_directory_path() / fmt::format("gt_levels_{}_{}_{}", ::getpid(), level, seed);
    fs::remove_all(profile_);
    fs::create_directories(profile_);
    PrepareProfileForLevel(profile_, level);
    AppOptions o;
    o.window = false;
    o.audioDevice = false;
    o.settleLoads = true;
    o.seed = seed;
    o.startUtcMillis = 1'767'225'600'000;
    o.profile = profile_;
    // The level is played whether or not home opens it yet (see HomeOpensTheBuiltLevelsFromTheFirstOn).
    o.settings["levelOpenTo"] = std::to_string(std::max(level, 1));
    app_ = std::make_unique<GameApp>(o);
    runner_ = std::make_unique<ScriptRunner>(*app_, seed);
    eng::Log::SetConsole(false);
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json&) {
      seen_.emplace_back(std::string(kind), std::string(name));
      runner_->Observe(kind, name);
    });
    app_->Boot();
  }
  ~GameRun() {
    eng::Trace::SetSink({});
    runner_.reset();
    app_.reset();
    fs::remove_all(profile_);
  }

  // Runs script lines; a failing step is returned as its message (empty: all went well).
  std::string Do(const std::string& script) {
    std::istringstream in(script);
    try {
      runner_->Run(ParseScript(in));
    } catch (const ScriptFailure& e) {
      return e.what();
    }
    return {};
  }
  size_t Count(std::string_view kind, std::string_view name) const {
    return size_t(std::count_if(seen_.begin(), seen_.end(),
                                [&](const auto& s) { return s.first == kind && s.second == name; }));
  }
  bool Saw(std::string_view kind, std::string_view name) const {
    return std::any_of(seen_.begin(), seen_.end(),
                       [&](const auto& s) { return s.first == kind && s.second == name; });
  }
  // The last trace lines, to say where a run went wrong.
  std::string Tail() const {
    std::string out;
    for (size_t i = seen_.size() > 12 ? seen_.size() - 12 : 0; i < seen_.size(); ++i)
      out += fmt::format("  {} {}\n", seen_[i].first, seen_[i].second);
    return out;
  }
  Morvane::Dev::GameManager& Manager() const { return *Morvane::Dev::GameManager::Instance(); }
  bool LevelWon() const {
    const auto& controller = Manager().gameplayController;
    return controller && controller->levelCurrent && controller->levelCurrent->isWined;
  }
  // Every step of the hint is done: the hand has nothing left to show, and the rest is the level's own
  // doing (a level that its own cycle ends, once the player has set it up, is never won by a case).
  bool HintsDone() const {
    const auto& controller = Manager().gameplayController;
    if (!controller || !controller->levelCurrent) return false;
    const auto& steps = controller->levelCurrent->hintsRefsArray;
    return std::all_of(steps.begin(), steps.end(), [](const HintsRefs& step) { return step.isDone; });
  }
  // The script word that taps a HUD button.
  std::string Tap(const eng::Handle<eng::Button>& button) const {
    if (!button) return "# no such button\n";
    return "tap " + button->GetObject().Path() + "\n";
  }
  // Asks for the hint once its button has slid in, then does what the hand shows until the level is won.
  std::string FollowHintsToTheWin(int level) {
    const auto& hud = *Manager().gameplayUI;
    for (int i = 0; i < 40 && !(hud.hintSkipAC && hud.hintSkipAC->CurrentStateName() == "IdleShow"); ++i)
      Do("wait 0.25\n");
    // The hint is paid by a rewarded ad: watched to its end and closed. A tutorial level shows its hint by
    // itself, free, and the hand is at work already.
    const bool shownByLevel = Manager().hintControll && Manager().hintControll->isShowingHint;
    if (!shownByLevel)
      if (auto failed = Do(Tap(hud.buttonHint) + "until ad RewardEarned 10\ntap HouseAds/Rewarded/Close\n");
          !failed.empty())
        return failed;
    for (int step = 0; step < 8 && !LevelWon() && !HintsDone(); ++step)
      if (auto failed = Do("follow-hint 30\nwait 0.5\n"); !failed.empty()) return failed;
    return Do(fmt::format("until analytics {} 60\n", WinEvent(level)));
  }

 private:
  fs::path profile_;
  std::unique_ptr<GameApp> app_;
  std::unique_ptr<ScriptRunner> runner_;
  std::vector<std::pair<std::string, std::string>> seen_;
};

fs::path PlaythroughOf(int level) {
  return kSource / fmt::format("tests/playthroughs/level{:02}.play", level);
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, ItsPlaythroughWinsIt) {
  const int level = GetParam();
  ASSERT_TRUE(fs::exists(PlaythroughOf(level))) << "every level has a playthrough: " << PlaythroughOf(level);
  const std::string script = ReadFile(PlaythroughOf(level));
  ASSERT_EQ(script.rfind(fmt::format("level {}\n", level), 0), 0u)
      << "it starts with 'level " << level << "'";
  ASSERT_NE(script.find(fmt::format("until analytics {}", WinEvent(level))), std::string::npos)
      << "it plays through to the monster's win event";
  GameRun run(level, 1);
  const std::string failed = run.Do(script);
  EXPECT_EQ(failed, "") << run.Tail();
  EXPECT_TRUE(run.Saw("analytics", WinEvent(level))) << run.Tail();
}

TEST_P(EveryLevel, ItsHintsLeadToTheWin) {
  const int level = GetParam();
  GameRun run(level, 2);
  ASSERT_EQ(run.Do(fmt::format("level {}\nwait 2\n", level)), "");
  EXPECT_EQ(run.FollowHintsToTheWin(level), "") << run.Tail();
}

TEST_P(EveryLevel, RandomInputLeavesItWinnable) {
  const int level = GetParam();
  for (uint32_t seed : {3u, 4u}) {
    GameRun run(level, seed);
    ASSERT_EQ(run.Do(fmt::format("level {}\nwait 1.5\nmonkey 12\nwait 4\n", level)), "") << run.Tail();
    if (run.Saw("analytics", WinEvent(level))) continue;  // the monkey found the trick
    if (run.LevelWon()) {  // ... late: the reaction is still playing out, and the win must come of it
      EXPECT_EQ(run.Do(fmt::format("until analytics {} 60\n", WinEvent(level))), "") << run.Tail();
      continue;
    }
    EXPECT_EQ(run.FollowHintsToTheWin(level), "") << "seed " << seed << "\n" << run.Tail();
  }
}

// Leaves by the home button after a seed-chosen line of the playthrough and a little more time, so that over
// the seeds the moment falls in the idle cycle, in the fail reactions and in the win.
TEST_P(EveryLevel, LeavingForHomeAtAnyMomentIsClean) {
  const int level = GetParam();
  ASSERT_TRUE(fs::exists(PlaythroughOf(level)));
  std::istringstream in(ReadFile(PlaythroughOf(level)));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  int left = 0;
  for (uint32_t seed : {5u, 6u, 7u, 8u}) {
    std::mt19937 rng(seed * 7919u + uint32_t(level));
    const size_t cut = std::uniform_int_distribution<size_t>(1, lines.size() - 1)(rng);
    const double extra = std::uniform_real_distribution<double>(0, 1.5)(rng);
    std::string script;
    for (size_t i = 0; i < cut; ++i) script += lines[i] + "\n";
    GameRun run(level, seed);
    run.Do(script + fmt::format("wait {:.2f}\n", extra));  // a step may fail once the level has moved on
    // The way home opens once the loading screen has gone.
    for (int i = 0; i < 60 && run.Count("screen", "LoadingPanel") < 2; ++i) run.Do("wait 0.1\n");
    if (run.Saw("analytics", WinEvent(level))) continue;  // already past the level: nothing to leave
    auto& gm = run.Manager();
    // The home button is off while the monster's sequence runs: there is no way home to take then.
    if (!gm.gameplayUI->homeStateCG || !gm.gameplayUI->homeStateCG->isState) continue;
    const std::string tapped = run.Do(run.Tap(gm.gameplayUI->buttonHome));
    ASSERT_EQ(tapped, "") << "seed " << seed << ", after line " << cut << "\n" << run.Tail();
    // A tap is a press and a release a frame apart: when the monster's sequence turns the way home off in
    // between, the tap is refused, as a player's would be, and there is no leaving to check.
    if (!gm.homeUI->isOpenning && !gm.gameplayUI->homeStateCG->isState) continue;
    ++left;
    const std::string failed = run.Do("wait 1.5\n");
    ASSERT_EQ(failed, "") << "seed " << seed << ", after line " << cut << "\n" << run.Tail();
    // A paused loop counts too: resuming all sounds (back from the background) would start it again.
    for (const auto& player : AudioManager::Instance()->listAudioPlayers)
      EXPECT_FALSE(player && player->stateAudio != StateAudio::Stop)
          << "seed " << seed << ", after line " << cut
          << ": a sound of the level plays on (or waits, paused) at home";
    EXPECT_TRUE(gm.touchInputObject->ActiveSelf()) << "seed " << seed << ": the touch input is off at home";
    EXPECT_TRUE(gm.homeUI->isOpenning) << "seed " << seed << ": the home screen is not shown";
  }
  EXPECT_GT(left, 0) << "no seed found a moment to leave at";
}

// Home opens the levels from the first one up to the last of them built without a gap, and no further: a
// level that lands raises the limit, and Play never leads into a level that is not there.
TEST(Levels, HomeOpensTheBuiltLevelsFromTheFirstOn) {
  const std::vector<int> levels = FindLevels();
  const auto built = [&](int n) { return std::find(levels.begin(), levels.end(), n) != levels.end(); };
  const int open =
      YAML::LoadFile((kSource / "assets/data/information_project.yaml").string())["levelOpenTo"].as<int>();
  for (int n = 1; n <= open; ++n) EXPECT_TRUE(built(n)) << "home opens level " << n << ", which is not built";
  EXPECT_FALSE(built(open + 1)) << "level " << open + 1 << " is built and follows on: raise levelOpenTo";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(FindLevels()),
                         [](const auto& info) { return fmt::format("Level{:02}", info.param); });

}  // namespace
