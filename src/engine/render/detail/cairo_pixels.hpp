// Conversions between the engine's straight-alpha Image and cairo's premultiplied native-endian pixels,
// shared by the PNG, SVG and text code. Internal: included by engine sources only.
#pragma once
#include <cairo.h>

#include <memory>

#include "engine/render/image.hpp"

namespace eng::detail {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using Cairo = std::unique_ptr<cairo_t, CairoDeleter>;

// The surface must be an image surface; any cairo format is converted through ARGB32.
Image ImageFromCairo(cairo_surface_t* surface);
CairoSurface CairoFromImage(const Image& image);

}  // namespace eng::detail
