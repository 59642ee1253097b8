// A picture as content names it for a sprite: the file, the picture's size in design pixels and its pivot
// (the point the object's position is at, as a fraction from the bottom-left corner). Written `sprite:
// props/ball.svg` or `sprite: {file: props/ball.svg, pivot: [0.5, 0]}`; reading it looks the picture up in
// the world's PictureLibrary, so a missing or broken file fails at the line that names it.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/codec.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/view.hpp"

namespace eng {

struct SpriteRef {
  std::string file;        // relative to the asset root; empty for no picture
  Vec2 size;               // design pixels
  Vec2 pivot{0.5f, 0.5f};  // the centre unless content says otherwise
  std::shared_ptr<const Picture> picture;

  bool empty() const { return picture == nullptr; }
  Vec2 WorldSize() const { return size / kDesignPixelsPerUnit; }
  TextureId texture() const { return picture ? picture->texture() : TextureId{}; }

  // For code that swaps a sprite's picture. Throws ContentError naming the file when it is missing or broken.
  static SpriteRef Load(PictureLibrary& pictures, const std::string& file, Vec2 pivot = {0.5f, 0.5f});
};

template <>
struct Codec<SpriteRef> {
  static void Read(const Value& v, SpriteRef& out, BuildContext& ctx);
};

}  // namespace eng
