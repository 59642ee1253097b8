// Lets content name a rig or figure file for a field of skeleton data (`skeletonData: cast/man.rig.yaml`).
// The file is read by the RigLibrary that the app provides to the world as a service.
#pragma once
#include <memory>

#include "engine/assets/codec.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace eng {

template <>
struct Codec<std::shared_ptr<const SkeletonData>> {
  static void Read(const Value& v, std::shared_ptr<const SkeletonData>& out, BuildContext& ctx);
};

}  // namespace eng
