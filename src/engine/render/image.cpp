/*
 * Keeps RGBA8 pixels in one byte vector, with checked access to single pixels, PNG reading and
 * writing through cairo surfaces, and a pass that spreads visible colours into transparent
 * neighbours. Cairo failures become RenderErrors that name the path.
 */
#include "engine/render/image.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/detail/cairo_pixels.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

namespace {
// Clamping first keeps the cast in range: 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Rgba8 Rgba8::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Image::Image(int width, int height) : width_(width), height_(height) {
  // Must come before the allocation, where a negative int would turn into a huge size_t.
  if (width < 0 || height < 0) throw std::invalid_argument("Image size must not be negative");
  pixels_.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Image::At outside the picture");
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("Image::Set outside the picture");
  std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
  p[0] = pixel.r, p[1] = pixel.g, p[2] = pixel.b, p[3] = pixel.a;
}

void Image::Fill(Rgba8 pixel) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = pixel.r, pixels_[i + 1] = pixel.g, pixels_[i + 2] = pixel.b, pixels_[i + 3] = pixel.a;
  }
}

Image Image::ReadPng(const std::string& path) {
  detail::CairoSurface surface{cairo_image_surface_create_from_png(path.c_str())};
  // Cairo returns a surface object even when loading fails, so the status tells success, not a
  // null pointer.
  const cairo_status_t status = cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    const char* why = status == CAIRO_STATUS_FILE_NOT_FOUND ? "no such file" : cairo_status_to_string(status);
    throw RenderError(path, 0, fmt::format("cannot read PNG: {}", why));
  }
  return detail::ImageFromCairo(surface.get());
}

void Image::WritePng(const std::string& path) const {
  if (empty()) throw RenderError(path, 0, "cannot write an empty picture as PNG");
  detail::CairoSurface surface = detail::CairoFromImage(*this);
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw RenderError(path, 0, fmt::format("cannot write PNG: {}", cairo_status_to_string(status)));
  }
}

void BleedEdgeColours(Image& image) {
  const int w = image.width(), h = image.height();
  if (w == 0 || h == 0) return;
  // Two passes reach every texel a bilinear sample near the edge can touch, even when drawn a little
  // smaller than rasterised. A pixel is filled only from pixels that were coloured before its pass.
  std::vector<std::uint8_t> known(std::size_t(w) * h);
  std::uint8_t* px = image.data();
  // Any alpha above zero counts as coloured, however faint.
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = px[i * 4 + 3] != 0;
  // New marks go into next while known stays fixed for the pass; otherwise a colour would run on
  // in scan order, to the right and down.
  std::vector<std::uint8_t> next = known;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t i = std::size_t(y) * w + x;
        if (known[i]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::size_t j = std::size_t(ny) * w + nx;
            if (!known[j]) continue;
            r += px[j * 4], g += px[j * 4 + 1], b += px[j * 4 + 2], ++n;
          }
        }
        // No coloured neighbour yet: the second pass may still reach it, as it works from the ring
        // the first one filled.
        if (n == 0) continue;
        // The plain average, rounded down: reds of 200 and 101 give 301 / 2 = 150. Alpha stays 0,
        // so the pixel remains invisible.
        px[i * 4] = std::uint8_t(r / n), px[i * 4 + 1] = std::uint8_t(g / n),
               px[i * 4 + 2] = std::uint8_t(b / n);
        next[i] = 1;
      }
    }
    known = next;
  }
}

}  // namespace eng
