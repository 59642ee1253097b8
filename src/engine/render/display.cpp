/*
 * Opens an SDL window or an in-memory surface and turns SDL's event queue into the engine's
 * DisplayEvents. Impl holds one of the two targets, and a null window is what marks a Display as
 * off screen: its event and text calls then return at once. PollEvents drains the queue through
 * Impl::Translate, which converts positions to drawable pixels and gets finger numbers from
 * PointerSlots. Those numbers last from one poll to the next, so a finger's down, moves and up
 * must pass through the same Display.
 */
#include "engine/render/display.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/detail/native_display.hpp"
#include "engine/render/pointer_slots.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

struct Display::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  PointerSlots fingers;

  // The window is destroyed before the video system it depends on. SDL counts subsystem starts, so
  // this quit pairs with the one start in OpenWindow; an off-screen Display started nothing and
  // stops nothing.
  ~Impl() {
    if (window) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (surface) SDL_FreeSurface(surface);
  }

  // Asked afresh on each call, so it follows a resize or a move to a screen of another density.
  PixelSize Pixels() const {
    PixelSize s;
    if (window) SDL_GetWindowSizeInPixels(window, &s.width, &s.height);
    if (surface) s = {surface->w, surface->h};
    return s;
  }

  // Mouse positions come in window points; the game works in drawable pixels.
  Vec2 FromPoints(int x, int y) const {
    // A 540x960 window with 1080x1920 pixels gives a factor of 2 both ways, so the point (100, 50)
    // becomes (200, 100). A zero window size falls back to a factor of 1 instead of dividing by
    // zero.
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window, &pw, &ph);
    const PixelSize px = Pixels();
    const float sx = pw > 0 ? float(px.width) / float(pw) : 1.f;
    const float sy = ph > 0 ? float(px.height) / float(ph) : 1.f;
    return {float(x) * sx, float(y) * sy};
  }

  // Finger positions come as fractions of the window.
  Vec2 FromFraction(float x, float y) const {
    const PixelSize px = Pixels();
    return {x * float(px.width), y * float(px.height)};
  }

  // Buttons beyond these three become None, which Translate drops.
  static PointerButton Button(Uint8 sdl) {
    switch (sdl) {
      case SDL_BUTTON_LEFT:
        return PointerButton::Left;
      case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
      case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
      default:
        return PointerButton::None;
    }
  }

  // Appends at most one event for each SDL event; kinds not listed here are ignored.
  void Translate(const SDL_Event& e, std::vector<DisplayEvent>& out) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back(QuitEvent{});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // A touch also arrives as a made-up mouse click; the finger events carry it already.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const PointerButton button = Button(e.button.button);
        if (button == PointerButton::None) break;
        const PointerPhase phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
        out.push_back(PointerEvent{phase, 0, button, FromPoints(e.button.x, e.button.y)});
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(
            PointerEvent{PointerPhase::Move, 0, PointerButton::None, FromPoints(e.motion.x, e.motion.y)});
        break;
      case SDL_FINGERDOWN:
        // With all slots taken Press gives nothing, so an eleventh finger stays silent: its moves
        // and its lift find no slot either.
        if (auto slot = fingers.Press(e.tfinger.fingerId)) {
          out.push_back(PointerEvent{PointerPhase::Down, *slot, PointerButton::Finger,
                                     FromFraction(e.tfinger.x, e.tfinger.y)});
        }
        break;
      case SDL_FINGERMOTION:
        if (auto slot = fingers.Find(e.tfinger.fingerId)) {
          out.push_back(PointerEvent{PointerPhase::Move, *slot, PointerButton::Finger,
                                     FromFraction(e.tfinger.x, e.tfinger.y)});
        }
        break;
      case SDL_FINGERUP:
        // Lift frees the slot but still returns its number, so Up carries the same pointer as Down
        // did.
        if (auto slot = fingers.Lift(e.tfinger.fingerId)) {
          out.push_back(PointerEvent{PointerPhase::Up, *slot, PointerButton::Finger,
                                     FromFraction(e.tfinger.x, e.tfinger.y)});
        }
        break;
      case SDL_TEXTINPUT:
        out.push_back(TextEvent{e.text.text});
        break;
      case SDL_KEYDOWN:
        // Repeats of a held key are not filtered out, so holding Backspace keeps sending events.
        // Characters come through SDL_TEXTINPUT instead.
        if (e.key.keysym.sym == SDLK_BACKSPACE) out.push_back(KeyEvent{Key::Backspace});
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) out.push_back(KeyEvent{Key::Enter});
        if (e.key.keysym.sym == SDLK_ESCAPE) out.push_back(KeyEvent{Key::Escape});
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is read back in pixels because the SDL event carries it in window points.
            out.push_back(ResizedEvent{Pixels()});
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(FocusLostEvent{});
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(FocusGainedEvent{});
            break;
          case SDL_WINDOWEVENT_LEAVE:
            out.push_back(PointerLeftEvent{});
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it. A
// moved-from Display has no Impl, so it may only be destroyed or assigned to.
Display::Display(Display&&) noexcept = default;
Display& Display::operator=(Display&&) noexcept = default;
Display::~Display() = default;

Display Display::OpenWindow(const WindowOptions& options) {
  // A mouse is not a finger: keep mouse clicks from being reported a second time as touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL reads this while starting the video system, so it must be set before the call below.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw RenderError("", 0, fmt::format("cannot start the video system: {}", SDL_GetError()));
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    // The text is copied first because quitting may overwrite SDL's error. The quit is made by
    // hand since ~Impl skips it when the window is null.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw RenderError("", 0, fmt::format("cannot open a window: {}", why));
  }
  return Display(std::move(impl));
}

Display Display::OffScreen(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) {
    throw RenderError("", 0, fmt::format("off-screen size {}x{} is empty", size.width, size.height));
  }
  // No video system is started: the surface is plain memory, so this also works on a machine
  // without a screen.
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl->surface) {
    throw RenderError("", 0,
                      fmt::format("cannot make a {}x{} target: {}", size.width, size.height, SDL_GetError()));
  }
  return Display(std::move(impl));
}

bool Display::offScreen() const { return impl_->window == nullptr; }
PixelSize Display::pixelSize() const { return impl_->Pixels(); }

bool Display::IsMinimised() const {
  if (!impl_->window) return false;
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Display::PollEvents(std::vector<DisplayEvent>& out) {
  if (!impl_->window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->Translate(e, out);
}

void Display::SetTextInput(bool on) {
  // Acts only on a change, so a caller may pass the wanted state every frame.
  if (!impl_->window || on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void Display::WaitForEvent(int timeoutMilliseconds) {
  if (!impl_->window) return;
  // Passing no event to fill leaves the waiting one in the queue for the next PollEvents.
  SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
}

namespace detail {
// Lends the raw pointers, of which one is null; ownership stays with the Display.
NativeDisplay NativeOf(const Display& display) { return {display.impl_->window, display.impl_->surface}; }
}  // namespace detail

}  // namespace eng
