// The playtest script: one command a line, run against the real game off screen at 60 steps a second.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/math/vec.hpp"

namespace eng {
class Object;
}

struct ScriptLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;
};

// Thrown when a step fails; the message names the line.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<ScriptLine> ParseScript(std::istream& in);
// The level a script starts with ("level N" on its first line), if any.
std::optional<int> StartLevel(const std::vector<ScriptLine>& lines);
// Makes the saved state of a profile start the game in that level, showing, as at a first launch.
void PrepareProfileForLevel(const std::filesystem::path& profile, int level);
// Writes the script's opening "pref KEY VALUE" lines (after "level", before anything else) into the profile,
// as the game finds them on launch: a remote switch, some gold saved up.
void PrepareProfilePrefs(const std::filesystem::path& profile, const std::vector<ScriptLine>& lines);
// The script's opening "service NAME=MODE" lines: how each stand-in service behaves in the run.
std::map<std::string, std::string> ServiceModes(const std::vector<ScriptLine>& lines);
// Milliseconds since 1970 of a UTC calendar date, "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; none when malformed.
std::optional<int64_t> ParseUtcDate(const std::string& text);
// The script cut at its "restart" lines: each part runs in a fresh launch of the game on the same profile.
std::vector<std::vector<ScriptLine>> SplitAtRestarts(const std::vector<ScriptLine>& lines);

class ScriptRunner {
 public:
  static constexpr double kStep = 1.0 / 60;

  ScriptRunner(GameApp& app, uint32_t seed);
  void Run(const std::vector<ScriptLine>& lines);
  // Called for every trace line, so `until` can watch for it.
  void Observe(std::string_view kind, std::string_view name);
  // Called after every step (the contact sheet watches the frames).
  std::function<void()> afterStep;
  // Called as the script's pointer acts: a tap, the moment a drag lets go (the sheet takes a frame then).
  std::function<void(const std::string&)> onInput;

 private:
  void Execute(const ScriptLine& line);
  void Step();
  void Wait(double seconds);
  eng::Vec2 Where(const ScriptLine& line, const std::string& where);
  eng::Vec2 ScreenOf(const ScriptLine& line, const eng::Object& object);
  void FollowHint(const ScriptLine& line);
  void Press(eng::Vec2 p);
  void Move(eng::Vec2 p);
  void Release();
  void Drag(eng::Vec2 from, eng::Vec2 to, const std::string& what = {});
  void Until(const ScriptLine& line);
  void Monkey(double seconds);
  void Tree();

  GameApp& app_;
  std::mt19937 rng_;
  eng::Vec2 pointer_;
  bool pressed_ = false;
  std::string waitKind_, waitName_;
  bool seen_ = false;
  // The trace lines since the last pointer command began, for "expect seen".
  std::vector<std::pair<std::string, std::string>> sinceInput_;
};
