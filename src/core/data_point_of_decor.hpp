// One decor place of the home room: the category it belongs to and the sprite renderer that shows the item
// chosen for it. The room's decor component holds one per category and asks them to show an item, to blink
// when a new one arrives, and to bring the camera over to them.
#pragma once
#include "core/decor_datas.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/handle.hpp"

struct DataPointOfDecor {
  DecorId decorId = DecorId::Carpet;
  eng::Handle<eng::SpriteRenderer> itemSR;

  // Shows the item's picture, or hides the place when the item has none.
  void SetSprite(const ItemDecorDataInfor& item) const;
  // Blinks the picture twice: to half opacity in 0.1 s and back in 0.1 s.
  void MakeEffectGetNewItem() const;
  // Glides the main camera over the place in 0.15 s.
  void FocusToItemDecor() const;
};
