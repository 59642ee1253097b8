/*
 * Turns a path string in content into loaded skeleton data, checking first for the library and
 * then for the file, so that either failure is raised on the value that named the path.
 */
#include "engine/skeleton/rig_codec.hpp"

#include <fmt/format.h>

#include "engine/scene/world.hpp"
#include "engine/skeleton/rig_library.hpp"

namespace eng {

void Codec<std::shared_ptr<const SkeletonData>>::Read(const Value& v,
                                                      std::shared_ptr<const SkeletonData>& out,
                                                      BuildContext& ctx) {
  const std::string& path = v.AsString();
  RigLibrary* library = ctx.GetWorld().FindService<RigLibrary>();
  if (!library) throw v.Error(path, fmt::format("no rig library is provided to read '{}'", path));
  // A missing file is the fault of the line that names it.
  if (!library->Exists(path)) throw v.Error(path, fmt::format("no rig file '{}'", path));
  // Assigned last, so a throw above leaves `out` as it was.
  out = library->Load(path);
}

}  // namespace eng
