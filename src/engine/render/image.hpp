// A CPU-side picture: what the SVG and text rasterisers produce, what textures are made from and what
// screenshots come back as. Pixels are RGBA8 with straight (not premultiplied) alpha, rows top to bottom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace eng {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static Rgba8 From(Color c);
};

class Image {
 public:
  Image() = default;
  // A fully transparent picture of the given size.
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  void Fill(Rgba8 pixel);

  // Four bytes a pixel, R G B A, width * 4 bytes a row.
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  int pitch() const { return width_ * 4; }

  // Throws RenderError naming the path when the file cannot be read or written.
  static Image ReadPng(const std::string& path);
  void WritePng(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// Fully transparent pixels still carry a colour, and linear filtering blends it into the visible edge.
// Producers call this so those pixels take the colour of their visible neighbours: edges then fade out in
// their own colour instead of through a dark fringe.
void BleedEdgeColours(Image& image);

}  // namespace eng
