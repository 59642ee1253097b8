/*
 * Keeps textures in a table of reusable slots and hands out ids that pair a slot index with a
 * generation. Adding and releasing both advance the slot's generation, and lookups compare it with
 * the id's. The owning wrapper holds the table weakly, so it may outlive the table and then has
 * nothing left to free.
 */
#include "engine/render/texture.hpp"

#include "engine/render/detail/texture_table.hpp"

namespace eng {

namespace detail {

TextureId TextureTable::Add(SDL_Texture* texture, PixelSize size, int padding) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = std::uint32_t(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.texture = texture;
  slot.size = size;
  slot.padding = padding;
  // An id issued with generation 5 stops matching when its release makes the slot 6, and reuse
  // then issues 7, so a stale id cannot reach the newcomer.
  ++slot.generation;
  ++live_;
  return {index, slot.generation};
}

SDL_Texture* TextureTable::Find(TextureId id) const {
  if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.texture : nullptr;
}

PixelSize TextureTable::SizeOf(TextureId id) const { return Find(id) ? slots_[id.index].size : PixelSize{}; }

int TextureTable::PaddingOf(TextureId id) const { return Find(id) ? slots_[id.index].padding : 0; }

void TextureTable::Release(TextureId id) {
  if (!Find(id)) return;
  Slot& slot = slots_[id.index];
  SDL_DestroyTexture(slot.texture);
  slot.texture = nullptr;
  // Bumping the generation on release, not only on reuse, makes every copy of the old id read as gone.
  ++slot.generation;
  free_.push_back(id.index);
  --live_;
}

void TextureTable::DestroyAll() {
  // Releasing leaves the slot count alone, so the loop may call it. The id takes the slot's
  // current generation in order to pass the lookup.
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].texture) Release({i, slots_[i].generation});
  }
}

}  // namespace detail

Texture::Texture(std::weak_ptr<detail::TextureTable> table, TextureId id, PixelSize size)
    : table_(std::move(table)), id_(id), size_(size) {}

Texture::Texture(Texture&& other) noexcept
    : table_(std::move(other.table_)),
      id_(std::exchange(other.id_, {})),
      size_(std::exchange(other.size_, {})) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    Release();
    table_ = std::move(other.table_);
    id_ = std::exchange(other.id_, {});
    size_ = std::exchange(other.size_, {});
  }
  return *this;
}

Texture::~Texture() { Release(); }

bool Texture::empty() const {
  const auto table = table_.lock();
  return !table || !table->Find(id_);
}

void Texture::Release() {
  if (const auto table = table_.lock()) table->Release(id_);
  table_.reset();
  id_ = {};
  size_ = {};
}

}  // namespace eng
