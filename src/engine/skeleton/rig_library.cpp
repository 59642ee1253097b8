/*
 * Turns YAML rig and clip files into SkeletonData that callers share. Load goes through LoadRig,
 * which returns a cached rig or reads the document, copies the data of the rig it extends, if
 * there is one, and has a Build lay the file's sections over that copy. Names of bones and slots
 * become indices while reading, so the sections run in a fixed order; names of attachments, worn
 * skins and mixes are queued as checks for the end. Clip libraries are cached as parsed documents
 * and turned into timelines anew for each animation that uses them, since the indices belong to
 * one rig.
 */
#include "engine/skeleton/rig_library.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/assets/value.hpp"
#include "engine/assets/yaml_reader.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

// A relative reference is joined to the folder of the file it stands in: "./human.clips.yaml" in
// "cast/man.rig.yaml" becomes "cast/human.clips.yaml". Normalising drops the dots, so different
// relative spellings of one file meet in a single cache entry. Other references are returned as
// written.
std::string Resolve(const std::string& from, const std::string& ref) {
  if (ref.starts_with("./") || ref.starts_with("../"))
    return (fs::path(from).parent_path() / ref).lexically_normal().generic_string();
  return ref;
}

Vec2 PairOf(const Value& v) {
  if (!v.IsList() || v.List().size() != 2)
    throw v.Error(v.Path(), fmt::format("{} should be [x, y]", v.DisplayName()));
  return {v.List()[0].AsFloat(), v.List()[1].AsFloat()};
}

// A number for both axes, or [x, y].
Vec2 ScaleOf(const Value& v) {
  if (v.IsList()) return PairOf(v);
  const float s = v.AsFloat();
  return {s, s};
}

Color ColorOf(const Value& v) {
  Color c;
  if (!Color::Parse(v.AsString().c_str(), c))
    throw v.Error(v.AsString(),
                  fmt::format("'{}' is no colour; write \"#RRGGBB\" or \"#RRGGBBAA\"", v.AsString()));
  return c;
}

Curve CurveOf(const Value& v) {
  if (v.IsList()) {
    auto p = v.List();
    if (p.size() != 4) throw v.Error("ease", "a bezier ease is [x1, y1, x2, y2]");
    const float x1 = p[0].AsFloat(), y1 = p[1].AsFloat(), x2 = p[2].AsFloat(), y2 = p[3].AsFloat();
    // x is the time axis. With both control points inside 0..1 the curve cannot run back in time,
    // so each moment has one value; y is free, so [0.3, 0, 0.2, 1.4] passes and overshoots.
    if (x1 < 0 || x1 > 1 || x2 < 0 || x2 > 1)
      throw v.Error("ease", "a bezier ease keeps x1 and x2 within 0..1 (y1 and y2 may go beyond)");
    return Curve::Bezier(x1, y1, x2, y2);
  }
  KeyEase e;
  if (!Curve::FromName(v.AsString(), e))
    throw v.Error(v.AsString(), fmt::format("unknown ease '{}' (one of: {})", v.AsString(), Curve::Names()));
  return Curve(e);
}

// A name or a list of names.
std::vector<const Value*> NameNodes(const Value& v) {
  // Nodes rather than copied strings, so that a later error can point at the very name. They are
  // valid only while the document is.
  std::vector<const Value*> out;
  if (v.IsList())
    for (const Value& item : v.List()) out.push_back(&item);
  else
    out.push_back(&v);
  // Called for its type check alone: an entry that is not text fails here, before a caller uses
  // it.
  for (const Value* n : out) n->AsString();
  return out;
}

// Proportions passes the bone's current value as `otherwise`, so a key left out changes nothing
// there; elsewhere it is the neutral default.
float OptionalFloat(const Value& map, std::string_view key, float otherwise) {
  const Value* v = map.Find(key);
  return v ? v->AsFloat() : otherwise;
}

// Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.3 throws. Callers start
// `previous` at 0 and feed each result back in.
float TimeOf(const Value& key, float previous) {
  const Value& t = key.Get("time");
  const float time = t.AsFloat();
  if (time < 0) throw t.Error("time", "a key's time cannot be negative");
  if (time < previous)
    throw t.Error("time", fmt::format("keys go forward in time: {} comes after {}", time, previous));
  return time;
}

// The last key of a timeline is its latest, because TimeOf keeps keys in order. Events may be
// written in any order, so each one is looked at. With no keys and no events the result is 0.
float LastTime(const Animation& a) {
  float last = 0;
  for (const BoneTimeline& tl : a.bones)
    if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
  for (const ColorTimeline& tl : a.colors)
    if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
  for (const AttachmentTimeline& tl : a.attachments)
    if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
  for (const DrawOrderKey& k : a.drawOrder) last = std::max(last, k.time);
  for (const AnimationEvent& e : a.events) last = std::max(last, e.time);
  return last;
}

// Lays `over` on top of `base`: its timelines replace those of the same bone and property (or slot and kind),
// its draw order replaces the base's, its events add up.
void Overlay(Animation& base, Animation over) {
  // Replacing is by bone and property: if the base rotates and translates arm-r and `over` only
  // rotates it, the base's rotation goes, its translation stays and the new rotation is appended.
  for (BoneTimeline& tl : over.bones) {
    std::erase_if(base.bones,
                  [&](const BoneTimeline& b) { return b.bone == tl.bone && b.property == tl.property; });
    base.bones.push_back(std::move(tl));
  }
  for (ColorTimeline& tl : over.colors) {
    std::erase_if(base.colors, [&](const ColorTimeline& b) { return b.slot == tl.slot; });
    base.colors.push_back(std::move(tl));
  }
  for (AttachmentTimeline& tl : over.attachments) {
    std::erase_if(base.attachments, [&](const AttachmentTimeline& b) { return b.slot == tl.slot; });
    base.attachments.push_back(std::move(tl));
  }
  // An empty list means the layer says nothing about order, so the base's keys stay. A single key
  // without moves is enough to replace them.
  if (!over.drawOrder.empty()) base.drawOrder = std::move(over.drawOrder);
  for (AnimationEvent& e : over.events) base.events.push_back(std::move(e));
}

// LoadRig rejects a top-level key that is not in this list, so a new section needs an entry here
// as well as a lookup in Build::Run.
constexpr std::array<std::string_view, 13> kTopKeys = {
    "extends",     "images", "pixels-per-unit", "clips", "bones",
    "proportions", "slots",  "attachments",     "skins", "skin",
    "mix",         "mixes",  "animations"};

}  // namespace

// What the cache holds for one rig file. The clip list is kept beside the data so that a rig
// extending this one can go on using the same libraries.
struct RigLibrary::Rig {
  std::shared_ptr<const SkeletonData> data;
  std::vector<std::string> clipFiles;  // libraries this rig and what it extends may draw clips from
};

// Reads one rig file on top of what it extends.
struct RigLibrary::Build {
  // The references lead to objects owned by LoadRig, and the queued checks capture `this` and
  // nodes of documents. A Build therefore has to stay in place and finish while the document
  // passed to Run is alive.
  RigLibrary& lib;
  const std::string& path;
  SkeletonData& data;
  std::vector<std::string>& clipFiles;
  std::string images;
  // Checks that wait until the whole file is read (pictures may be listed after the slots that show them).
  std::vector<std::function<void()>> checks;

