/*
 * Turns a parsed YAML document into an AnimatorController, checking it on the way. Clips are read
 * first, each through its curves, keys and events, because states refer to clips by index and are
 * checked against the finished clip list. Links between states are then checked in a second pass,
 * and the default state last, once the states are known. A fault throws from the value that caused
 * it, so a half-read controller is not returned.
 */
#include "engine/anim/animator_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/value.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/math/vec.hpp"

namespace eng {

namespace {

ClipEase ReadEase(const Value& v) {
  const std::string& name = v.AsString();
  if (auto e = KeyEaseByName(name)) return *e;
  throw v.Error(name, fmt::format("unknown ease '{}' (one of: {})", name, KeyEaseNames()));
}

// Equal times pass, so two keys or events may share a moment; only a step backwards is refused.
// Callers start `previous` at 0 and pass the last accepted time from then on.
void CheckAscending(const Value& at, float previous, float time, std::string_view what) {
  if (time < previous)
    throw at.Error("", fmt::format("{} times must not go down ({} after {})", what, time, previous));
  if (time < 0) throw at.Error("", fmt::format("{} time {} is before the start of the clip", what, time));
}

// One curve as written; a colour curve comes back as its four channels.
void ReadCurve(const Value& node, std::vector<AnimationCurve>& out) {
  // A misspelt key such as `propery` is an error here instead of a setting that is silently
  // ignored.
  node.AllowOnlyKeys({"path", "component", "property", "keys"});
  AnimationCurve curve;
  curve.line = node.Where().line;
  if (const Value* p = node.Find("path")) curve.path = p->AsString();
  if (const Value* c = node.Find("component")) curve.component = c->AsString();
  curve.property = node.Get("property").AsString();
  // Only the exact name "color" takes colour text. A single channel such as "color.r" can also be
  // written directly, and is then read as a plain number curve.
  const bool colour = curve.property == "color";

  const auto keys = node.Get("keys").List();
  // ReadClip takes the last key of the curve without looking, so a curve with no keys must not get
  // past this point.
  if (keys.empty()) throw node.Get("keys").Error(curve.property, "a curve needs at least one key");
  std::array<std::vector<Keyframe>, 4> channels;
  float previous = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto parts = keys[i].List();
    // The ease is the only optional part: [0.4, 1] has two parts and [0, 0.6, outBack] has three.
    if (parts.size() < 2 || parts.size() > 3)
      throw keys[i].Error(curve.property, "a key is [time, value] or [time, value, ease]");
    Keyframe key;
    key.time = parts[0].AsFloat();
    CheckAscending(parts[0], previous, key.time, "key");
    previous = key.time;
    // Without a third part the key keeps the default ease of Keyframe.
    if (parts.size() == 3) key.ease = ReadEase(parts[2]);
    const Value& v = parts[1];
    if (colour) {
      Color c;
      if (!Color::Parse(v.AsString().c_str(), c))
        throw v.Error(v.AsString(), fmt::format("'{}' is not a colour (#RRGGBB or #RRGGBBAA)", v.AsString()));
      const float channel[4] = {c.r, c.g, c.b, c.a};
      // One written key becomes one keyframe in each of the four channels, with the same time and
      // ease. The channels therefore stay equally long and in step with each other.
      for (int ch = 0; ch < 4; ++ch) channels[size_t(ch)].push_back({key.time, channel[ch], key.ease});
      continue;
    }
    // The first key settles the kind for the whole curve. [[0, false], [0.2, 1]] fails at its
    // second key in the number branch, and [[0, 1], [0.2, true]] fails here.
    if (v.GetKind() == Value::Kind::Bool) {
      if (i > 0 && curve.kind != AnimatableKind::Bool)
        throw v.Error(curve.property, "a curve's keys are all numbers or all true/false");
      curve.kind = AnimatableKind::Bool;
      key.value = v.AsBool() ? 1.f : 0.f;
      // Replaces an ease written on the key, since there is nothing between false and true to pass
      // through.
      key.ease = ClipEase::Step;
    } else {
      if (curve.kind == AnimatableKind::Bool)
        throw v.Error(curve.property, "a curve's keys are all numbers or all true/false");
      key.value = v.AsFloat();
    }
    curve.keys.push_back(key);
  }
  if (!colour) {
    out.push_back(std::move(curve));
    return;
  }
  static constexpr const char* kChannels[4] = {"color.r", "color.g", "color.b", "color.a"};
  for (int ch = 0; ch < 4; ++ch) {
    // The copy carries path, component and line over to each channel; its key list is still empty,
    // because colour keys went into `channels` instead.
    AnimationCurve c = curve;
    c.property = kChannels[ch];
    c.keys = std::move(channels[size_t(ch)]);
    out.push_back(std::move(c));
  }
}

// A clip without `length` lasts until its latest key or event. With curves ending at 0.4 and an
// event at 0.5 the length is 0.5; writing 0.3 is an error, while 0.8 leaves a tail after the last
// key.
AnimationClip ReadClip(const Value::Entry& entry) {
  const Value& node = entry.value;
  node.AllowOnlyKeys({"length", "loop", "curves", "events"});
  AnimationClip clip;
  clip.name = entry.key;
  clip.line = entry.where.line;
  float last = 0;
  if (const Value* curves = node.Find("curves"))
    for (const Value& c : curves->List()) {
      ReadCurve(c, clip.curves);
      // Looking at one key is enough: times within a curve do not go down, and the four curves
      // made from a colour share their times.
      last = std::max(last, clip.curves.back().keys.back().time);
    }
  if (const Value* events = node.Find("events")) {
    // Events are ordered among themselves, separately from the curve keys.
    float previous = 0;
    for (const Value& e : events->List()) {
      e.AllowOnlyKeys({"time", "name"});
      AnimationEventKey key{e.Get("time").AsFloat(), e.Get("name").AsString(), e.Where().line};
      CheckAscending(e.Get("time"), previous, key.time, "event");
      previous = key.time;
      last = std::max(last, key.time);
      clip.events.push_back(std::move(key));
    }
  }
  clip.length = last;
  if (const Value* length = node.Find("length")) {
    clip.length = length->AsFloat();
    if (clip.length < last)
      throw length->Error(clip.name, fmt::format("clip '{}' is {} s long but has keys or events up to {} s",
                                                 clip.name, clip.length, last));
  }
  if (const Value* loop = node.Find("loop")) clip.loop = loop->AsBool();
  return clip;
}

}  // namespace

