// Keeps re-attaching its object to whichever of a set of holders lies nearest to a target (a shadow that
// jumps to the lane the figure is on), checking every `timeDelayCheckNext` seconds while active.
#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/touch/collider.hpp"

class SetPositionSortNearTarget : public eng::Component {
 public:
  eng::Handle<eng::Object> targetObject;
  std::vector<eng::Handle<eng::Object>> objectsSort;
  float timeDelayCheckNext = 0;
  // Only holders whose collider is on may be chosen.
  bool sortWithObjectRequieCollider = false;
  std::vector<float> rangleArray;  // the last measured distance of each holder to the target
  int indexMin = 0;
  eng::Handle<eng::Object> objectMin;
  std::vector<eng::Handle<eng::Collider>> collider2DsObjectSort;

  void SortUpdate();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool Allowed(size_t i) const;
};
