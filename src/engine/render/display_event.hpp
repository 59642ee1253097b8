// What the window tells the game, in the engine's own words: pointer presses and moves (mouse and fingers
// alike) in target pixels, resizes, focus changes, the pointer leaving, typed text and editing keys, and the
// request to quit.
#pragma once
#include <string>
#include <variant>

#include "engine/math/vec.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {

enum class PointerPhase { Down, Move, Up };
enum class PointerButton { None, Left, Middle, Right, Finger };

// Pointer 0 is the mouse; fingers are numbered from 1 in the order they touch, and a lifted finger's
// number is given to the next one. Positions are in pixels of the drawable area, y down.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  int pointer = 0;
  PointerButton button = PointerButton::None;  // None for a mouse move
  Vec2 position;
};

struct ResizedEvent {
  PixelSize size;  // the new drawable size in pixels
};
struct FocusLostEvent {};
struct FocusGainedEvent {};
struct PointerLeftEvent {};
struct QuitEvent {};
// Typed text (UTF-8), reported only while text input is on (Display::SetTextInput).
struct TextEvent {
  std::string utf8;
};
enum class Key { Backspace, Enter, Escape };
struct KeyEvent {
  Key key;
};

using DisplayEvent = std::variant<PointerEvent, ResizedEvent, FocusLostEvent, FocusGainedEvent, PointerLeftEvent,
                                  QuitEvent, TextEvent, KeyEvent>;

}  // namespace eng
