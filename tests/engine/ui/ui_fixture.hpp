// A world with a UI system and one canvas, and stand-in metrics: monospaced text (every character, and every
// inline sprite, half a font size wide; lines 1.2 font sizes apart) wrapped greedily at spaces.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::testing {

class FakeMetrics : public UiMetrics {
 public:
  std::map<std::string, Vec2, std::less<>> pictures{{"panel", {200, 100}}, {"coin", {64, 64}}};

  std::optional<Vec2> PictureSize(std::string_view name) const override {
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second;
  }

  Vec2 MeasureText(const TextQuery& q) const override {
    const float em = q.fontSize * 0.5f;
    std::vector<std::string> words;
    std::string text(q.text);
    // An inline sprite counts as one character.
    for (size_t at; (at = text.find("<sprite")) != std::string::npos;)
      text.replace(at, text.find('>', at) - at + 1, "@");
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    float widest = 0, line = 0;
    int lines = words.empty() ? 0 : 1;
    for (const auto& w : words) {
      const float ww = float(w.size()) * em;
      const float with = line == 0 ? ww : line + em + ww;
      if (q.wrapWidth > 0 && line > 0 && with > q.wrapWidth) {
        ++lines;
        line = ww;
      } else {
        line = with;
      }
      widest = std::max(widest, line);
    }
    const float pad = 2 * q.outlineWidth;
    return {widest + pad, float(lines) * q.fontSize * 1.2f * q.lineSpacing + pad};
  }
};

// The world itself, for tests that want a fresh one per case.
struct UiWorld {
  FakeMetrics metrics;
  World world;
  Scene& scene = world.CreateScene("Test");
  UiSystem& ui = world.Install<UiSystem>(metrics);
  Object& canvasObject = world.CreateObject("Canvas");
  Canvas& canvas = canvasObject.Add<Canvas>();

  UiWorld() { canvas.match = 0; }

  // A UI object with a fixed size at an anchor point.
  Object& Make(const std::string& name, Object& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& o = world.CreateObject(name, &parent);
    auto& rt = o.Add<RectTransform>();
    rt.SetAnchor(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
  }
  Object& Make(const std::string& name, Vec2 position, Vec2 size) {
    return Make(name, canvasObject, {0.5f, 0.5f}, position, size);
  }
  Rect Screen(const Object& o) { return *ui.ScreenRectOf(o); }
  Vec2 Centre(const Object& o) {
    const Rect r = Screen(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Tap(Vec2 at, int pointer = 0) {
    ui.PointerDown(pointer, at);
    ui.PointerUp(pointer, at);
  }
  void RunFor(double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) world.Step(step);
  }
};

struct UiFixture : ::testing::Test, UiWorld {};

inline void ExpectRect(Rect got, Rect want, const char* what = "", float tolerance = 0.01f) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.w, want.w, tolerance);
  EXPECT_NEAR(got.h, want.h, tolerance);
}

}  // namespace eng::testing
