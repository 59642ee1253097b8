// Draws textured quads and solid rectangles onto a Display: the GPU renderer on a window where there is
// one, the software renderer otherwise and off screen. Textures are filtered linearly, so art rasterised at
// the screen's scale stays sharp and smooth under any rotation or slight scaling.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/render/clip.hpp"
#include "engine/render/image.hpp"
#include "engine/render/pixel_rect.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class Display;

// A corner of a textured triangle: where it lands in target pixels (y down), and where it samples the picture
// (0..1 across, (0, 0) at the picture's top left).
struct TexturedVertex {
  Vec2 position;
  Vec2 uv;
};

enum class VSync { Off, On };

// Feathered textures carry a transparent border, so a quad's own edge fades over a pixel when it is turned
// or moved by part of a pixel: right for art. Hard edges suit pieces laid edge to edge or stretched far,
// where a feathered border would show as a seam or a wide fade.
enum class TextureEdges { Feathered, Hard };

class Renderer {
 public:
  // Throws RenderError when the display cannot be drawn on. The display must outlive the renderer.
  explicit Renderer(Display& display, VSync vsync = VSync::On);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  PixelSize outputSize() const;
  bool accelerated() const;
  std::string name() const;

  // Throws RenderError when the picture is empty or too large for this renderer.
  Texture CreateTexture(const Image& image, TextureEdges edges = TextureEdges::Feathered);
  bool Has(TextureId texture) const;
  PixelSize TextureSize(TextureId texture) const;  // {} once gone
  std::size_t liveTextures() const;

  void Clear(Color colour);
  // `quad` maps the unit square onto target pixels (y down): (0,0) is the picture's top-left corner and
  // (1,1) its bottom-right. Translation, rotation, non-uniform scale and flips are honoured; a shear (a
  // rotated child of a non-uniformly scaled parent) cannot be drawn this way and is dropped. The tint
  // multiplies every texel, alpha included. A texture that is gone draws nothing.
  void DrawQuad(TextureId texture, const Affine& quad, Color tint = {}, const Clip& clip = {});
  // Blended by the colour's alpha, for fades and panels.
  void FillRect(Rect rect, Color colour, const Clip& clip = {});
  // Triangles, three vertices each: parts of a picture (a bar filled part way, the nine pieces of a panel),
  // or, with an empty texture id, plain shapes in the tint. The tint multiplies as for a quad.
  void DrawTriangles(TextureId texture, std::span<const TexturedVertex> vertices, Color tint = {},
                     const Clip& clip = {});

  // The target as it stands; on a window call it before Present.
  Image ReadPixels() const;
  void Present();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
