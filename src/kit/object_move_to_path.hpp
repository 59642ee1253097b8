// A prop that walks its path while nobody holds it (a toy robot, a fish): picking it up pauses the path, and
// its return to the path lets it walk on from where it was picked.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/tween/path_tween.hpp"
#include "kit/object_drag.hpp"

class ObjectMoveToPath : public ObjectDrag {
 public:
  eng::Event callbackPauseMoveToPath;
  eng::Event callbackResumeMoveToPath;
  eng::Handle<eng::PathTween> tweenPath;

  void PauseMoveToPath();
  void PauseMoveToPathAndStartDrag();
  // Glides back to where it was picked; the path goes on when it arrives.
  void ResumeMoveToPath();
  // Back on the path at once.
  void ResumeMoveToPathInstant();
  void MovedBackDrag() override;

 protected:
  void Awake() override;
};
