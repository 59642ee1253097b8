// playtest: runs the real game off screen from a script and prints what happens as JSON lines.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/game_app.hpp"
#include "contact_sheet.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/world.hpp"
#include "script.hpp"

namespace {

// Makes a folder no other run is using. create_directory returns false when the name is already
// there, so the loop moves on from playtest-PID-0 to playtest-PID-1 and so forth; a real failure,
// such as a missing temporary folder, throws instead of looping.
std::filesystem::path FreshProfile() {
  auto base = std::filesystem::temp_directory_path();
  for (int i = 0;; ++i) {
    auto dir = base / fmt::format("playtest-{}-{}", ::getpid(), i);
    if (std::filesystem::create_directory(dir)) return dir;
  }
}

}  // namespace

// Reads the options, prepares the profile from the script's opening lines, then plays the script
// as one game launch per part between "restart" lines. Standard output carries the JSON trace, and
// messages for people go to standard error. The exit status is 0 for a finished run, 1 for a
// script that failed, 2 for bad arguments or content, and 3 for another error.
int main(int argc, char** argv) {
  CLI::App cli{"Runs the game off screen from a script"};
  std::string profile, sizeText = "540x960", scriptPath, sheetPath;
  uint32_t seed = 1;
  std::vector<std::string> sets;
  cli.add_option("--profile", profile, "folder holding prefs.json (default: a fresh temporary folder)");
  cli.add_option("--seed", seed, "seed of the random input");
  cli.add_option("--size", sizeText, "screen size WxH in pixels");
  cli.add_option("--set", sets, "override a project setting: NAME=VALUE");
  std::vector<std::string> services;
  std::string date;
  cli.add_option("--service", services, "make a stand-in service misbehave: NAME=ok|fail|slow|offline");
  cli.add_option("--date", date, "the calendar at launch, UTC: YYYY-MM-DD or YYYY-MM-DDTHH:MM");
  cli.add_option("--sheet", sheetPath, "write a contact sheet of the run as a PNG");
  cli.add_option("script", scriptPath, "the script, or - for standard input")->required();
  CLI11_PARSE(cli, argc, argv);

  AppOptions options;
  options.window = false;
  options.audioDevice = false;
  options.settleLoads = true;
  options.seed = seed;
  // The same value ParseUtcDate gives for 2026-01-01; a --date replaces it further down.
  options.startUtcMillis = 1'767'225'600'000;  // a fixed calendar, so runs repeat exactly
  const bool tempProfile = profile.empty();
  options.profile = tempProfile ? FreshProfile() : std::filesystem::path(profile);
  if (int w, h; std::sscanf(sizeText.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
    options.size = {w, h};
  } else {
    fmt::print(stderr, "--size wants WxH, got '{}'\n", sizeText);
    return 2;
  }
  for (const auto& s : sets) {
    // Only the first '=' separates, so A=B=C sets A to "B=C".
    const auto eq = s.find('=');
    if (eq == std::string::npos) {
      fmt::print(stderr, "--set wants NAME=VALUE, got '{}'\n", s);
      return 2;
    }
    options.settings[s.substr(0, eq)] = s.substr(eq + 1);
  }

  for (const auto& s : services) {
    // Without an '=' the mode stays empty and is refused below, so the name cut out afterwards
    // always ends at a real '='.
    const auto eq = s.find('=');
    const std::string mode = eq == std::string::npos ? "" : s.substr(eq + 1);
    if (mode != "ok" && mode != "fail" && mode != "slow" && mode != "offline") {
      fmt::print(stderr, "--service wants NAME=ok|fail|slow|offline, got '{}'\n", s);
      return 2;
    }
    options.services[s.substr(0, eq)] = mode;
  }
  if (!date.empty()) {
    const auto millis = ParseUtcDate(date);
    if (!millis) {
      fmt::print(stderr, "--date wants YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '{}'\n", date);
      return 2;
    }
    options.startUtcMillis = *millis;
  }

  std::ifstream file;
  if (scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      fmt::print(stderr, "cannot read the script '{}'\n", scriptPath);
      return 2;
    }
  }
  const auto lines = ParseScript(scriptPath == "-" ? std::cin : file);

  int status = 0;
  try {
    // The level is written before the "pref" lines, so a script that says "level 3" and then "pref
    // currentLevel 7" starts at 7.
    if (const auto level = StartLevel(lines)) PrepareProfileForLevel(options.profile, *level);
    PrepareProfilePrefs(options.profile, lines);
    // A script's own "service" lines, then the command line's, which win.
    auto modes = ServiceModes(lines);
    for (const auto& [name, mode] : options.services) modes[name] = mode;
    options.services = modes;
    // The game's log goes out as trace lines of kind "log" instead of plain console text, which
    // would break up the JSON on standard output.
    eng::Log::SetConsole(false);
    eng::Log::AddListener([](eng::LogLevel level, std::string_view text) {
      const char* l = level == eng::LogLevel::Error     ? "error"
                      : level == eng::LogLevel::Warning ? "warning"
                                                        : "log";
      eng::Trace::Emit("log", text, {{"level", l}});
    });
    ContactSheet sheet;
    std::string action;  // what happened since the last frame of the sheet
    bool actionIsInput = false;  // and whether that was the player's own drop or tap
    // A level's sheet starts once the loading panel has gone, with the level as the player first sees it.
    bool showing = !StartLevel(lines).has_value();
    double showFrom = 0;    // the panel's fade-out is over by then
    double timeBefore = 0;  // game time of the launches before this one, so the sheet's clock runs on
    std::unique_ptr<GameApp> app;
    const auto parts = SplitAtRestarts(lines);
    for (size_t part = 0; part < parts.size(); ++part) {
      // The old game's clock has to be read before the game is destroyed. If the first launch ran
      // 12.5 s, an event 2 s into the second is stamped 14.5.
      if (app) timeBefore += app->World().GetClock().Time();
      app.reset();  // the game quits, keeping what it saved, and launches again on the same profile
      if (part > 0) action = "restart";
      app = std::make_unique<GameApp>(options);
      // Each launch gets its own seed, so random input after a restart does not repeat the
      // gestures from before it, yet the whole run repeats for the same --seed.
      ScriptRunner runner(*app, seed + uint32_t(part));
      GameApp& game = *app;
      runner.onInput = [&](const std::string& what) {
        // Input replaces an event still waiting for its frame, whereas traced events only fill an
        // empty caption, so the player's act is what the sheet names.
        action = what;
        actionIsInput = true;
      };
      if (!sheetPath.empty())
        runner.afterStep = [&] {
          const double t = timeBefore + game.World().GetClock().Time();
          if (!showing || t < showFrom) return;
          // An action refused because the last frame is too recent stays pending. With a frame at
          // 1.00 s, an event at 1.10 s is pictured at the first step from 1.35 s on.
          if (sheet.Wants(t, !action.empty())) {
            sheet.Add(t, action, game.Screenshot(), actionIsInput);
            action.clear();
            actionIsInput = false;
          }
        };
      // Set before Boot, so that the launch's own events are printed and can be matched by the
      // script too.
      eng::Trace::SetSink([&](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
        const double now = timeBefore + game.World().GetClock().Time();
        // Only the first hiding of the panel counts, as showing stays true afterwards. The caption
        // replaces whatever was noted during loading.
        if (kind == "screen" && name == "LoadingPanel" && fields.value("action", "") == "hide" && !showing) {
          showing = true;
          showFrom = now + 0.5;
          action = "the level";
        }
        if (kind == "animation" || kind == "screen" || kind == "toast" || kind == "analytics")
          if (action.empty()) action = std::string(name);
        if (kind == "sound" && action.empty()) {
          std::string sound(name);
          // "AudioClip" is nine letters long, so "winAudioClip" is captioned "sound win".
          if (sound.ends_with("AudioClip")) sound.resize(sound.size() - 9);
          action = "sound " + sound;
        }
        // Time is rounded to the millisecond, 1.23456 becoming 1.235. The event's own fields are
        // then laid beside these three, so a field named t, kind or name would take their place.
        nlohmann::json line = {{"t", std::round(now * 1000) / 1000}, {"kind", kind}, {"name", name}};
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
        std::cout << line.dump() << '\n';
        // This runs inside the game's frame and is the runner's only news of events; "until" and
        // "expect seen" depend on it.
        runner.Observe(kind, name);
      });
      // Off before the runner goes, however this launch ends: the game's shutdown still traces.
      struct SinkOff {
        ~SinkOff() { eng::Trace::SetSink({}); }
      } sinkOff;
      game.Boot();
      runner.Run(parts[part]);
    }
    if (!sheetPath.empty()) {
      // An action still pending when the script ends gets the closing frame, whatever the gap. It
      // needs no input flag, because Write keeps the last frame anyway.
      if (action.size()) sheet.Add(timeBefore + app->World().GetClock().Time(), action, app->Screenshot());
      sheet.Write(sheetPath);
    }
  } catch (const ScriptFailure& e) {
    fmt::print(stderr, "playtest: {}\n", e.what());
    status = 1;
  } catch (const eng::ContentError& e) {
    fmt::print(stderr, "playtest: content error: {}\n", e.what());
    status = 2;
  } catch (const std::exception& e) {
    fmt::print(stderr, "playtest: error: {}\n", e.what());
    status = 3;
  }
  eng::Trace::SetSink({});
  std::cout.flush();
  // The game lived inside the try block, so it has shut down before its folder is deleted. A
  // folder named with --profile is left in place.
  if (tempProfile) std::filesystem::remove_all(options.profile);
  return status;
}
