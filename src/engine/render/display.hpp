// The surface the game is shown on: a resizable portrait window with its input, or an off-screen target of
// a fixed size for tools and tests. A Renderer draws onto it; the Display must outlive that Renderer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/display_event.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {

class Display;
namespace detail {
struct NativeDisplay;
NativeDisplay NativeOf(const Display& display);
}  // namespace detail

struct WindowOptions {
  std::string title;
  PixelSize size{540, 960};  // in screen points; a high-DPI screen gives more pixels
};

class Display {
 public:
  // Throws RenderError when no window can be opened (no video device, for one).
  static Display OpenWindow(const WindowOptions& options);
  static Display OffScreen(PixelSize size);

  Display(Display&&) noexcept;
  Display& operator=(Display&&) noexcept;
  ~Display();

  bool offScreen() const;
  // The drawable size in pixels (larger than the window's size in points on a high-DPI screen).
  PixelSize pixelSize() const;
  // While minimised the loop should sleep and draw nothing. Always false off screen.
  bool IsMinimised() const;

  // Appends what happened since the last call. Off screen nothing ever happens.
  void PollEvents(std::vector<DisplayEvent>& out);
  // Typed text arrives as TextEvents only while this is on (an on-screen keyboard shows where there is one).
  void SetTextInput(bool on);
  // Sleeps until an event is waiting or the time has passed; for a minimised loop. Returns at once off
  // screen.
  void WaitForEvent(int timeoutMilliseconds);

 private:
  struct Impl;
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  friend detail::NativeDisplay detail::NativeOf(const Display& display);
};

}  // namespace eng
