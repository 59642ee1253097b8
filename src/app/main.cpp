// Gobble Tricks: opens the game in a resizable portrait window and runs it in real time.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game_app.hpp"
#include "engine/assets/content_error.hpp"

int main(int argc, char** argv) {
  CLI::App cli{"Gobble Tricks"};
  AppOptions options;
  std::string profile, screenshot;
  double quitAfter = 0;
  cli.add_option("--profile", profile, "folder of the saved game (default: the user's data folder)");
  cli.add_option("--quit-after", quitAfter, "quit after this many seconds (for smoke tests)");
  cli.add_option("--screenshot", screenshot, "write the last frame as a PNG when quitting");
  CLI11_PARSE(cli, argc, argv);
  options.profile = profile;

  try {
    GameApp app(options);
    app.Boot();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto start = last;
    while (!app.QuitRequested()) {
      if (app.Minimised()) {
        app.WaitForEvent(100);  // sleep and draw nothing while minimised
        last = Clock::now();
        app.Frame(0);
        continue;
      }
      const auto now = Clock::now();
      // A long stall (a debugger, a dragged window) must not fast-forward the game.
      const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
      last = now;
      app.Frame(dt);
      if (quitAfter > 0 && std::chrono::duration<double>(now - start).count() >= quitAfter) break;
      app.Render();
    }
    if (!screenshot.empty()) app.Screenshot().WritePng(screenshot);
  } catch (const eng::ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
