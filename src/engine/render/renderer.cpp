#include "engine/render/renderer.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/detail/native_display.hpp"
#include "engine/render/detail/texture_table.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

namespace {

// A feathered texture's transparent border, in texels. Filtering fades the quad's own edge out through it,
// so art that reaches the edge of its picture stays smooth when turned, instead of showing the stair-steps
// of the bare quad outline.
constexpr int kFeather = 1;

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Rect ToSdl(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

// How SDL places a copy: a rectangle of the quad's size centred where the quad's centre lands, rotated
// about that centre and flipped within itself.
struct Placement {
  SDL_FRect rect;
  double degrees;
  SDL_RendererFlip flip;
};

std::optional<Placement> Place(const Affine& q, bool wholePixels) {
  const float sx = std::hypot(q.a, q.b);
  if (!(sx > 1e-4f)) return std::nullopt;
  const float co = q.a / sx, si = q.b / sx;
  // The picture's vertical axis seen in the frame turned with its horizontal one; its sideways part would be
  // shear, and a negative length means the picture is mirrored.
  const float sy = -si * q.c + co * q.d;
  if (!(std::abs(sy) > 1e-4f)) return std::nullopt;
  const Vec2 centre = q.Apply({0.5f, 0.5f});
  float w = sx, h = std::abs(sy);
  Vec2 corner{centre.x - w * 0.5f, centre.y - h * 0.5f};
  if (wholePixels) {
    // The software renderer truncates the rectangle to whole pixels, which would pull the centre up and
    // left; rounding here keeps it within half a pixel of where it belongs.
    w = std::max(1.f, std::round(w)), h = std::max(1.f, std::round(h));
    corner = {std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f)};
  }
  return Placement{{corner.x, corner.y, w, h},
                   double(std::atan2(si, co) / kDegToRad),
                   sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

struct Blit {
  SDL_Rect source;
  SDL_FRect target;
};

// Six vertices laid out as two triangles of an upright rectangle (bottom-left, bottom-right, top-right;
// bottom-left, top-right, top-left) whose picture runs the same way as the screen: the copy that draws them,
// its edges on whole pixels so that neighbouring pieces neither gap nor overlap.
std::optional<Blit> UprightBlit(std::span<const TexturedVertex> v, PixelSize size, int pad) {
  const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  const auto equal = [&](const TexturedVertex& a, const TexturedVertex& b) {
    return same(a.position.x, b.position.x) && same(a.position.y, b.position.y) && same(a.uv.x, b.uv.x) &&
           same(a.uv.y, b.uv.y);
  };
  if (!equal(v[0], v[3]) || !equal(v[2], v[4])) return std::nullopt;
  const TexturedVertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
  if (!same(a.position.y, b.position.y) || !same(b.position.x, c.position.x) ||
      !same(d.position.x, a.position.x) || !same(d.position.y, c.position.y))
    return std::nullopt;
  if (!same(a.uv.y, b.uv.y) || !same(b.uv.x, c.uv.x) || !same(d.uv.x, a.uv.x) || !same(d.uv.y, c.uv.y))
    return std::nullopt;
  const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
  const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  // Mirrored either way: left to the triangles.
  if ((c.position.x - a.position.x) * (c.uv.x - a.uv.x) <= 0) return std::nullopt;
  if ((c.position.y - a.position.y) * (c.uv.y - a.uv.y) <= 0) return std::nullopt;
  const float u0 = std::min(a.uv.x, c.uv.x), u1 = std::max(a.uv.x, c.uv.x);
  const float w0 = std::min(a.uv.y, c.uv.y), w1 = std::max(a.uv.y, c.uv.y);
  const float pw = float(size.width), ph = float(size.height);
  const int sx0 = int(std::lround(pad + u0 * pw)), sx1 = int(std::lround(pad + u1 * pw));
  const int sy0 = int(std::lround(pad + w0 * ph)), sy1 = int(std::lround(pad + w1 * ph));
  const float tx0 = std::round(x0), tx1 = std::round(x1), ty0 = std::round(y0), ty1 = std::round(y1);
  if (sx1 <= sx0 || sy1 <= sy0 || tx1 <= tx0 || ty1 <= ty0) return Blit{{0, 0, 0, 0}, {0, 0, 0, 0}};
  return Blit{{sx0, sy0, sx1 - sx0, sy1 - sy0}, {tx0, ty0, tx1 - tx0, ty1 - ty0}};
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  std::shared_ptr<detail::TextureTable> textures = std::make_shared<detail::TextureTable>();
  std::vector<Uint32> upload;        // reused to convert pictures to the texture format
  std::vector<SDL_Vertex> geometry;  // reused for triangle draws

  ~Impl() {
    textures->DestroyAll();
    if (renderer) SDL_DestroyRenderer(renderer);
  }

  PixelSize Output() const {
    PixelSize s;
    SDL_GetRendererOutputSize(renderer, &s.width, &s.height);
    return s;
  }

  template <typename Draw>
  void Clipped(const Clip& clip, Draw&& draw) {
    if (!clip.inside && !clip.outside) {
      SDL_RenderSetClipRect(renderer, nullptr);
      draw();
      return;
    }
    for (const PixelRect& r : Resolve(clip, Output())) {
      const SDL_Rect sdl = ToSdl(r);
      SDL_RenderSetClipRect(renderer, &sdl);
      draw();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }
};

Renderer::Renderer(Display& display, VSync vsync) : impl_(std::make_unique<Impl>()) {
  const detail::NativeDisplay native = detail::NativeOf(display);
  if (native.window) {
    const Uint32 sync = vsync == VSync::On ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl_->renderer = SDL_CreateRenderer(native.window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(native.window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    impl_->renderer = SDL_CreateSoftwareRenderer(native.surface);
  }
  if (!impl_->renderer) throw RenderError("", 0, fmt::format("cannot create a renderer: {}", SDL_GetError()));
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  impl_->software =
      SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

PixelSize Renderer::outputSize() const { return impl_->Output(); }

bool Renderer::accelerated() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::string Renderer::name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 ? info.name : "unknown";
}

Texture Renderer::CreateTexture(const Image& image, TextureEdges edges) {
  if (image.empty()) throw RenderError("", 0, "cannot make a texture from an empty picture");
  const int pad = edges == TextureEdges::Feathered ? kFeather : 0;
  const int w = image.width() + 2 * pad, h = image.height() + 2 * pad;
  SDL_Texture* texture =
      SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) {
    throw RenderError(
        "", 0, fmt::format("cannot make a {}x{} texture: {}", image.width(), image.height(), SDL_GetError()));
  }
  // ARGB8888 is the software target's own format, so blits there need no conversion. The border repeats
  // the edge colours at zero alpha (no dark fringe).
  impl_->upload.resize(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - pad, 0, image.height() - 1);
    const bool rowInside = y - pad == sy;
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - pad, 0, image.width() - 1);
      const std::uint8_t* p = image.data() + (std::size_t(sy) * image.width() + sx) * 4;
      const Uint32 a = rowInside && x - pad == sx ? p[3] : 0;
      impl_->upload[std::size_t(y) * w + x] = (a << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
    }
  }
  SDL_UpdateTexture(texture, nullptr, impl_->upload.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const PixelSize size{image.width(), image.height()};
  return Texture(impl_->textures, impl_->textures->Add(texture, size, pad), size);
}

bool Renderer::Has(TextureId texture) const { return impl_->textures->Find(texture) != nullptr; }
PixelSize Renderer::TextureSize(TextureId texture) const { return impl_->textures->SizeOf(texture); }
std::size_t Renderer::liveTextures() const { return impl_->textures->live(); }

void Renderer::Clear(Color colour) {
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawColor(impl_->renderer, Channel(colour.r), Channel(colour.g), Channel(colour.b),
                         Channel(colour.a));
  SDL_RenderClear(impl_->renderer);
}

void Renderer::DrawQuad(TextureId id, const Affine& quad, Color tint, const Clip& clip) {
  SDL_Texture* texture = impl_->textures->Find(id);
  if (!texture || tint.a <= 0) return;
  const PixelSize size = impl_->textures->SizeOf(id);
  const float pw = float(size.width), ph = float(size.height), pad = float(impl_->textures->PaddingOf(id));
  // The same picture placement, widened to take in the border.
  const Affine padded{(pw + 2 * pad) / pw, 0, 0, (ph + 2 * pad) / ph, -pad / pw, -pad / ph};
  const std::optional<Placement> place = Place(quad * padded, impl_->software);
  if (!place) return;
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  impl_->Clipped(clip, [&] {
    SDL_RenderCopyExF(impl_->renderer, texture, nullptr, &place->rect, place->degrees, nullptr, place->flip);
  });
}

void Renderer::FillRect(Rect rect, Color colour, const Clip& clip) {
  if (colour.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawColor(impl_->renderer, Channel(colour.r), Channel(colour.g), Channel(colour.b),
                         Channel(colour.a));
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  impl_->Clipped(clip, [&] { SDL_RenderFillRectF(impl_->renderer, &r); });
}

void Renderer::DrawTriangles(TextureId id, std::span<const TexturedVertex> vertices, Color tint,
                             const Clip& clip) {
  if (vertices.size() < 3 || tint.a <= 0) return;
  SDL_Texture* texture = nullptr;
  // A feathered texture holds the picture inside a transparent border: aim the coordinates inside it.
  Vec2 offset{0, 0}, scale{1, 1};
  if (!(id == TextureId{})) {
    texture = impl_->textures->Find(id);
    if (!texture) return;
    const PixelSize size = impl_->textures->SizeOf(id);
    const float pad = float(impl_->textures->PaddingOf(id));
    const float tw = float(size.width) + 2 * pad, th = float(size.height) + 2 * pad;
    offset = {pad / tw, pad / th};
    scale = {float(size.width) / tw, float(size.height) / th};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  const SDL_Color colour{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  auto& out = impl_->geometry;
  out.clear();
  auto flush = [&] {
    if (out.empty()) return;
    impl_->Clipped(
        clip, [&] { SDL_RenderGeometry(impl_->renderer, texture, out.data(), int(out.size()), nullptr, 0); });
    out.clear();
  };
  for (size_t i = 0; i + 2 < vertices.size();) {
    // Handed many rectangles in one mesh, the software renderer drew parts of some from the wrong place of
    // the picture (the centre of a sliced panel, at some sizes); there an upright rectangle is copied as one.
    if (impl_->software && texture && i + 6 <= vertices.size()) {
      if (const auto blit = UprightBlit(vertices.subspan(i, 6), impl_->textures->SizeOf(id),
                                        impl_->textures->PaddingOf(id))) {
        flush();
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        impl_->Clipped(clip,
                       [&] { SDL_RenderCopyF(impl_->renderer, texture, &blit->source, &blit->target); });
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        i += 6;
        continue;
      }
    }
    for (size_t k = i; k < i + 3; ++k) {
      const TexturedVertex& v = vertices[k];
      out.push_back(
          {{v.position.x, v.position.y}, colour, {offset.x + v.uv.x * scale.x, offset.y + v.uv.y * scale.y}});
    }
    i += 3;
  }
  flush();
}

Image Renderer::ReadPixels() const {
  const PixelSize size = impl_->Output();
  Image image(size.width, size.height);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) !=
      0) {
    throw RenderError("", 0, fmt::format("cannot read the target back: {}", SDL_GetError()));
  }
  return image;
}

void Renderer::Present() { SDL_RenderPresent(impl_->renderer); }

}  // namespace eng
