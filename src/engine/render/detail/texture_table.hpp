// The renderer's SDL textures by slot, with a generation per slot so stale ids read as gone.
// Internal: included by engine sources only.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/texture.hpp"

namespace eng::detail {

class TextureTable {
 public:
  TextureTable() = default;
  TextureTable(const TextureTable&) = delete;
  TextureTable& operator=(const TextureTable&) = delete;
  ~TextureTable() { DestroyAll(); }

  // `size` is the picture's; the texture itself is `padding` texels larger on every side.
  TextureId Add(SDL_Texture* texture, PixelSize size, int padding);
  // Null for an empty or stale id.
  SDL_Texture* Find(TextureId id) const;
  PixelSize SizeOf(TextureId id) const;
  int PaddingOf(TextureId id) const;
  void Release(TextureId id);
  // Before the SDL renderer goes, since its textures go with it.
  void DestroyAll();
  std::size_t live() const { return live_; }

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    PixelSize size;
    int padding = 0;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace eng::detail
