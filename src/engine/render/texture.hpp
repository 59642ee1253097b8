// Pictures uploaded to the renderer. A Texture owns one and frees it when it goes; a TextureId names one
// without owning it, and reads as gone (Renderer::Has is false, draws are skipped) once the texture is freed.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/pixel_rect.hpp"

namespace eng {

namespace detail {
class TextureTable;
}

struct TextureId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a texture: a default TextureId is empty
  constexpr bool operator==(const TextureId&) const = default;
};

class Texture {
 public:
  Texture() = default;
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  TextureId id() const { return id_; }
  PixelSize size() const { return size_; }
  // True when never made, released, or its renderer is gone.
  bool empty() const;
  void Release();

 private:
  friend class Renderer;
  Texture(std::weak_ptr<detail::TextureTable> table, TextureId id, PixelSize size);
  std::weak_ptr<detail::TextureTable> table_;
  TextureId id_;
  PixelSize size_;
};

}  // namespace eng
