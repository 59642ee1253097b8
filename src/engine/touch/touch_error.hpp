// The error the touch package throws when it is wired wrongly: a collider with an impossible outline, a
// spawner without its item provider, pointer input before a camera is set. It names the object involved.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class TouchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
