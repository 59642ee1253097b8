// The running game: the world with its systems and services, the first scene, and one frame at a time. The
// window app drives it in real time; the developer tool drives the same object off screen, step by step.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/display_event.hpp"
#include "engine/render/image.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {
class World;
}

struct AppOptions {
  std::filesystem::path assets;   // empty: the game's own asset folder
  std::filesystem::path profile;  // the folder of the saved state; empty: the user's data folder
  uint32_t seed = 1;
  eng::PixelSize size{540, 960};
  bool window = true;                           // false: off screen, drawn only when asked
  std::map<std::string, std::string> settings;  // project-setting overrides
  int64_t startUtcMillis = -1;                  // -1: the system clock at start
  bool audioDevice = true;
  // Loads that are under way finish before the next step, so that a run's timeline does not depend on how
  // fast the machine rasterises (the developer tool's runs are then repeatable).
  bool settleLoads = false;
  std::string title = "Gobble Tricks";
  // How each stand-in outside service behaves, by service name ("ads", "analytics", "remote", "push",
  // "reminders", "rate"): "ok" (the default), "fail", "slow" or "offline". Set by the developer tools only.
  std::map<std::string, std::string> services;
};

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Loads the first scene. Throws ContentError for broken content.
  void Boot();
  // Takes the window's events (pointer, resize, focus, quit), then advances the world by `seconds`.
  void Frame(double seconds);
  // Draws the current state to the display (and presents it on a window).
  void Render();
  eng::Image Screenshot();
  // Pointer input from a tool, through the same path as the window's.
  void Pointer(const eng::PointerEvent& event);
  void CancelPointers();
  // The window's focus from a tool, as the window reports it: gaining it brings the game to the foreground.
  void Focus(bool gained);

  eng::World& World();
  eng::PixelSize ScreenSize() const;
  bool QuitRequested() const { return quit_; }
  bool Minimised() const;
  void WaitForEvent(int milliseconds);

  static std::filesystem::path DefaultProfileDir();
  static std::filesystem::path DefaultAssetDir();

 private:
  void Handle(const eng::DisplayEvent& event);
  void DrawFrame();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool quit_ = false;
};
