#include "contact_sheet.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_rasteriser.hpp"

bool ContactSheet::Wants(double t, bool action) const {
  return action && (frames_.empty() || t - frames_.back().t >= kMinGap);
}

void ContactSheet::Add(double t, std::string caption, eng::Image frame, bool input) {
  frames_.push_back({t, std::move(caption), std::move(frame), input});
}

void ContactSheet::Write(const std::string& path) const {
  if (frames_.empty()) return;
  // The first frame, the last (a run's last pose tells how it ended) and every frame of the player's input,
  // then an even spread of the others up to kFrames, all in time order.
  const size_t last = frames_.size() - 1;
  std::vector<bool> keep(frames_.size(), false);
  keep[0] = keep[last] = true;
  for (size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i].input) keep[i] = true;
  std::vector<size_t> others;
  for (size_t i = 0; i < frames_.size(); ++i)
    if (!keep[i]) others.push_back(i);
  const size_t kept = size_t(std::count(keep.begin(), keep.end(), true));
  const size_t room = kept < size_t(kFrames) ? size_t(kFrames) - kept : 0,
               take = std::min(room, others.size());
  for (size_t i = 0; i < take; ++i) keep[others[(i * others.size() + others.size() / 2) / take]] = true;
  std::vector<const Frame*> chosen;
  for (size_t i = 0; i < frames_.size(); ++i)
    if (keep[i]) chosen.push_back(&frames_[i]);

  // Cells keep the frames' own shape, so a tablet's or a tall phone's screen is not squeezed into a 9:16 one.
  const int cellW = 216, label = 30, cols = 5, big = 2;  // the first frame spans 2 x 2 cells
  const eng::Image& first = chosen[0]->image;
  const int cellH =
      first.width() > 0 ? std::max(1, int(std::lround(double(cellW) * first.height() / first.width()))) : 384;
  const int slots = int(chosen.size()) - 1 + big * big;
  const int rows = std::max(big, (slots + cols - 1) / cols + 1);
  const eng::PixelSize size{cols * cellW, rows * (cellH + label)};
  eng::Display display = eng::Display::OffScreen(size);
  eng::Renderer renderer(display, eng::VSync::Off);
  eng::TextRasteriser text;
  renderer.Clear({0.93f, 0.93f, 0.95f, 1});

  auto place = [&](const Frame& f, float x, float y, float w, float h) {
    eng::Texture tex = renderer.CreateTexture(f.image);
    renderer.DrawQuad(tex.id(), eng::Affine{w, 0, 0, h, x, y});
    eng::TextStyle style;
    style.size = 20;
    style.fill = {0.17f, 0.13f, 0.21f, 1};
    style.align = eng::TextAlign::Left;
    const std::string caption = fmt::format("{:.2f} s  {}", f.t, f.caption);
    const eng::TextImage t = text.Rasterise(caption, style, {w - 8, float(label), eng::TextFit::Shrink});
    eng::Texture lt = renderer.CreateTexture(t.image);
    renderer.DrawQuad(lt.id(),
                      eng::Affine{float(t.image.width()), 0, 0, float(t.image.height()), x + 4, y + h + 4});
  };
  place(*chosen[0], 0, 0, float(big * cellW), float(big * cellH + label) - label);
  int slot = 0;
  for (size_t i = 1; i < chosen.size(); ++i, ++slot) {
    // Skip the cells the first frame covers.
    int col = 0, row = 0;
    for (;;) {
      col = slot % cols;
      row = slot / cols;
      if (!(col < big && row < big)) break;
      ++slot;
    }
    place(*chosen[i], float(col * cellW), float(row * (cellH + label)), float(cellW), float(cellH));
  }
  renderer.ReadPixels().WritePng(path);
}