  // The order of the sections matters: proportions and slots look up bones, pictures look up
  // slots, and animations look up both. Moving a section ahead of what it names makes valid files
  // fail.
  void Run(const Value& doc) {
    if (const Value* v = doc.Find("images")) images = v->AsString();
    if (const Value* v = doc.Find("pixels-per-unit")) {
      data.pixelsPerUnit = v->AsFloat();
      if (data.pixelsPerUnit <= 0) throw v->Error("pixels-per-unit", "pixels-per-unit must be above 0");
    }
    if (const Value* v = doc.Find("clips"))
      for (const Value* file : NameNodes(*v)) {
        std::string p = Resolve(path, file->AsString());
        // Loaded now though the result is dropped, so a missing or malformed library is reported
        // at the entry that lists it, even when no animation uses it.
        lib.ClipFile(p, *file);
        // A library that is both inherited and listed again must appear once, or Clip would find
        // its clips twice and report them as ambiguous.
        if (std::find(clipFiles.begin(), clipFiles.end(), p) == clipFiles.end()) clipFiles.push_back(p);
      }
    // The default look has to stay first: `attachments` writes to the front skin, and
    // Skeleton::Resolve falls back to it. An extending rig already has it from the copy.
    if (data.skins.empty()) data.skins.push_back(SkinData{"default", {}});
    if (const Value* v = doc.Find("bones")) Bones(*v);
    if (const Value* v = doc.Find("proportions")) Proportions(*v);
    if (const Value* v = doc.Find("slots")) Slots(*v);
    // Skin tables are indexed by slot. If the base has 5 slots and this file adds one, inherited
    // skins grow from 5 entries to 6 before Pictures writes into them.
    for (SkinData& s : data.skins) s.slots.resize(data.slots.size());
    if (const Value* v = doc.Find("attachments")) Pictures(*v, data.skins.front());
    if (const Value* v = doc.Find("skins")) Skins(*v);
    if (const Value* v = doc.Find("skin")) Worn(*v);
    if (const Value* v = doc.Find("mix")) data.defaultMix = v->AsFloat();
    if (const Value* v = doc.Find("mixes")) Mixes(*v);
    // An animation of the same name replaces the inherited one whole; their timelines are not
    // merged.
    if (const Value* v = doc.Find("animations"))
      for (const Value::Entry& e : v->Map()) data.animations[e.key] = AnimationFrom(e.value, e.key, true);
    // Added slots change the setup order, so every draw-order key is worked out again, inherited ones too.
    for (auto& [name, a] : data.animations) a.ResolveDrawOrder(data.drawOrder);
    // By now skins and animations are complete, inherited ones included. A check that throws
    // leaves LoadRig before the rig is cached.
    for (auto& check : checks) check();
  }

  // How a message names the rig: a clip file is shared, so its faults say which figure they were read for.
  std::string RigOf(const ContentLocation& where) const {
    return where.File() == path ? "this rig" : fmt::format("'{}'", path);
  }

  int BoneAt(const Value& v) const {
    const int i = data.FindBone(v.AsString());
    if (i < 0) throw v.Error(v.AsString(), fmt::format("no bone '{}' in {}", v.AsString(), RigOf(v.Where())));
    return i;
  }
  int SlotAt(const Value& v) const {
    const int i = data.FindSlot(v.AsString());
    if (i < 0) throw v.Error(v.AsString(), fmt::format("no slot '{}' in {}", v.AsString(), RigOf(v.Where())));
    return i;
  }
  // For tables that use the slot's name as the key; SlotAt does the same where the name is a
  // value.
  int SlotKey(const Value::Entry& e) const {
    const int i = data.FindSlot(e.key);
    if (i < 0) throw e.Error(fmt::format("no slot '{}' in {}", e.key, RigOf(e.where)));
    return i;
  }
  void CheckAttachment(int slot, const Value& name) {
    // Captures the node by reference, which holds because it lives in the rig's own document or in
    // a cached clip library. The slot index holds too, as slots are only appended.
    checks.push_back([this, slot, &name] {
      const std::string& n = name.AsString();
      if (!data.HasAttachment(slot, n))
        throw name.Error(n,
                         fmt::format("slot '{}' has no attachment '{}' (list it under attachments or a skin)",
                                     data.slots[size_t(slot)].name, n));
    });
  }

