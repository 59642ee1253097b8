#include "script.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <sstream>

#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "core/ui_base.hpp"
#include "engine/inspect/inspect.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/ui/ui_system.hpp"
#include "kit/hint_controll.hpp"

// Everything from '#' on is dropped, and a line with no words left is skipped but still counted,
// so messages give the number seen in an editor. Each returned line therefore has at least one
// word, which is why the code below reads words[0] without a check.
std::vector<ScriptLine> ParseScript(std::istream& in) {
  std::vector<ScriptLine> lines;
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    const auto hash = text.find('#');
    std::istringstream words(hash == std::string::npos ? text : text.substr(0, hash));
    ScriptLine line{n, text, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Only a two-word "level N" as the script's first command counts. Anything else means the game
// starts wherever the profile stands. A word that is not a number makes std::stoi throw, which
// main reports as a general error.
std::optional<int> StartLevel(const std::vector<ScriptLine>& lines) {
  if (lines.empty() || lines[0].words[0] != "level" || lines[0].words.size() != 2) return std::nullopt;
  return std::stoi(lines[0].words[1]);
}

void PrepareProfileForLevel(const std::filesystem::path& profile, int level) {
  eng::PrefStore prefs(profile / "prefs.json");
  prefs.SetInt("currentLevel", level);
  prefs.DeleteKey("firstOpen");
  prefs.Save();
}

namespace {
// The opening is the unbroken run of these lines at the top; the readers below stop at the first
// line of another kind.
bool IsOpening(const ScriptLine& line) {
  return line.words[0] == "level" || line.words[0] == "pref" || line.words[0] == "service";
}
}  // namespace

void PrepareProfilePrefs(const std::filesystem::path& profile, const std::vector<ScriptLine>& lines) {
  eng::PrefStore prefs(profile / "prefs.json");
  for (const ScriptLine& line : lines) {
    if (!IsOpening(line)) break;
    if (line.words[0] != "pref") continue;
    if (line.words.size() != 3)
      throw ScriptFailure(fmt::format("line {}: 'pref' takes a key and a whole number", line.number));
    try {
      prefs.SetInt(line.words[1], std::stoi(line.words[2]));
    } catch (const std::logic_error&) {
      throw ScriptFailure(fmt::format("line {}: '{}' is not a whole number", line.number, line.words[2]));
    }
  }
  prefs.Save();
}

// Collects NAME=MODE pairs from the opening lines. A wrong word count gives an empty word and so
// an empty mode, which fails the same check as an unknown mode. A name given twice keeps its last
// mode.
std::map<std::string, std::string> ServiceModes(const std::vector<ScriptLine>& lines) {
  std::map<std::string, std::string> modes;
  for (const ScriptLine& line : lines) {
    if (!IsOpening(line)) break;
    if (line.words[0] != "service") continue;
    const std::string word = line.words.size() == 2 ? line.words[1] : "";
    const auto eq = word.find('=');
    const std::string mode = eq == std::string::npos ? "" : word.substr(eq + 1);
    if (mode != "ok" && mode != "fail" && mode != "slow" && mode != "offline")
      throw ScriptFailure(fmt::format("line {}: 'service' takes NAME=ok|fail|slow|offline", line.number));
    modes[word.substr(0, eq)] = mode;
  }
  return modes;
}

// Gives milliseconds since 1970 in UTC, or nothing for text that does not fit the pattern to its
// last character. "2026-03-01" means midnight; "2026-03-01T14:47" adds the time.
std::optional<int64_t> ParseUtcDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, used = 0;
  // %n stores how many characters were read and does not count in sscanf's result, so three fields
  // are a full match. used then shows whether a time or stray text follows.
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used);
  if (n != 3) return std::nullopt;
  if (size_t(used) != text.size()) {
    int more = 0;
    if (std::sscanf(text.c_str() + used, "T%2d:%2d%n", &h, &mi, &more) != 2 ||
        size_t(used + more) != text.size())
      return std::nullopt;
  }
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month is tested before it indexes kDays. The table allows 29 days in February, and the
  // leap test then refuses 29 February 2025 while letting 2024 pass.
  if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap) || h > 23 || mi > 59)
    return std::nullopt;
  // Days from the civil date, so that no time zone of the machine enters.
  const int yy = y - (mo <= 2);
  // Years are counted from March, which puts the leap day at the end, and grouped in eras of 400
  // years. Division truncates towards zero, so a negative year is shifted by 399 first: -1 belongs
  // to era -1, not 0.
  const int era = (yy >= 0 ? yy : yy - 399) / 400;
  const int yoe = yy - era * 400;
  // The day within the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 is the count from the March-based origin to 1 January 1970.
  // For 2026-01-01, yy is 2025, era 5, yoe 25 and doe 9437, so 730485 + 9437 - 719468 = 20454
  // days. The 64-bit type keeps the milliseconds below from overflowing.
  const int64_t days = int64_t(era) * 146097 + doe - 719468;
  return ((days * 24 + h) * 60 + mi) * 60'000;
}

