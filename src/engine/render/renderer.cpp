#include "engine/render/renderer.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/detail/native_display.hpp"
#include "engine/render/detail/texture_table.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_error.hpp"

namespace eng {

namespace {

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Rect ToSdl(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

// How SDL places a copy: a rectangle of the quad's size centred where the quad's centre lands, rotated
// about that centre and flipped within itself.
struct Placement {
  SDL_FRect rect;
  double degrees;
  SDL_RendererFlip flip;
};

std::optional<Placement> Place(const Affine& q) {
  const float sx = std::hypot(q.a, q.b);
  if (!(sx > 1e-4f)) return std::nullopt;
  const float co = q.a / sx, si = q.b / sx;
  // The picture's vertical axis seen in the frame turned with its horizontal one; its sideways part would be
  // shear, and a negative length means the picture is mirrored.
  const float sy = -si * q.c + co * q.d;
  if (!(std::abs(sy) > 1e-4f)) return std::nullopt;
  const Vec2 centre = q.Apply({0.5f, 0.5f});
  const float h = std::abs(sy);
  return Placement{{centre.x - sx * 0.5f, centre.y - h * 0.5f, sx, h},
                   double(std::atan2(si, co) / kDegToRad),
                   sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<detail::TextureTable> textures = std::make_shared<detail::TextureTable>();
  std::vector<std::uint8_t> upload;  // reused to convert pictures to the texture format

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

Texture Renderer::CreateTexture(const Image& image) {
  if (image.empty()) throw RenderError("", 0, "cannot make a texture from an empty picture");
  SDL_Texture* texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture) {
    throw RenderError(
        "", 0, fmt::format("cannot make a {}x{} texture: {}", image.width(), image.height(), SDL_GetError()));
  }
  // ARGB8888 is the software target's own format, so blits there need no conversion.
  impl_->upload.resize(std::size_t(image.pitch()) * image.height());
  SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch(),
                    SDL_PIXELFORMAT_ARGB8888, impl_->upload.data(), image.pitch());
  SDL_UpdateTexture(texture, nullptr, impl_->upload.data(), image.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const PixelSize size{image.width(), image.height()};
  return Texture(impl_->textures, impl_->textures->Add(texture, size), size);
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
  const std::optional<Placement> place = Place(quad);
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