  void Bones(const Value& list) {
    for (const Value& b : list.List()) {
      b.AllowOnlyKeys({"name", "parent", "x", "y", "rotation", "scale", "length"});
      BoneData bone;
      const Value& name = b.Get("name");
      bone.name = name.AsString();
      // Inherited bones count as well, so a file cannot redefine one here; Proportions is the way
      // to change it.
      if (data.FindBone(bone.name) >= 0)
        throw name.Error(bone.name, fmt::format("there is already a bone '{}'", bone.name));
      // BoneAt sees only bones already added, so a parent must be listed before its child.
      // Skeleton::UpdateWorldTransform depends on that order.
      if (const Value* p = b.Find("parent")) bone.parent = BoneAt(*p);
      bone.position = {OptionalFloat(b, "x", 0), OptionalFloat(b, "y", 0)};
      bone.rotation = OptionalFloat(b, "rotation", 0);
      if (const Value* s = b.Find("scale")) bone.scale = ScaleOf(*s);
      bone.length = OptionalFloat(b, "length", 0);
      data.bones.push_back(std::move(bone));
    }
  }

  // Bones placed anew, inherited ones included: a child's shorter legs and bigger head. Only the values
  // written change.
  void Proportions(const Value& map) {
    for (const Value::Entry& e : map.Map()) {
      const int i = data.FindBone(e.key);
      if (i < 0) throw e.Error(fmt::format("no bone '{}' in this rig", e.key));
      const Value& b = e.value;
      b.AllowOnlyKeys({"x", "y", "rotation", "scale", "length"});
      BoneData& bone = data.bones[size_t(i)];
      // Each axis falls back on its own: an inherited {5, 40} with `y: 10` becomes {5, 10}. The
      // change is made to this rig's copy, so the extended rig keeps its values.
      bone.position = {OptionalFloat(b, "x", bone.position.x), OptionalFloat(b, "y", bone.position.y)};
      bone.rotation = OptionalFloat(b, "rotation", bone.rotation);
      // A written scale replaces the inherited one and does not multiply it: 0.75 over 1.2 gives
      // 0.75.
      if (const Value* s = b.Find("scale")) bone.scale = ScaleOf(*s);
      bone.length = OptionalFloat(b, "length", bone.length);
    }
  }

  void Slots(const Value& list) {
    for (const Value& s : list.List()) {
      s.AllowOnlyKeys({"name", "bone", "attachment", "color", "above", "below"});
      SlotData slot;
      const Value& name = s.Get("name");
      slot.name = name.AsString();
      if (data.FindSlot(slot.name) >= 0)
        throw name.Error(slot.name, fmt::format("there is already a slot '{}'", slot.name));
      slot.bone = BoneAt(s.Get("bone"));
      // The index the slot will have once it is pushed at the end of the loop. It never changes
      // afterwards; only its place in drawOrder can.
      const int index = int(data.slots.size());
      // `attachment: ~` counts as leaving the key out.
      if (const Value* a = s.Find("attachment"); a && !a->IsNull()) {
        slot.attachment = a->AsString();
        CheckAttachment(index, *a);
      }
      if (const Value* c = s.Find("color")) slot.color = ColorOf(*c);
      const Value* above = s.Find("above");
      const Value* below = s.Find("below");
      if (above && below) throw below->Error("below", "a slot goes above another or below it, not both");
      // drawOrder runs back to front and insert puts the slot before `place`, so `above` steps one
      // past the target. With order 0, 1, 2, a new slot 3 above 1 gives 0, 1, 3, 2, and below 1
      // gives 0, 3, 1, 2. If two slots are placed above the same target, the later one ends up
      // directly above it, behind the earlier one.
      auto place = data.drawOrder.end();
      if (above || below) {
        const int target = SlotAt(above ? *above : *below);
        // The target is found because each slot is entered in drawOrder as it is added. A slot
        // cannot name itself, as it is not in data.slots yet.
        place = std::find(data.drawOrder.begin(), data.drawOrder.end(), target);
        if (above) ++place;
      }
      data.drawOrder.insert(place, index);
      data.slots.push_back(std::move(slot));
    }
  }

