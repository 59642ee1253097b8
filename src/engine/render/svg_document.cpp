/*
 * Turns SVG from a file or from memory into a librsvg handle and renders that through cairo into
 * an Image at a chosen scale. Load and Parse differ in how they obtain the handle; both then go
 * through the private constructor, which settles the size and refuses a document without one, so
 * Rasterise multiplies a size known to be positive. Failures surface as RenderError, with the
 * GError freed before the throw.
 */
#include "engine/render/svg_document.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <mutex>
#include <regex>

#include "engine/render/detail/cairo_pixels.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

namespace {

struct GObjectDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectDeleter>;

// The parser puts the position into its message ("... on line 3 column 1 ..."); pull it out so the error
// carries it as a field too.
int LineOf(const std::string& message) {
  static const std::regex kLine(R"(line (\d+))");
  std::smatch m;
  if (std::regex_search(message, m, kLine)) return std::stoi(m[1]);
  return 0;
}

// Takes over the GError: its text is copied before the error is freed, and a null error still
// gives a message.
[[noreturn]] void Fail(const std::string& name, GError* error, const char* doing) {
  std::string message = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  throw RenderError(name, LineOf(message), fmt::format("{} SVG: {}", doing, message));
}

}  // namespace

// Lives on the heap because a mutex cannot be moved. Moving a document hands over the pointer and
// leaves the source without an Impl, so path, size and Rasterise must not be called on it
// afterwards.
struct SvgDocument::Impl {
  std::string path;
  Handle handle;
  Vec2 size;
  // One handle must not render on two threads at once; different documents rasterise in parallel.
  mutable std::mutex renderMutex;
};

SvgDocument SvgDocument::Load(const std::string& path) {
  GError* error = nullptr;
  GFile* file = g_file_new_for_path(path.c_str());
  RsvgHandle* handle = rsvg_handle_new_from_gfile_sync(file, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(file);
  if (!handle) {
    // Error codes are unique only within their domain, so both are compared before the file is
    // reported as missing.
    if (error && error->domain == G_IO_ERROR && error->code == G_IO_ERROR_NOT_FOUND) {
      g_error_free(error);
      throw RenderError(path, 0, "no such SVG file");
    }
    Fail(path, error, "cannot load");
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->handle.reset(handle);
  return SvgDocument(std::move(impl));
}

SvgDocument SvgDocument::Parse(const std::string& text, const std::string& name) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) Fail(name, error, "cannot parse");
  auto impl = std::make_unique<Impl>();
  impl->path = name;
  impl->handle.reset(handle);
  return SvgDocument(std::move(impl));
}

SvgDocument::SvgDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  // Art is measured in design pixels; the DPI only matters for documents sized in physical units.
  rsvg_handle_set_dpi(impl_->handle.get(), 96);
  double w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(impl_->handle.get(), &w, &h)) {
    // Without an absolute width and height the viewBox gives the size, in the same design pixels.
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width, height;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(impl_->handle.get(), &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &viewBox);
    // A viewBox of "0 0 64 32" gives 64 by 32; without one both stay 0 and the check below throws.
    if (hasViewBox) w = viewBox.width, h = viewBox.height;
  }
  if (!(w > 0) || !(h > 0)) {
    throw RenderError(impl_->path, 0,
                      "SVG has no size: give the root element a width and height or a viewBox");
  }
  impl_->size = {float(w), float(h)};
}
SvgDocument::SvgDocument(SvgDocument&&) noexcept = default;
SvgDocument& SvgDocument::operator=(SvgDocument&&) noexcept = default;
SvgDocument::~SvgDocument() = default;

void SvgDocument::PrepareLibraries() {
  static std::once_flag once;
  // Other threads calling meanwhile wait until the first has finished; if it throws, the flag
  // stays unset and the next call tries again.
  std::call_once(once, [] {
    Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="4" height="4"/></svg>)",
        "warm-up")
        .Rasterise(1);
  });
}

const std::string& SvgDocument::path() const { return impl_->path; }
Vec2 SvgDocument::size() const { return impl_->size; }

Image SvgDocument::Rasterise(float scale) const {
  if (!(scale > 0)) throw RenderError(impl_->path, 0, fmt::format("cannot rasterise at scale {}", scale));
  // A 33 by 10 document at scale 1.5 comes to 49.5 by 15 and is rounded to 50 by 15.
  const int w = std::max(1, int(std::lround(impl_->size.x * scale)));
  const int h = std::max(1, int(std::lround(impl_->size.y * scale)));
  detail::CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw RenderError(impl_->path, 0, fmt::format("cannot make a {}x{} picture", w, h));
  }
  {
    detail::Cairo cr{cairo_create(surface.get())};
    const RsvgRectangle viewport{0, 0, double(w), double(h)};
    GError* error = nullptr;
    // The surface and context belong to this call but the handle is shared, so the lock covers its
    // rendering and is released at the end of the block, before the pixels are converted.
    std::lock_guard lock(impl_->renderMutex);
    if (!rsvg_handle_render_document(impl_->handle.get(), cr.get(), &viewport, &error)) {
      Fail(impl_->path, error, "cannot render");
    }
  }
  Image image = detail::ImageFromCairo(surface.get());
  BleedEdgeColours(image);
  return image;
}

}  // namespace eng