// There is always at least one part, even for an empty script, so the game is launched at least
// once. The "restart" lines themselves are dropped, and two in a row give an empty part: a launch
// that plays nothing.
std::vector<std::vector<ScriptLine>> SplitAtRestarts(const std::vector<ScriptLine>& lines) {
  std::vector<std::vector<ScriptLine>> parts(1);
  for (const ScriptLine& line : lines) {
    if (line.words[0] == "restart") {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(line);
  }
  return parts;
}

ScriptRunner::ScriptRunner(GameApp& app, uint32_t seed) : app_(app), rng_(seed) {}

// The opening lines have already done their work before the launch, so here they are only checked
// for their place and passed over. The first other command closes the opening.
void ScriptRunner::Run(const std::vector<ScriptLine>& lines) {
  bool opening = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    if (line.words[0] == "level") {
      if (i != 0) throw ScriptFailure(fmt::format("line {}: 'level' belongs on the first line", line.number));
      continue;
    }
    if (line.words[0] == "pref" || line.words[0] == "service") {
      if (!opening)
        throw ScriptFailure(fmt::format("line {}: '{}' lines belong at the top", line.number, line.words[0]));
      continue;
    }
    opening = false;
    Execute(line);
  }
}

// Called from the trace sink, usually in the middle of a frame. It keeps every event for "expect
// seen" and latches seen_ when the one Until waits for comes by, so an event is not lost if more
// follow in the same frame.
void ScriptRunner::Observe(std::string_view kind, std::string_view name) {
  sinceInput_.emplace_back(kind, name);
  if (!seen_ && kind == waitKind_ && name == waitName_) seen_ = true;
}

// Every command that lets time pass goes through here, so afterStep gets its chance at a picture
// after each frame.
void ScriptRunner::Step() {
  app_.Frame(kStep);
  if (afterStep) afterStep();
}

void ScriptRunner::Wait(double seconds) {
  // Rounds to the nearest whole number of steps; a wait shorter than half a step runs none.
  for (int i = 0, n = int(seconds / kStep + 0.5); i < n; ++i) Step();
}

