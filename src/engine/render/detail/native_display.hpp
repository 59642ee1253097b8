// The SDL objects behind a Display, for the renderer. Internal: included by engine sources only.
#pragma once
#include <SDL.h>

#include "engine/render/display.hpp"

namespace eng::detail {

struct NativeDisplay {
  SDL_Window* window = nullptr;    // set for a window
  SDL_Surface* surface = nullptr;  // set off screen
};

}  // namespace eng::detail