  // slot -> attachment name -> picture
  void Pictures(const Value& table, SkinData& skin) {
    for (const Value::Entry& slotEntry : table.Map()) {
      const int slot = SlotKey(slotEntry);
      for (const Value::Entry& e : slotEntry.value.Map()) {
        const Value& p = e.value;
        p.AllowOnlyKeys({"image", "offset", "rotation", "scale", "pivot"});
        AttachmentData a;
        a.name = e.key;
        const Value& image = p.Get("image");
        // With images "cast/man", the image "arm" becomes "cast/man/arm.svg". The prefix is this
        // file's own; inherited pictures already carry their full path.
        a.image = images.empty() ? image.AsString() : images + "/" + image.AsString();
        if (!a.image.ends_with(".svg")) a.image += ".svg";
        if (lib.imageExists_ && !lib.imageExists_(a.image))
          throw image.Error(a.image, fmt::format("no picture '{}'", a.image));
        if (const Value* v = p.Find("offset")) a.offset = PairOf(*v);
        a.rotation = OptionalFloat(p, "rotation", 0);
        if (const Value* v = p.Find("scale")) a.scale = ScaleOf(*v);
        if (const Value* v = p.Find("pivot")) a.pivot = PairOf(*v);
        // The whole record is replaced, so an inherited pivot or offset does not carry over to a
        // picture of the same name.
        skin.slots[size_t(slot)][e.key] = std::move(a);
      }
    }
  }

  void Skins(const Value& map) {
    for (const Value::Entry& e : map.Map()) {
      // Merging is by name, so an entry called "default" adds to the same table that `attachments`
      // fills.
      auto it = std::find_if(data.skins.begin(), data.skins.end(),
                             [&](const SkinData& s) { return s.name == e.key; });
      if (it == data.skins.end()) {
        data.skins.push_back(SkinData{e.key, {}});
        // Run sized the skins that existed then; one created here needs its own entry per slot
        // before Pictures indexes it.
        data.skins.back().slots.resize(data.slots.size());
        // push_back may move the vector's elements, so the iterator is taken afresh.
        it = data.skins.end() - 1;
      }
      Pictures(e.value, *it);
    }
  }

  void Worn(const Value& v) {
    // The list replaces the inherited one instead of adding to it, so an empty list wears no extra
    // skins.
    data.wornSkins.clear();
    for (const Value* n : NameNodes(v)) {
      data.wornSkins.push_back(n->AsString());
      checks.push_back([this, n] {
        if (!data.FindSkin(n->AsString()))
          throw n->Error(n->AsString(), fmt::format("no skin '{}' in this rig", n->AsString()));
      });
    }
  }

  void Mixes(const Value& list) {
    for (const Value& m : list.List()) {
      m.AllowOnlyKeys({"from", "to", "duration"});
      const Value& from = m.Get("from");
      const Value& to = m.Get("to");
      // The pair is directed: a mix from Idle to Run says nothing about Run to Idle. A later entry
      // for the same pair wins, over an inherited one too.
      data.mixes[{from.AsString(), to.AsString()}] = m.Get("duration").AsFloat();
      for (const Value* n : {&from, &to})
        checks.push_back([this, n] {
          if (!data.FindAnimation(n->AsString()))
            throw n->Error(n->AsString(), fmt::format("no animation '{}' in this rig", n->AsString()));
        });
    }
  }

