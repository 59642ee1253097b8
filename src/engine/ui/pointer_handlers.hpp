// What UI components implement to hear the pointer. A press goes to the nearest object at or above the
// element under the pointer that has a press handler; a drag, once the pointer has moved far enough, to the
// nearest that has a drag handler, and it ends the press without a click.
#pragma once
#include "engine/math/vec.hpp"

namespace eng {

struct UiPointer {
  int id = 0;
  Vec2 screen;       // where it is now, screen pixels
  Vec2 pressScreen;  // where it went down
};

class UiPressHandler {
 public:
  virtual ~UiPressHandler() = default;
  virtual void OnPointerDown(const UiPointer&) {}
  // The press is over: released, or taken over by a drag.
  virtual void OnPointerUp(const UiPointer&) {}
  // Released over the pressed object (or one of its children), without a drag in between.
  virtual void OnPointerClick(const UiPointer&) {}
};

class UiDragHandler {
 public:
  virtual ~UiDragHandler() = default;
  virtual void OnBeginDrag(const UiPointer&) {}
  virtual void OnDrag(const UiPointer&) {}
  virtual void OnEndDrag(const UiPointer&) {}
};

}  // namespace eng
