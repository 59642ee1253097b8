// Grows a full-screen panel on screens taller than the 9:16 frame. The canvas keeps the screen's width there,
// so a tall screen only adds height: the panel's pieces, placed at fractions of the screen's height, would
// drift apart and leave them small in a long empty screen. This scales the panel up about the screen's
// centre, by as much as the extra height allows and no wider than its content fits across, and sizes its
// rectangle down by the same factor, so that it still covers the screen exactly: every piece keeps its place
// on the screen and grows. On 9:16 and wider screens it leaves the panel at scale 1.
#pragma once
#include "engine/scene/component.hpp"

class GrowOnTallScreen : public eng::Component {
 public:
  float referenceHeight = 1920;  // the canvas height of the 9:16 frame
  float contentWidth = 900;      // the width its widest piece needs, in its own units
  float growMax = 1.25f;         // it never grows beyond this

  GrowOnTallScreen() { WantLateUpdate(); }
  // The factor for a parent rectangle of this size.
  float Factor(float width, float height) const;
  // Sizes and scales the panel for its parent as last laid out.
  void Fit();

 protected:
  void OnEnable() override {
    fitted_ = false;
    Fit();
  }
  void LateUpdate(float) override { Fit(); }

 private:
  eng::Vec2 fittedFor_{};  // the parent's size it was last fitted to
  bool fitted_ = false;
};
