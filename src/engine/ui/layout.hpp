// Automatic placement of a UI object's children: in a column, in a row, or in a grid of equal cells, with
// padding, spacing and an alignment of the whole block; and a fitter that sizes an object to what its layout
// wants (a scroll view's content growing with its items). A LayoutElement states a child's wishes. The UI
// system runs these each layout pass; a disabled layout leaves its children where they were last put.
#pragma once
#include <optional>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class Object;
class RectTransform;
class UiMetrics;

enum class ChildAlignment {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight,
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // below 0: no wish
  float preferredHeight = -1;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  // Places the children inside `self`'s laid-out rectangle.
  virtual void Arrange(RectTransform& self, const UiMetrics& metrics) = 0;
  // The size the children need, for a rectangle `current` wide and high.
  virtual Vec2 Preferred(Vec2 current, const UiMetrics& metrics) const = 0;
};

// A column (vertical) or a row (horizontal).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false, controlChildHeight = false;  // set the children's sizes, else keep theirs
  bool forceExpandWidth = false, forceExpandHeight = false;    // share out the spare room (when controlling)

  void Arrange(RectTransform& self, const UiMetrics& metrics) override;
  Vec2 Preferred(Vec2 current, const UiMetrics& metrics) const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells fill row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit the width
  int constraintCount = 2;

  void Arrange(RectTransform& self, const UiMetrics& metrics) override;
  Vec2 Preferred(Vec2 current, const UiMetrics& metrics) const override;

 private:
  int Columns(float width, int count) const;
};

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, Preferred };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
};

// The size an object would like in a layout: a LayoutElement's wishes, else its layout group's needs, else
// its text's or picture's own size, else nothing (0 x 0).
Vec2 PreferredSizeOf(const Object& object, const UiMetrics& metrics);

}  // namespace eng
