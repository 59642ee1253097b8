// A vector picture loaded once and rasterised at the screen's scale into an Image, so play never pays for
// rasterising. Documents are authored in design pixels; Rasterise(1) gives one pixel per design pixel.
#pragma once
#include <memory>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/render/image.hpp"

namespace eng {

class SvgDocument {
 public:
  // Throws RenderError naming the file (and the line, where the parser gives one) when the file is missing,
  // is not a well-formed picture, or has no size.
  static SvgDocument Load(const std::string& path);
  // The same from text in memory; `name` stands in for the file in error messages.
  static SvgDocument Parse(const std::string& text, const std::string& name);

  SvgDocument(SvgDocument&&) noexcept;
  SvgDocument& operator=(SvgDocument&&) noexcept;
  ~SvgDocument();

  // Starts the libraries behind rasterising (their first use sets up shared state) on the calling thread,
  // once, so worker threads never race to do it. RasterQueue calls it.
  static void PrepareLibraries();

  const std::string& path() const;
  // Width and height in design pixels.
  Vec2 size() const;

  // A picture of round(size * scale) pixels (at least one each way), anti-aliased, edges bled (see
  // BleedEdgeColours). Safe to call from several threads at once, on one document or on many.
  Image Rasterise(float scale) const;

 private:
  struct Impl;
  explicit SvgDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