namespace {
double Number(const ScriptLine& line, size_t index) {
  if (index >= line.words.size())
    throw ScriptFailure(fmt::format("line {}: a number is missing", line.number));
  try {
    return std::stod(line.words[index]);
  } catch (const std::exception&) {
    throw ScriptFailure(fmt::format("line {}: '{}' is not a number", line.number, line.words[index]));
  }
}

const std::string& Word(const ScriptLine& line, size_t index) {
  if (index >= line.words.size()) throw ScriptFailure(fmt::format("line {}: a word is missing", line.number));
  return line.words[index];
}

// The first active object whose path ends with `name` ("Play", "HomeUI/Play"), searched depth first.
eng::Object* FindActive(eng::Object& o, std::string_view name) {
  // An inactive object hides its whole subtree, so the search does not go below it.
  if (!o.ActiveInHierarchy()) return nullptr;
  const std::string path = o.Path();
  // The match must start at a path separator: "Play" finds "HomeUI/Play" but not "HomeUI/Replay".
  // The length test comes first so that the index before the name cannot fall below zero.
  if (path == name ||
      (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/'))
    return &o;
  for (auto& child : o.Children())
    if (auto* f = FindActive(*child, name)) return f;
  return nullptr;
}

}  // namespace

eng::Vec2 ScriptRunner::Where(const ScriptLine& line, const std::string& where) {
  // "270,480" is a screen point. If either side of the comma is not a number, the text is looked
  // up as an object name after all, so a name may contain a comma.
  if (const auto comma = where.find(','); comma != std::string::npos) {
    try {
      return {std::stof(where.substr(0, comma)), std::stof(where.substr(comma + 1))};
    } catch (const std::exception&) {
    }
  }
  eng::World& world = app_.World();
  eng::Object* found = nullptr;
  for (auto& scene : world.Scenes())
    for (auto& root : scene->Roots())
      if (!found) found = FindActive(*root, where);
  if (!found) throw ScriptFailure(fmt::format("line {}: no active object '{}'", line.number, where));
  return ScreenOf(line, *found);
}

eng::Vec2 ScriptRunner::ScreenOf(const ScriptLine& line, const eng::Object& object) {
  // An object with a screen rectangle is aimed at by its centre: x 100 and width 80 give 140.
  // Other objects are projected through the main camera from their position in the world.
  const eng::ObjectView view = eng::Inspector::View(object);
  if (view.screenRect)
    return {view.screenRect->x + view.screenRect->w / 2, view.screenRect->y + view.screenRect->h / 2};
  const eng::Camera* cam = eng::Camera::Main(app_.World());
  if (!cam) throw ScriptFailure(fmt::format("line {}: no camera to aim at '{}'", line.number, object.Name()));
  const auto size = app_.ScreenSize();
  return cam->WorldToScreen(object.Position().xy(), {float(size.width), float(size.height)});
}

void ScriptRunner::FollowHint(const ScriptLine& line) {
  const double limit = line.words.size() > 1 ? Number(line, 1) : 30.0;
  // The hand shows a step only once the player can act on it, so waiting for the hand waits for that too.
  const auto showing = []() -> const HintControll* {
    const auto* gm = Morvane::Dev::GameManager::Instance();
    const HintControll* hint = gm ? gm->hintControll.get() : nullptr;
    if (!hint || !hint->handMain || !hint->handMain->ActiveInHierarchy() || !hint->Showing().from)
      return nullptr;
    return hint;
  };
  // A level may act on the step the hand showed only at a moment of its own (a prop put down that waits for
  // the end of the figure's cycle): once it is won there is nothing left to show.
  const auto won = [] {
    const auto* gm = Morvane::Dev::GameManager::Instance();
    const auto* controller = gm ? gm->gameplayController.get() : nullptr;
    return controller && controller->levelCurrent && controller->levelCurrent->isWined;
  };
  // Both conditions are tested before each step, so a hint already on screen costs no time. A won
  // level ends the command quietly, while running out of time without a hint is a failure.
  for (int i = 0, n = int(limit / kStep + 0.5); i < n && !showing() && !won(); ++i) Step();
  if (won()) return;
  const HintControll* hint = showing();
  if (!hint) throw ScriptFailure(fmt::format("line {}: no hint shown within {} s", line.number, limit));
  // Taken as a copy, with both ends worked out before the finger goes down, because the steps of
  // the drag let the game change what the hand shows.
  const HintControll::Shown shown = hint->Showing();
  const eng::Vec2 from = ScreenOf(line, *shown.from);
  if (shown.to) {
    Drag(from, ScreenOf(line, *shown.to), "drop as the hint shows");
  } else {
    Press(from);
    Release();
  }
}

void ScriptRunner::Press(eng::Vec2 p) {
  // A finger still down is lifted first, at its last position, so the game does not get two Down
  // events without an Up between them.
  if (pressed_) Release();
  pointer_ = p;
  pressed_ = true;
  app_.Pointer({eng::PointerPhase::Down, 0, eng::PointerButton::Left, p});
  Step();
}

void ScriptRunner::Move(eng::Vec2 p) {
  // Remembered because Release has no position of its own and lifts the finger where it last was.
  // A move without a press is sent with no button.
  pointer_ = p;
  app_.Pointer(
      {eng::PointerPhase::Move, 0, pressed_ ? eng::PointerButton::Left : eng::PointerButton::None, p});
  Step();
}

void ScriptRunner::Release() {
  // Lifting a finger that is not down does nothing, not even a step.
  if (!pressed_) return;
  pressed_ = false;
  app_.Pointer({eng::PointerPhase::Up, 0, eng::PointerButton::Left, pointer_});
  Step();
}

void ScriptRunner::Drag(eng::Vec2 from, eng::Vec2 to, const std::string& what) {
  Press(from);
  constexpr int kSteps = 18;  // about 0.3 s, like a quick finger
  // The last move has the fraction 18/18 and lands on the target itself. From x 100 to 280 the
  // finger advances 10 pixels a step.
  for (int i = 1; i <= kSteps; ++i) Move(eng::Lerp(from, to, float(i) / kSteps));
  if (onInput && !what.empty()) onInput(what);  // the moment of the drop, as the player sees it
  Release();
}

void ScriptRunner::Until(const ScriptLine& line) {
  waitKind_ = Word(line, 1);
  waitName_ = Word(line, 2);
  // A name may have spaces in it (a toast's text); a last word that is a number is the limit.
  size_t end = line.words.size();
  double limit = 30.0;
  // Only a word beyond the kind and the first name word can be the limit: "until toast Level done
  // 5" waits 5 s for "Level done", but "until toast 5" waits the default 30 s for a toast named
  // "5".
  if (end > 3) {
    const std::string& last = line.words[end - 1];
    size_t used = 0;
    try {
      const double seconds = std::stod(last, &used);
      // The whole word must be a number; "5x" stays part of the name.
      if (used == last.size()) {
        limit = seconds;
        --end;
      }
    } catch (const std::exception&) {
    }
  }
  for (size_t i = 3; i < end; ++i) waitName_ += " " + line.words[i];
  // Cleared just before stepping, so only events from now on end the wait.
  seen_ = false;
  for (int i = 0, n = int(limit / kStep + 0.5); i < n && !seen_; ++i) Step();
  const bool seen = seen_;
  const std::string name = waitName_;
  // Emptied before a failure is thrown, so that Observe stops matching this wait; the name is
  // copied first for the message.
  waitKind_.clear();
  waitName_.clear();
  if (!seen)
    throw ScriptFailure(
        fmt::format("line {}: no {} '{}' within {} s", line.number, line.words[1], name, limit));
}

// Plays random drags and taps with random rests, about one drag to two taps. The points come from
// the runner's seeded generator, so a run can be repeated. The last gesture and its rest are
// finished even when they go past the time asked for.
void ScriptRunner::Monkey(double seconds) {
  const auto size = app_.ScreenSize();
  std::uniform_real_distribution<float> x(0, float(size.width)), y(0, float(size.height));
  std::uniform_int_distribution<int> kind(0, 2), pause(0, 30);
  // Points in the scene: the HUD's buttons would take the monkey home or to an ad.
  auto& ui = app_.World().Get<eng::UiSystem>();
  const auto scenePoint = [&] {
    // Braces fix the order of the draws, x before y; as function arguments the order would be open
    // and the same seed could give other points. After 20 further tries the last point is used
    // even if the UI wants it.
    eng::Vec2 p{x(rng_), y(rng_)};
    for (int tries = 0; tries < 20 && ui.WantsPointer(p); ++tries) p = {x(rng_), y(rng_)};
    return p;
  };
  const int end = int(seconds / kStep);
  for (int steps = 0; steps < end;) {
    const eng::Vec2 a = scenePoint();
    if (kind(rng_) == 0) {
      Drag(a, scenePoint());
      // A drag takes 20 steps, one to press, 18 to move and one to release; a tap takes two. These
      // counts must follow Press, Drag and Release if their steps change.
      steps += 20;
    } else {
      Press(a);
      Release();
      steps += 2;
    }
    const int rest = pause(rng_);
    for (int i = 0; i < rest; ++i) Step();
    steps += rest;
  }
}

// Prints the active objects of every scene to standard error, to keep the JSON on standard output
// whole. The names, rectangles and touchable marks show what a script can aim at.
void ScriptRunner::Tree() {
  eng::World& world = app_.World();
  std::function<void(eng::Object&, int)> print = [&](eng::Object& o, int depth) {
    if (!o.ActiveInHierarchy()) return;
    const eng::ObjectView v = eng::Inspector::View(o);
    // Pads an empty string to twice the depth, so a root is indented by 2 spaces and its child by
    // 4.
    std::string line = fmt::format("{:{}}{}", "", depth * 2, o.Name());
    if (v.screenRect)
      line += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", v.screenRect->x, v.screenRect->y, v.screenRect->w,
                          v.screenRect->h);
    if (!v.text.empty()) line += fmt::format(" \"{}\"", v.text);
    if (v.touchable) line += " (touchable)";
    fmt::print(stderr, "{}\n", line);
    for (auto& c : o.Children()) print(*c, depth + 1);
  };
  for (auto& scene : world.Scenes()) {
    fmt::print(stderr, "scene {}\n", scene->Name());
    for (auto& root : scene->Roots()) print(*root, 1);
  }
}

void ScriptRunner::Execute(const ScriptLine& line) {
  const std::string& verb = line.words[0];
  // The record for "expect seen" starts afresh before the pointer moves, so it includes what the
  // press itself sets off.
  if (verb == "tap" || verb == "drag" || verb == "press" || verb == "move" || verb == "release")
    sinceInput_.clear();
  if (verb == "wait") {
    Wait(Number(line, 1));
  } else if (verb == "tap") {
    const eng::Vec2 p = Where(line, Word(line, 1));
    // Reported before the press, so the very first frame of the tap can be the one kept on the
    // sheet.
    if (onInput) onInput("tap " + Word(line, 1));
    Press(p);
    Release();
  } else if (verb == "drag") {
    // Both ends are found before the press, so a drop target that only appears during the drag is
    // not found by name.
    const eng::Vec2 a = Where(line, Word(line, 1));
    const eng::Vec2 b = Where(line, Word(line, 2));
    Drag(a, b, "drop " + Word(line, 1) + " on " + Word(line, 2));
  } else if (verb == "press") {
    Press(Where(line, Word(line, 1)));
  } else if (verb == "move") {
    Move(Where(line, Word(line, 1)));
  } else if (verb == "release") {
    Release();
  } else if (verb == "until") {
    Until(line);
  } else if (verb == "monkey") {
    Monkey(Number(line, 1));
  } else if (verb == "type") {
    // The rest of the line, as a keyboard would type it into the field that has the keyboard.
    app_.World().Get<eng::UiSystem>().TextInput(Word(line, 1));
    Step();
  } else if (verb == "key") {
    const std::string& k = Word(line, 1);
    if (k != "enter" && k != "backspace" && k != "escape")
      throw ScriptFailure(fmt::format("line {}: 'key' takes enter, backspace or escape", line.number));
    app_.World().Get<eng::UiSystem>().KeyDown(k == "enter"       ? eng::UiKey::Enter
                                              : k == "backspace" ? eng::UiKey::Backspace
                                                                 : eng::UiKey::Escape);
    Step();
  } else if (verb == "hit") {
    // What a finger would reach there: the topmost UI element, else the scene object it goes down on.
    const eng::Vec2 p = Where(line, Word(line, 1));
    eng::World& world = app_.World();
    const eng::Object* ui = world.Get<eng::UiSystem>().Raycast(p);
    // Asked only when no UI element is in the way. The command sends no pointer event and runs no
    // step, so it leaves the game as it was.
    const eng::Object* scene = ui ? nullptr : world.Get<eng::TouchInput>().DownTargetAt(p);
    fmt::print(stderr, "hit {:.0f},{:.0f}: {}\n", p.x, p.y,
               ui      ? "ui " + ui->Path()
               : scene ? "scene " + scene->Path()
                       : std::string("nothing"));
  } else if (verb == "follow-hint") {
    FollowHint(line);
  } else if (verb == "focus") {
    if (line.words.size() != 2 || (line.words[1] != "lost" && line.words[1] != "gained"))
      throw ScriptFailure(fmt::format("line {}: 'focus' takes lost or gained", line.number));
    app_.Focus(line.words[1] == "gained");
  } else if (verb == "tree") {
    Tree();
  } else if (verb == "expect") {
    // expect seen KIND NAME: that trace line came since the last pointer command began (what a tap does at
    // once, which an "until" after it would miss); the name may hold spaces.
    if (Word(line, 1) == "seen") {
      // Word throws if the name is missing, which also guarantees that the kind read from words[2]
      // below exists.
      std::string name = Word(line, 3);
      for (size_t i = 4; i < line.words.size(); ++i) name += " " + line.words[i];
      for (const auto& [kind, seen] : sinceInput_)
        if (kind == line.words[2] && seen == name) return;
      throw ScriptFailure(fmt::format("line {}: no {} '{}' since the last pointer command", line.number,
                                      line.words[2], name));
    }
    // expect pref KEY VALUE: the saved whole number, as the next launch would read it.
    if (Word(line, 1) != "pref" || line.words.size() != 4)
      throw ScriptFailure(
          fmt::format("line {}: 'expect' takes: pref KEY VALUE or seen KIND NAME", line.number));
    const eng::PrefStore* prefs = app_.World().FindService<eng::PrefStore>();
    if (!prefs) throw ScriptFailure(fmt::format("line {}: the game has no preference store", line.number));
    const int want = int(Number(line, 3));
    const int got = prefs->GetInt(line.words[2], 0);
    if (got != want)
      throw ScriptFailure(fmt::format("line {}: '{}' is {}, not {}", line.number, line.words[2], got, want));
  } else if (verb == "open") {
    // open PATH: shows a screen as its caller would, for a screen whose way in is not built yet. Not input.
    eng::Object* o = nullptr;
    for (auto& scene : app_.World().Scenes())
      for (auto& root : scene->Roots())
        if (!o) o = FindActive(*root, Word(line, 1));
    UIBase* screen = o ? o->Get<UIBase>() : nullptr;
    if (!screen) throw ScriptFailure(fmt::format("line {}: no screen at '{}'", line.number, Word(line, 1)));
    screen->Show();
    Step();
  } else if (verb == "shot") {
    app_.Screenshot().WritePng(Word(line, 1));
  } else if (verb == "frame") {
    // frame NOTE: keeps the next frame on the contact sheet, for a beat of the story that falls between two
    // traced events. The sheet captions it plainly "(kept)", so that a sheet shown to a fresh reviewer tells
    // the story by its pictures alone; the note is for the script's reader. Not input.
    if (line.words.size() < 2) throw ScriptFailure(fmt::format("line {}: 'frame' takes a note", line.number));
    // Reported through the input callback because main flags such frames as input, and the sheet
    // keeps those whatever else it drops.
    if (onInput) onInput("(kept)");
    Step();
  } else {
    throw ScriptFailure(fmt::format("line {}: unknown command '{}'", line.number, verb));
  }
}