  const Value& Clip(const Value& name) {
    const std::string& n = name.AsString();
    if (clipFiles.empty())
      throw name.Error(n, fmt::format("no clip '{}': this rig lists no clip libraries (clips: [...])", n));
    const Value* found = nullptr;
    std::string foundIn;
    // The search goes on after a hit, so a name held by two libraries is an error and is not
    // settled by list order. The returned reference leads into the cached document.
    for (const std::string& file : clipFiles) {
      const Value* clip = lib.ClipFile(file, name).Get("clips").Find(n);
      if (!clip) continue;
      if (found) throw name.Error(n, fmt::format("clip '{}' is in both {} and {}", n, foundIn, file));
      found = clip;
      foundIn = file;
    }
    if (!found) {
      std::string files;
      for (const std::string& f : clipFiles) files += (files.empty() ? "" : ", ") + f;
      throw name.Error(n, fmt::format("no clip '{}' in {}", n, files));
    }
    return *found;
  }

  // Builds the result in layers: the clips in the order listed, then the body's own timelines on
  // top. A clip's body is read by the same method with `mayUseClips` false, so a clip cannot build
  // on other clips and the recursion stops after one step.
  Animation AnimationFrom(const Value& body, const std::string& name, bool mayUseClips) {
    if (mayUseClips)
      body.AllowOnlyKeys({"clip", "duration", "bones", "slots", "draw-order", "events"});
    else
      body.AllowOnlyKeys({"duration", "bones", "slots", "draw-order", "events"});
    Animation result;
    float clipEnd = 0;
    if (const Value* clips = mayUseClips ? body.Find("clip") : nullptr)
      for (const Value* clipName : NameNodes(*clips)) {
        // The clip is read against this rig's bones and slots, and its messages name this rig when
        // something does not fit.
        Animation clip = AnimationFrom(Clip(*clipName), name, false);
        clipEnd = std::max(clipEnd, clip.duration);
        Overlay(result, std::move(clip));
      }
    Animation own;
    if (const Value* v = body.Find("bones")) BoneTimelines(*v, own);
    if (const Value* v = body.Find("slots")) SlotTimelines(*v, own);
    if (const Value* v = body.Find("draw-order")) DrawOrder(*v, own);
    if (const Value* v = body.Find("events")) Events(*v, own);
    // Taken before `own` is moved into the result.
    const float ownEnd = LastTime(own);
    Overlay(result, std::move(own));
    result.name = name;
    // A clip of 0.6 s with an own key at 0.8 gives 0.8; without own keys or events it stays 0.6.
    result.duration = std::max(clipEnd, ownEnd);
    if (const Value* d = body.Find("duration")) {
      result.duration = d->AsFloat();
      // Only the body's own keys and events are held against a written duration. Over a 0.6 s
      // clip, 0.5 passes if the last own key is at 0.4 and throws if it is at 0.55.
      if (result.duration < ownEnd)
        throw d->Error("duration",
                       fmt::format("duration {} ends before the last key at {}", result.duration, ownEnd));
    }
    result.Finish();
    return result;
  }

  void BoneTimelines(const Value& map, Animation& out) {
    for (const Value::Entry& b : map.Map()) {
      const int bone = data.FindBone(b.key);
      if (bone < 0) throw b.Error(fmt::format("no bone '{}' in {}", b.key, RigOf(b.where)));
      b.value.AllowOnlyKeys({"rotate", "translate", "scale"});
      for (const Value::Entry& p : b.value.Map()) {
        // The last branch can only be "scale", since AllowOnlyKeys has ruled out anything else.
        BoneTimeline tl{bone,
                        p.key == "rotate"      ? BoneProperty::Rotate
                        : p.key == "translate" ? BoneProperty::Translate
                                               : BoneProperty::Scale,
                        {}};
        float previous = 0;
        for (const Value& k : Keys(p.value)) {
          TimelineKey<Vec2> key;
          // Sets both the key and the time the next key is measured against; `previous` starts
          // again at 0 for each property.
          key.time = previous = TimeOf(k, previous);
          if (const Value* e = k.Find("ease")) key.curve = CurveOf(*e);
          if (tl.property == BoneProperty::Rotate) {
            k.AllowOnlyKeys({"time", "angle", "ease"});
            // Rotation shares the Vec2 key type, with the angle in x and y left at 0.
            key.value = {k.Get("angle").AsFloat(), 0};
          } else {
            k.AllowOnlyKeys({"time", "x", "y", "ease"});
            // An axis left out is neutral and does not repeat the previous key: `y: -4` alone
            // translates by {0, -4}, `y: 0.9` alone scales by {1, 0.9}.
            const float none = tl.property == BoneProperty::Scale ? 1.f : 0.f;
            key.value = {OptionalFloat(k, "x", none), OptionalFloat(k, "y", none)};
          }
          tl.keys.push_back(key);
        }
        out.bones.push_back(std::move(tl));
      }
    }
  }

