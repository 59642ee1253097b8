// A model sheet: rows of posed frames of one figure drawn off screen with the engine's own renderer, each
// frame on its ground line inside its bounding box, with a caption under it, all at one scale so poses and
// sizes compare across the sheet.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/svg_document.hpp"
#include "figure_poser.hpp"

namespace rigview {

// The SVG pictures below an asset root, read once each.
class PictureBank {
 public:
  explicit PictureBank(std::filesystem::path root) : root_(std::move(root)) {}
  const eng::SvgDocument& Get(std::string_view key);
  eng::Vec2 Size(std::string_view key) { return Get(key).size(); }
  // A picture the sheet draws itself, under a key of its own.
  void Add(std::string key, eng::SvgDocument document) { documents_.insert_or_assign(std::move(key), std::move(document)); }

 private:
  std::filesystem::path root_;
  std::map<std::string, eng::SvgDocument, std::less<>> documents_;
};

struct SheetFrame {
  PosedFrame pose;
  std::string caption;  // under the frame: the time, and the events that fell since the previous frame
};

struct SheetRow {
  std::string title;  // above the row
  std::vector<SheetFrame> frames;
};

// What the frames stand on: effects and props must read on pale and on night scenes alike.
enum class Backdrop { Light, Dark };

struct SheetLayout {
  int cellHeight = 360;  // pixels of a frame, caption included
  float scale = 0;       // sheet pixels per design pixel; 0 fits the largest frame into the cell
  int columns = 8;       // frames a line; a longer row wraps
  Backdrop backdrop = Backdrop::Light;
  bool cropped = false;  // the frames' bounds are a close-up (a head and shoulders): no ground, drawn inside the cell
};

// Textures of the pictures at one scale (screen pixels per design pixel), made on first use.
class TextureBank {
 public:
  TextureBank(eng::Renderer& renderer, PictureBank& pictures, float scale)
      : renderer_(renderer), pictures_(pictures), scale_(scale) {}
  eng::TextureId Get(std::string_view key);

 private:
  eng::Renderer& renderer_;
  PictureBank& pictures_;
  float scale_;
  std::map<std::string, eng::Texture, std::less<>> textures_;
};

// Draws a posed frame through `toTarget` (world units, y up, to target pixels).
void DrawPose(eng::Renderer& renderer, PictureBank& pictures, TextureBank& textures, const PosedFrame& frame,
              const eng::Affine& toTarget, const eng::Clip& clip = {});

eng::Image RenderSheet(const std::vector<SheetRow>& rows, const SheetLayout& layout, PictureBank& pictures);

}  // namespace rigview
