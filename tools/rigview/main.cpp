// rigview: looks at a cut-out figure. Loads a rig or figure file with its skins and either writes a model
// sheet (each animation posed at a few moments, on its ground line, in its bounding box, named and timed) or
// plays the animations in a window. This is how figures are checked while they are drawn and animated.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "engine/assets/content_error.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_error.hpp"
#include "engine/render/renderer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "figure_poser.hpp"
#include "model_sheet.hpp"
#include "sheet_props.hpp"

namespace fs = std::filesystem;

namespace {

// The asset root a rig file lives under: the nearest folder called "assets" above it, else its own folder.
fs::path RootOf(const fs::path& rig) {
  const fs::path absolute = fs::absolute(rig);
  for (fs::path p = absolute.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (p.filename() == "assets") return p;
  return absolute.parent_path();
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::string part;
  for (char c : text + ",") {
    if (c == ',' || c == '+') {
      if (!part.empty()) out.push_back(part);
      part.clear();
    } else if (c != ' ') {
      part += c;
    }
  }
  return out;
}

std::string LookName(const std::vector<std::string>& look) {
  std::string text;
  for (const std::string& s : look) text += (text.empty() ? "" : " + ") + s;
  return text.empty() ? "default look" : text;
}

struct Request {
  std::vector<std::vector<std::string>> looks;
  std::vector<std::string> animations;
  int frames = 6;
  bool lineup = false;  // the looks side by side, one row a moment, instead of one row a look
  bool pack = false;    // every frame in one wrapped row, each captioned with its animation
  bool portrait = false;  // each frame cropped to the head and shoulders, for faces
};

// The head and shoulders of a posed figure: from the top of what it draws (hair, hat) down to a little
// below the shoulders, and a head's width either side of the jaw.
void CropToPortrait(rigview::PosedFrame& frame) {
  const auto head = frame.joints.find("head");
  const auto shoulder = frame.joints.find("upper-arm-f");
  if (head == frame.joints.end() || shoulder == frame.joints.end() || frame.bounds.empty) return;
  const float headHeight = std::max(frame.bounds.top - head->second.y, 0.5f);
  rigview::Bounds box;
  box.Add(eng::Vec2{std::max(frame.bounds.left, head->second.x - 0.62f * headHeight), frame.bounds.top});
  box.Add(eng::Vec2{std::min(frame.bounds.right, head->second.x + 0.62f * headHeight),
                    shoulder->second.y - 0.18f * headHeight});
  frame.bounds = box;
}

// The figure at a moment of an animation, with the sheet's prop for it.
rigview::PosedFrame PoseWithProp(rigview::PictureBank& pictures, const rigview::FigurePoser& poser,
                                 const std::vector<std::string>& look, const std::string& name, float t,
                                 float since) {
  rigview::PosedFrame frame = poser.Pose(look, name, t, since);
  rigview::AddSheetProp(pictures, poser, look, name, t, frame);
  return frame;
}

// The moments a sheet shows of an animation: `frames` evenly spaced from start to end, except that a moment
// within half a step of a named event is taken on the event itself, so that the pose captioned with the
// event is the pose at it (an impact a hair after an even moment would otherwise be captioned a step late).
// Where two events pull their moments apart so far that the action between them would go unseen (the top
// of a jump between its take-off and its landing), the moment halfway between them is shown as well.
std::vector<float> SampleTimes(const rigview::FigurePoser& poser, const std::string& name, int frames) {
  const float duration = name.empty() ? 0 : poser.Data().GetAnimation(name).duration;
  if (frames <= 1 || duration <= 0) return {0.f};
  const float step = duration / float(frames - 1);
  std::vector<float> times;
  for (int i = 0; i < frames; ++i) times.push_back(step * float(i));
  std::vector<bool> snapped(times.size(), false);
  for (const eng::AnimationEvent& e : poser.Data().GetAnimation(name).events) {
    const auto n = size_t(std::lround(e.time / step));
    if (n == 0 || n + 1 >= times.size() || snapped[n]) continue;  // the first and last moments stay
    times[n] = e.time;
    snapped[n] = true;
  }
  std::vector<float> shown;
  for (size_t i = 0; i < times.size(); ++i) {
    if (i > 0 && times[i] - times[i - 1] > 1.5f * step) shown.push_back((times[i - 1] + times[i]) / 2);
    shown.push_back(times[i]);
  }
  return shown;
}

// A name with its gloss, where it has one.
std::string Glossed(const std::string& name) {
  const std::string gloss = rigview::Gloss(name);
  return gloss.empty() ? name : name + " (" + gloss + ")";
}

// All frames in one row, for lineups of short poses such as expressions.
rigview::SheetRow Packed(std::vector<rigview::SheetRow> rows, const std::string& rigName) {
  rigview::SheetRow packed;
  packed.title = rigName;
  for (rigview::SheetRow& row : rows) {
    const std::string name = row.title.substr(0, row.title.find("   "));
    for (rigview::SheetFrame& f : row.frames) {
      f.caption = name + "  " + f.caption;
      packed.frames.push_back(std::move(f));
    }
  }
  return packed;
}

std::vector<rigview::SheetRow> SheetRows(rigview::PictureBank& pictures, const rigview::FigurePoser& poser,
                                         const std::string& rigName, const Request& request) {
  std::vector<rigview::SheetRow> rows;
  if (request.lineup) {
    for (const std::string& name : request.animations) {
      float previous = -1;
      for (const float t : SampleTimes(poser, name, std::max(1, request.frames))) {
        rigview::SheetRow row;
        row.title = fmt::format("{}   {:.2f} s   {}", name.empty() ? "setup pose" : Glossed(name), t, rigName);
        for (const auto& look : request.looks)
          row.frames.push_back({PoseWithProp(pictures, poser, look, name, t, previous), LookName(look)});
        rows.push_back(std::move(row));
        previous = t;
      }
    }
    return rows;
  }
  for (const auto& look : request.looks)
    for (const std::string& name : request.animations) {
      rigview::SheetRow row;
      const float duration = name.empty() ? 0 : poser.Data().GetAnimation(name).duration;
      row.title = fmt::format("{}   {}   [{}]", name.empty() ? "setup pose" : Glossed(name),
                              name.empty() ? "" : fmt::format("{:.2f} s", duration), LookName(look));
      row.title += "   " + rigName;
      float previous = -1;
      for (const float t : SampleTimes(poser, name, std::max(1, request.frames))) {
        rigview::SheetFrame frame{PoseWithProp(pictures, poser, look, name, t, previous), ""};
        frame.caption = fmt::format("{:.2f} s", t);
        if (!frame.pose.events.empty()) {
          std::string events;
          for (const std::string& e : frame.pose.events) events += (events.empty() ? "" : ", ") + Glossed(e);
          frame.caption += "\n" + events;
        }
        row.frames.push_back(std::move(frame));
        previous = t;
      }
      rows.push_back(std::move(row));
    }
  return rows;
}

// Plays each animation in turn (twice over when it loops), in a window; a click moves on at once.
int Play(const rigview::FigurePoser& poser, rigview::PictureBank& pictures, const Request& request,
         int height) {
  eng::Display display = eng::Display::OpenWindow({"rigview", {height * 3 / 4, height}});
  eng::Renderer renderer(display, eng::VSync::On);
  const eng::PixelSize size = display.pixelSize();
  // The figure's setup pose fills two thirds of the window's height.
  const rigview::Bounds setup = poser.Pose(request.looks.front(), "", 0, -1).bounds;
  const float unitPixels = float(size.height) * 0.66f / std::max(setup.Height(), 0.01f);
  rigview::TextureBank textures(renderer, pictures, unitPixels / 100.f);
  const eng::Affine toWindow{
      unitPixels, 0, 0, -unitPixels, float(size.width) * 0.5f, float(size.height) * 0.85f};
  using Clock = std::chrono::steady_clock;
  std::vector<eng::DisplayEvent> events;
  for (size_t n = 0;; ++n) {
    const auto& look = request.looks[n % request.looks.size()];
    const std::string& name = request.animations[(n / request.looks.size()) % request.animations.size()];
    const float duration = name.empty() ? 1 : std::max(poser.Data().GetAnimation(name).duration, 0.5f);
    const float show = std::max(2 * duration, 2.f);
    fmt::print("{}  [{}]  {:.2f} s\n", name.empty() ? "setup pose" : name, LookName(look), duration);
    const auto start = Clock::now();
    float previous = -1;
    for (bool next = false; !next;) {
      events.clear();
      display.PollEvents(events);
      for (const eng::DisplayEvent& e : events) {
        if (std::holds_alternative<eng::QuitEvent>(e)) return 0;
        if (const auto* p = std::get_if<eng::PointerEvent>(&e); p && p->phase == eng::PointerPhase::Down)
          next = true;
      }
      const float elapsed = std::chrono::duration<float>(Clock::now() - start).count();
      if (elapsed > show) break;
      const float t = name.empty() ? 0 : std::fmod(elapsed, duration);
      const rigview::PosedFrame frame = poser.Pose(look, name, t, t < previous ? -1 : previous);
      for (const std::string& e : frame.events) fmt::print("  {:.2f} s  {}\n", t, e);
      previous = t;
      renderer.Clear({0.93f, 0.94f, 0.96f, 1});
      renderer.FillRect({0, toWindow.ty, float(size.width), 2}, {0.55f, 0.45f, 0.38f, 1});
      rigview::DrawPose(renderer, pictures, textures, frame, toWindow);
      renderer.Present();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Looks at a cut-out figure: writes a model sheet PNG, or plays its animations in a window"};
  std::string rigPath, rootPath, outPath = "rigview.png";
  std::vector<std::string> skins, lookTexts, animations;
  Request request;
  rigview::SheetLayout layout;
  bool play = false;
  cli.add_option("--rig", rigPath, "rig or figure file")->required()->check(CLI::ExistingFile);
  cli.add_option("--root", rootPath, "asset root (default: the folder called assets above the rig)");
  cli.add_option("--skin", skins, "skins worn together (default: those the figure wears)");
  cli.add_option("--look", lookTexts,
                 "a set of skins worn together, as \"a,b\"; give several for a lineup, one row each");
  cli.add_option("--anim", animations, "animations to show (default: all); \"-\" shows the setup pose");
  cli.add_option("--frames", request.frames, "moments shown of each animation, its start and end included")
      ->capture_default_str();
  cli.add_option("--size", layout.cellHeight, "height of a frame in pixels")->capture_default_str();
  cli.add_option("--scale", layout.scale, "sheet pixels per design pixel, instead of fitting the frame");
  cli.add_option("--columns", layout.columns, "frames a line")->capture_default_str();
  cli.add_option("--backdrop", layout.backdrop, "what the frames stand on: light or dark")
      ->transform(CLI::CheckedTransformer(std::map<std::string, rigview::Backdrop>{
          {"light", rigview::Backdrop::Light}, {"dark", rigview::Backdrop::Dark}}));
  cli.add_option("--out", outPath, "the model sheet PNG")->capture_default_str();
  cli.add_flag("--lineup", request.lineup, "the looks side by side: one row a moment, one column a look");
  cli.add_flag("--pack", request.pack, "every frame in one row, wrapped by --columns");
  cli.add_flag("--portrait", request.portrait, "each frame cropped to the head and shoulders (for faces)");
  cli.add_flag("--play", play, "play the animations in a window instead of writing a sheet");
  CLI11_PARSE(cli, argc, argv);

  try {
    const fs::path root = rootPath.empty() ? RootOf(rigPath) : fs::path(rootPath);
    const std::string key = fs::relative(fs::absolute(rigPath), fs::absolute(root)).generic_string();
    eng::RigLibrary library(root);
    rigview::PictureBank pictures(root);
    rigview::AddSheetPictures(pictures);
    rigview::FigurePoser poser(library.Load(key),
                               [&pictures](std::string_view image) { return pictures.Size(image); });

    if (!skins.empty()) request.looks.push_back(skins);
    for (const std::string& text : lookTexts) request.looks.push_back(SplitCommas(text));
    if (request.looks.empty()) request.looks.push_back(poser.Data().wornSkins);
    for (const std::string& a : animations) request.animations.push_back(a == "-" ? "" : a);
    if (request.animations.empty())
      for (const auto& [name, animation] : poser.Data().animations) request.animations.push_back(name);
    if (request.animations.empty()) request.animations.push_back("");
    for (const std::string& a : request.animations)
      if (!a.empty()) poser.Data().GetAnimation(a);

    if (play) return Play(poser, pictures, request, layout.cellHeight < 500 ? 800 : layout.cellHeight);
    std::vector<rigview::SheetRow> rows = SheetRows(pictures, poser, key, request);
    if (request.portrait) {
      for (rigview::SheetRow& row : rows)
        for (rigview::SheetFrame& f : row.frames) CropToPortrait(f.pose);
      layout.cropped = true;
    }
    if (request.pack) rows = {Packed(std::move(rows), key)};
    const eng::Image sheet = rigview::RenderSheet(rows, layout, pictures);
    sheet.WritePng(outPath);
    fmt::print("{}: {} x {}\n", outPath, sheet.width(), sheet.height());
    return 0;
  } catch (const eng::ContentError& e) {
    fmt::print(stderr, "{}:{}: {}\n", e.File(), e.Line(), e.Message());
  } catch (const std::exception& e) {
    fmt::print(stderr, "rigview: {}\n", e.what());
  }
  return 1;
}
