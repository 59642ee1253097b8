/*
 * Copies pixels between cairo surfaces, whose colours are multiplied by alpha, and Image, which
 * holds plain RGBA bytes. One direction divides by alpha and the other multiplies, both rounding
 * to nearest, and rows on the cairo side are stepped by its stride.
 */
#include "engine/render/detail/cairo_pixels.hpp"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace eng::detail {

Image ImageFromCairo(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // Declared outside the branch because surface, and the pixel pointer taken from it, may refer to
  // this copy until the loops end.
  CairoSurface converted;
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    converted.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    Cairo cr{cairo_create(converted.get())};
    cairo_set_source_surface(cr.get(), surface, 0, 0);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cr.reset();
    cairo_surface_flush(converted.get());
    surface = converted.get();
  }
  const unsigned char* src = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Image image(w, h);
  std::uint8_t* dst = image.data();
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + std::size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      std::uint8_t* o = dst + (std::size_t(y) * w + x) * 4;
      // Zero alpha would divide by zero and carries no colour, so the pixel becomes all zeros.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
      } else {
        // Adding a / 2 rounds to nearest: r 64 at alpha 128 gives 16384 / 128 = 128, and
        // CairoFromImage turns that back into 64.
        o[0] = std::uint8_t((r * 255 + a / 2) / a);
        o[1] = std::uint8_t((g * 255 + a / 2) / a);
        o[2] = std::uint8_t((b * 255 + a / 2) / a);
        o[3] = std::uint8_t(a);
      }
    }
  }
  return image;
}

CairoSurface CairoFromImage(const Image& image) {
  CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height())};
  // On failure cairo returns a surface in an error state, not null, so the status is tested before
  // the pixels are touched.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a cairo surface for a picture");
  }
  cairo_surface_flush(surface.get());
  unsigned char* dst = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const std::uint8_t* src = image.data();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(dst + std::size_t(y) * stride);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* p = src + (std::size_t(y) * image.width() + x) * 4;
      const unsigned a = p[3];
      const unsigned r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Tells cairo that the pixels were changed directly, so that it does not go on using anything it
  // cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace eng::detail
