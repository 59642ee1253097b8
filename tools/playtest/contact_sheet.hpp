// The contact sheet of a run: about sixteen time-stamped frames in one picture, the first large, the others
// taken where the action is (when an animation starts, a sound plays, a screen opens...), spread over the
// run.
#pragma once
#include <string>
#include <vector>

#include "engine/render/image.hpp"

class ContactSheet {
 public:
  static constexpr int kFrames = 20;
  static constexpr double kMinGap = 0.35;  // seconds between two action frames

  // Whether a moment is worth a frame: action, at most every kMinGap seconds (the first action is the first
  // frame).
  bool Wants(double t, bool action) const;
  // A frame of the player's own input (a drop, a tap) is always kept on the sheet.
  void Add(double t, std::string caption, eng::Image frame, bool input = false);
  // Keeps the first frame, the last, every input frame and an even spread of the others, and writes the
  // sheet.
  void Write(const std::string& path) const;
  size_t Size() const { return frames_.size(); }

 private:
  struct Frame {
    double t;
    std::string caption;
    eng::Image image;
    bool input = false;
  };
  std::vector<Frame> frames_;
};