  void SlotTimelines(const Value& map, Animation& out) {
    for (const Value::Entry& s : map.Map()) {
      const int slot = SlotKey(s);
      s.value.AllowOnlyKeys({"attachment", "color"});
      if (const Value* list = s.value.Find("attachment")) {
        AttachmentTimeline tl{slot, {}};
        float previous = 0;
        for (const Value& k : Keys(*list)) {
          k.AllowOnlyKeys({"time", "name"});
          AttachmentKey key;
          key.time = previous = TimeOf(k, previous);
          const Value& n = k.Get("name");
          // `name: ~` is a real key that hides the slot from its time on, so it is stored without
          // a name and without a check.
          if (!n.IsNull()) {
            key.attachment = n.AsString();
            CheckAttachment(slot, n);
          }
          tl.keys.push_back(std::move(key));
        }
        out.attachments.push_back(std::move(tl));
      }
      if (const Value* list = s.value.Find("color")) {
        ColorTimeline tl{slot, {}};
        float previous = 0;
        for (const Value& k : Keys(*list)) {
          k.AllowOnlyKeys({"time", "color", "ease"});
          TimelineKey<Color> key;
          key.time = previous = TimeOf(k, previous);
          key.value = ColorOf(k.Get("color"));
          if (const Value* e = k.Find("ease")) key.curve = CurveOf(*e);
          tl.keys.push_back(key);
        }
        out.colors.push_back(std::move(tl));
      }
    }
  }

  void DrawOrder(const Value& list, Animation& out) {
    float previous = 0;
    for (const Value& k : Keys(list)) {
      k.AllowOnlyKeys({"time", "above", "below"});
      DrawOrderKey key;
      key.time = previous = TimeOf(k, previous);
      // The "above" moves are stored before the "below" ones, however the file orders them. A key
      // with neither is kept too, as it returns to the setup order.
      for (const char* side : {"above", "below"})
        if (const Value* moves = k.Find(side))
          for (const Value::Entry& m : moves->Map())
            key.moves.push_back({SlotKey(m), SlotAt(m.value), std::string_view(side) == "above"});
      out.drawOrder.push_back(std::move(key));
    }
  }

  void Events(const Value& list, Animation& out) {
    for (const Value& e : list.List()) {
      e.AllowOnlyKeys({"time", "name", "int", "float", "string"});
      AnimationEvent ev;
      // Measured against 0 and not the previous event, so events may come in any order and only
      // negative times are refused.
      ev.time = TimeOf(e, 0);
      ev.name = e.Get("name").AsString();
      if (const Value* v = e.Find("int")) ev.intValue = v->AsInt();
      if (const Value* v = e.Find("float")) ev.floatValue = v->AsFloat();
      if (const Value* v = e.Find("string")) ev.stringValue = v->AsString();
      out.events.push_back(std::move(ev));
    }
  }

  static std::span<const Value> Keys(const Value& list) {
    // An empty timeline would still remove the clip's timeline in Overlay while animating nothing,
    // so a key list must hold at least one key.
    if (list.List().empty()) throw list.Error(list.Path(), fmt::format("{} has no keys", list.DisplayName()));
    return list.List();
  }
};