// A linear search that returns the first match, or null. The pointer leads into `states`, so
// adding states or destroying the controller invalidates it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

AnimatorController ReadAnimatorController(const Value& doc) {
  doc.AllowOnlyKeys({"default", "updateMode", "states", "clips"});
  AnimatorController controller;
  controller.file = doc.Where().File();

  for (const auto& entry : doc.Get("clips").Map()) controller.clips.push_back(ReadClip(entry));

  // Yields an index instead of a pointer, so it stays right when the controller is moved or
  // copied. `at` is the value to blame when the name is unknown.
  auto clipIndex = [&](const Value& at, const std::string& name) {
    for (size_t i = 0; i < controller.clips.size(); ++i)
      if (controller.clips[i].name == name) return int(i);
    throw at.Error(name, fmt::format("no clip '{}' in this controller", name));
  };
  if (const Value* states = doc.Find("states")) {
    for (const auto& entry : states->Map()) {
      const Value& node = entry.value;
      node.AllowOnlyKeys({"clip", "speed", "next"});
      AnimatorState state;
      state.name = entry.key;
      state.line = entry.where.line;
      const Value* clip = node.Find("clip");
      // A state without `clip` plays the clip of its own name: `Idle: {speed: 2}` looks for a clip
      // called Idle, and the error then points at the state itself.
      state.clip = clip ? clipIndex(*clip, clip->AsString()) : clipIndex(node, entry.key);
      if (const Value* speed = node.Find("speed")) state.speed = speed->AsFloat();
      if (const Value* next = node.Find("next")) state.next = next->AsString();
      controller.states.push_back(std::move(state));
    }
    // Needs its own pass, because `next` may name a state written further down, as when Show goes
    // on to Idle.
    for (size_t i = 0; i < controller.states.size(); ++i) {
      const auto& s = controller.states[i];
      // States were added in map order, so index i finds the same state in the document and the
      // error can point at its `next`.
      if (!s.next.empty() && !controller.FindState(s.next))
        throw states->Map()[i].value.Get("next").Error(s.next,
                                                       fmt::format("no state '{}' to go on to", s.next));
    }
  } else {
    // The values are given by position, so they must follow the field order of AnimatorState:
    // name, clip, speed, next, line.
    for (size_t i = 0; i < controller.clips.size(); ++i)
      controller.states.push_back({controller.clips[i].name, int(i), 1, "", controller.clips[i].line});
  }

  // Checked after both branches above, so it may also name a state made from a clip.
  if (const Value* def = doc.Find("default")) {
    controller.defaultState = def->AsString();
    if (!controller.FindState(controller.defaultState))
      throw def->Error(controller.defaultState,
                       fmt::format("no state '{}' to start in", controller.defaultState));
  }
  if (const Value* mode = doc.Find("updateMode")) {
    const std::string& m = mode->AsString();
    if (m == "normal")
      controller.updateMode = AnimatorUpdateMode::Normal;
    else if (m == "unscaled")
      controller.updateMode = AnimatorUpdateMode::Unscaled;
    else
      throw mode->Error(m, fmt::format("unknown update mode '{}' (normal or unscaled)", m));
  }
  return controller;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file) {
  return std::make_shared<const AnimatorController>(ReadAnimatorController(ReadYamlFile(file)));
}

}  // namespace eng
