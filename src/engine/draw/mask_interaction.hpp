// How a drawing meets sprite masks.
#pragma once
#include <cstdint>

namespace eng {

enum class MaskInteraction : std::uint8_t {
  None,                // masks do not matter
  VisibleInsideMask,   // drawn only inside the active sprite masks (nothing when there is none)
  VisibleOutsideMask,  // drawn only outside them (everywhere when there is none)
};

}  // namespace eng