RigLibrary::RigLibrary(fs::path root)
    : read_([root](const std::string& path) -> std::optional<std::string> {
        const fs::path file = root / path;
        std::error_code ec;
        // The error_code overload answers false when the query fails instead of throwing. A folder
        // also counts as no file.
        if (!fs::is_regular_file(file, ec)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
      }),
      imageExists_([root](const std::string& key) {
        std::error_code ec;
        return fs::is_regular_file(root / key, ec);
      }) {}

RigLibrary::RigLibrary(ReadFile read, ImageExists imageExists)
    : read_(std::move(read)), imageExists_(std::move(imageExists)) {}

// Defined here because destroying the cached unique_ptrs needs Rig and Value as complete types,
// which the header only declares.
RigLibrary::~RigLibrary() = default;

// Reads the whole text to learn whether there is one, since read_ is the library's one way to
// reach a file.
bool RigLibrary::Exists(const std::string& path) const { return read_(path).has_value(); }

std::shared_ptr<const SkeletonData> RigLibrary::Load(const std::string& path) {
  // No document names this path, so a missing file is reported against the path itself.
  return LoadRig(path, nullptr).data;
}

Value RigLibrary::ReadDocument(const std::string& path, const Value* requestedAt) {
  std::optional<std::string> text = read_(path);
  if (!text) {
    if (requestedAt) throw requestedAt->Error(path, fmt::format("no file '{}'", path));
    throw ContentError(path, 0, path, "no such file");
  }
  Value doc = ReadYamlText(*text, path);
  if (!doc.IsMap()) throw doc.Error(path, "this file should hold a map of named sections");
  return doc;
}

const RigLibrary::Rig& RigLibrary::LoadRig(const std::string& path, const Value* requestedAt) {
  // The map holds pointers, so a returned Rig keeps its address while further rigs are added.
  if (auto it = rigs_.find(path); it != rigs_.end()) return *it->second;
  // If A extends B and B extends A, loading_ holds A and B when A is asked for again. Such a hit
  // comes from an `extends`, so requestedAt is set.
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
    throw requestedAt->Error(path, fmt::format("'{}' extends itself", path));
  loading_.push_back(path);
  // Pops on a throw as well; otherwise a file that failed once would look like a loop on the next
  // try.
  struct Pop {
    std::vector<std::string>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{loading_};

  const Value doc = ReadDocument(path, requestedAt);
  doc.AllowOnlyKeys(std::span<const std::string_view>(kTopKeys));
  auto rig = std::make_unique<Rig>();
  auto data = std::make_shared<SkeletonData>();
  if (const Value* base = doc.Find("extends")) {
    // The base is loaded completely first, its own `extends` included, and then copied, so what
    // this file changes does not reach others that use the base.
    const Rig& from = LoadRig(Resolve(path, base->AsString()), base);
    *data = *from.data;
    rig->clipFiles = from.clipFiles;
  }
  // Set after the copy, which brings the base's source along.
  data->source = path;
  Build build{*this, path, *data, rig->clipFiles, {}, {}};
  build.Run(doc);
  rig->data = std::move(data);
  // Reached only when Run has succeeded, so a failed file is not cached and the next Load reads it
  // again.
  return *rigs_.emplace(path, std::move(rig)).first->second;
}

const Value& RigLibrary::ClipFile(const std::string& path, const Value& requestedAt) {
  if (auto it = clipFiles_.find(path); it != clipFiles_.end()) return *it->second;
  auto doc = std::make_unique<Value>(ReadDocument(path, &requestedAt));
  doc->AllowOnlyKeys({"clips"});
  // Checks that the section exists and is a map, which Clip relies on. The clips themselves are
  // read when an animation uses them, as their names need a rig.
  doc->Get("clips").Map();
  return *clipFiles_.emplace(path, std::move(doc)).first->second;
}

}  // namespace eng
