// The test figure's rig, read from memory and provided to the world for templates that name it. Figure tests
// include this.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.hpp"
#include "engine/skeleton/rig_library.hpp"

namespace kit_test {

// Two bones; a slot for a prop that appears in the hand; animations of known lengths, one with an event.
inline const char* kFigureRig = R"(
bones:
  - {name: root}
  - {name: arm, parent: root, y: 50}
slots:
  - {name: body, bone: root, attachment: body}
  - {name: turnon-Ball, bone: arm, attachment: ball}
attachments:
  body: {body: {image: body}}
  turnon-Ball: {ball: {image: ball}}
animations:
  Idle: {duration: 2, bones: {arm: {rotate: [{time: 0, angle: 0}, {time: 2, angle: 20}]}}}
  Walk: {duration: 1, bones: {arm: {rotate: [{time: 0, angle: -10}, {time: 1, angle: 10}]}}}
  Throw: {duration: 0.5, events: [{time: 0.25, name: release}]}
)";

struct FigureRig {
  std::unique_ptr<eng::RigLibrary> library = std::make_unique<eng::RigLibrary>(
      [](const std::string& path) -> std::optional<std::string> {
        if (path == "figure.rig.yaml") return std::string(kFigureRig);
        return std::nullopt;
      },
      eng::RigLibrary::ImageExists());
  std::shared_ptr<const eng::SkeletonData> rig = library->Load("figure.rig.yaml");
  explicit FigureRig(eng::World& world) { world.Provide(library.get()); }
};

}  // namespace kit_test
