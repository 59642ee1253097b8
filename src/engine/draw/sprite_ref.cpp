/*
 * Builds a SpriteRef from code or from a content node, both through Make, which takes the size
 * from the acquired picture.
 */
#include "engine/draw/sprite_ref.hpp"

#include "engine/scene/world.hpp"

namespace eng {

namespace {

SpriteRef Make(PictureLibrary& pictures, const std::string& file, Vec2 pivot, const ContentLocation& at) {
  SpriteRef s;
  s.file = file;
  s.pivot = pivot;
  s.picture = pictures.AcquireMeasured(file, at);
  s.size = s.picture->size();
  return s;
}

}  // namespace

SpriteRef SpriteRef::Load(PictureLibrary& pictures, const std::string& file, Vec2 pivot) {
  return Make(pictures, file, pivot, {});
}

void Codec<SpriteRef>::Read(const Value& v, SpriteRef& out, BuildContext& ctx) {
  // An explicit null clears the sprite; SpriteRenderer then draws nothing.
  if (v.IsNull()) {
    out = {};
    return;
  }
  // Points at the node that holds the file name, either the value itself or the map's file entry,
  // so errors land on that node.
  const Value* fileNode = &v;
  Vec2 pivot{0.5f, 0.5f};
  if (v.IsMap()) {
    v.AllowOnlyKeys({"file", "pivot"});
    fileNode = &v.Get("file");
    if (const Value* p = v.Find("pivot")) Codec<Vec2>::Read(*p, pivot, ctx);
  }
  const std::string& file = fileNode->AsString();
  PictureLibrary* pictures = ctx.GetWorld().FindService<PictureLibrary>();
  if (!pictures) throw fileNode->Error(file, "no picture library is loaded to find '" + file + "'");
  out = Make(*pictures, file, pivot, fileNode->Where());
}

}  // namespace eng
