/*
 * Checks a tree of nodes and builds a Recipe from it, throwing at the first fault with the file,
 * line and key. LoadRecipe and ParseRecipeText first fold the `base:` ancestors into one tree,
 * then ParseRecipe reads the recipe keys and after them either layers or music. Maps with fixed
 * keys go through a Fields object, which marks the keys read so that Done can reject the rest. Ctx
 * carries pitch and stretch down to the small readers, which check a written value's range before
 * scaling it. Instruments and patterns must be parsed before tracks.
 */
#include "engine/audio/recipe_parse.hpp"

#include <fmt/format.h>
#include <algorithm>

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/audio/recipe_fault.hpp"

namespace eng::sound {

namespace {

using Kind = TreeNode::Kind;

// Being noreturn, it lets Need, Boolean and Choice end without a return value. File and line come
// from `at`, so pass the node closest to the mistake.
[[noreturn]] void Fail(const TreeNode& at, const std::string& key, const std::string& message) {
  throw RecipeFault(at.file, at.line, key, message);
}

// Hands out the fields of one map and, at the end, rejects any field nobody asked for.
class Fields {
 public:
  // With `allowed`, an unknown key is reported at once, before any missing key it may be a misspelling of.
  Fields(const TreeNode& node, std::string key, std::vector<std::string_view> allowed = {})
      : node_(node), key_(std::move(key)) {
    if (node.kind != Kind::Map) Fail(node, key_, "expected a map of keys");
    used_.assign(node.fields.size(), false);
    // ParseRecipe gives no list for its top-level map and leaves unknown keys there to Done.
    if (allowed.empty()) return;
    for (std::size_t i = 0; i < node.fields.size(); ++i)
      if (std::find(allowed.begin(), allowed.end(), node.fields[i].first) == allowed.end())
        throw RecipeFault(node.fields[i].second.file, node.fieldLines[i], node.fields[i].first,
                          fmt::format("unknown key in '{}'", key_));
  }

  // Marks a present key as used, so even a call whose result is ignored, like the one for `base`,
  // accepts the key. Returns null when it is absent.
  const TreeNode* Opt(std::string_view key) {
    for (std::size_t i = 0; i < node_.fields.size(); ++i)
      if (node_.fields[i].first == key) {
        used_[i] = true;
        return &node_.fields[i].second;
      }
    return nullptr;
  }

  const TreeNode& Need(std::string_view key) {
    if (const TreeNode* n = Opt(key)) return *n;
    Fail(node_, std::string(key), fmt::format("missing in '{}'", key_));
  }

  // Looks without marking: a key that is only tested here still fails in Done until Opt or Need
  // takes it.
  bool Has(std::string_view key) const { return node_.Find(key) != nullptr; }

  // Call it after the last read, or keys still to be read count as unknown. It also catches a key
  // that is on the allowed list but that no code reads.
  void Done() const {
    for (std::size_t i = 0; i < used_.size(); ++i)
      if (!used_[i])
        throw RecipeFault(node_.fields[i].second.file, node_.fieldLines[i], node_.fields[i].first,
                          fmt::format("unknown key in '{}'", key_));
  }

  const TreeNode& Node() const { return node_; }

 private:
  // A reference, not a copy: the tree must outlive this object and the pointers that Opt hands
  // out.
  const TreeNode& node_;
  std::string key_;
  // Runs parallel to node_.fields and node_.fieldLines; index i means the same key in all three.
  std::vector<bool> used_;
};

// Multipliers from the recipe's `pitch` and `stretch` keys. ParseRecipe holds both to 0.1 .. 10,
// so neither is zero and dividing by stretch is defined.
struct Ctx {
  double pitch = 1;    // frequency factor of a variant
  double stretch = 1;  // time factor of a variant
};

// Takes the whole scalar or nothing: '3s' stops the conversion at the 's', so ptr differs from e
// and it fails. Both ends of the range are included.
double Number(const TreeNode& n, const std::string& key, double lo, double hi) {
  if (n.kind != Kind::Scalar) Fail(n, key, "expected a number");
  double v = 0;
  const char* b = n.scalar.data();
  const char* e = b + n.scalar.size();
  // from_chars reads a minus sign but no leading plus, so '+3' needs its plus skipped first.
  if (b != e && *b == '+') ++b;
  auto [ptr, ec] = std::from_chars(b, e, v);
  // from_chars also reads 'inf' and 'nan'. A nan would slip through the range check below, as its
  // comparisons are false.
  if (ec != std::errc() || ptr != e || !std::isfinite(v))
    Fail(n, key, fmt::format("'{}' is not a number", n.scalar));
  if (v < lo || v > hi) Fail(n, key, fmt::format("{} is out of range {} .. {}", n.scalar, lo, hi));
  return v;
}

// '4.0' and '1e2' pass as 4 and 100, while '2.5' fails. The cast cannot overflow, since Number has
// held v between two ints.
int Integer(const TreeNode& n, const std::string& key, int lo, int hi) {
  const double v = Number(n, key, lo, hi);
  if (v != std::floor(v)) Fail(n, key, "expected a whole number");
  return static_cast<int>(v);
}

bool Boolean(const TreeNode& n, const std::string& key) {
  if (n.kind == Kind::Scalar && (n.scalar == "true" || n.scalar == "yes")) return true;
  if (n.kind == Kind::Scalar && (n.scalar == "false" || n.scalar == "no")) return false;
  Fail(n, key, "expected true or false");
}

std::string Word(const TreeNode& n, const std::string& key) {
  if (n.kind != Kind::Scalar || n.scalar.empty()) Fail(n, key, "expected a word");
  return n.scalar;
}

// A match returns at once. `names` collects the options passed over, so when nothing matches it
// lists them all for the message.
template <typename T>
T Choice(const TreeNode& n, const std::string& key,
         std::initializer_list<std::pair<const char*, T>> options) {
  const std::string w = Word(n, key);
  std::string names;
  for (const auto& [name, value] : options) {
    if (w == name) return value;
    names += names.empty() ? name : std::string(", ") + name;
  }
  Fail(n, key, fmt::format("'{}' is not one of: {}", w, names));
}

// The fallback is returned as it is, without the range check.
double Opt(Fields& f, std::string_view key, double fallback, double lo, double hi) {
  const TreeNode* n = f.Opt(key);
  return n ? Number(*n, std::string(key), lo, hi) : fallback;
}

// The limit applies to the time as written: 600 passes, and with stretch 2 it becomes 1200. A
// bound on the stretched time needs its own check in the caller, as with echo's delay.
double Seconds(const TreeNode& n, const std::string& key, const Ctx& ctx, double hi = 600) {
  return Number(n, key, 0, hi) * ctx.stretch;
}

// The fallback is stretched too, so an omitted time scales like a written one: attack 0.005 with
// stretch 2 gives 0.01.
double OptSeconds(Fields& f, std::string_view key, double fallback, const Ctx& ctx) {
  const TreeNode* n = f.Opt(key);
  return n ? Seconds(*n, std::string(key), ctx) : fallback * ctx.stretch;
}

// A number, or a list of [seconds, value] pairs with times that never go back.
Curve ParseCurve(const TreeNode& n, const std::string& key, bool geometric, double lo, double hi,
                 const Ctx& ctx, double valueScale = 1) {
  // `lo` and `hi` apply to the values as written and valueScale comes after: a freq of 440 with
  // pitch 2 is checked as 440 and stored as 880.
  Curve c;
  c.geometric = geometric;
  if (n.kind == Kind::Scalar) {
    c.points.emplace_back(0.0, Number(n, key, lo, hi) * valueScale);
    return c;
  }
  if (n.kind != Kind::List || n.items.empty())
    Fail(n, key, "expected a number or a list of [seconds, value] pairs");
  for (const TreeNode& p : n.items) {
    if (p.kind != Kind::List || p.items.size() != 2) Fail(p, key, "each point is [seconds, value]");
    const double t = Seconds(p.items[0], key, ctx);
    // Both times are already stretched, and a positive factor keeps their order. Equal times pass,
    // so two values may share one moment.
    if (!c.points.empty() && t < c.points.back().first) Fail(p, key, "point times must not go back");
    c.points.emplace_back(t, Number(p.items[1], key, lo, hi) * valueScale);
  }
  return c;
}

Curve OptCurve(Fields& f, std::string_view key, double fallback, bool geometric, double lo, double hi,
               const Ctx& ctx, double valueScale = 1) {
  const TreeNode* n = f.Opt(key);
  // Same shape as a plain number gets in ParseCurve: one point at time 0, with the scale applied.
  if (!n) return Curve{{{0.0, fallback * valueScale}}, geometric};
  return ParseCurve(*n, std::string(key), geometric, lo, hi, ctx, valueScale);
}

Vibrato ParseVibrato(const TreeNode& n, const Ctx& ctx) {
  Fields f(n, "vibrato", {"rate", "depth", "delay"});
  Vibrato v;
  v.rate = Number(f.Need("rate"), "rate", 0, 50);
  v.depth = Number(f.Need("depth"), "depth", 0, 24);
  v.delay = OptSeconds(f, "delay", 0, ctx);
  f.Done();
  return v;
}

// Every key may be left out. `sustain` is a level, not a time, so stretch leaves it alone.
Adsr ParseAdsr(const TreeNode& n, const Ctx& ctx) {
  Fields f(n, "env", {"attack", "decay", "sustain", "release"});
  Adsr a;
  a.attack = OptSeconds(f, "attack", 0.005, ctx);
  a.decay = OptSeconds(f, "decay", 0.1, ctx);
  a.sustain = Opt(f, "sustain", 1, 0, 1);
  a.release = OptSeconds(f, "release", 0.05, ctx);
  f.Done();
  return a;
}

Envelope ParseEnvelope(const TreeNode& n, const Ctx& ctx) {
  // The node's shape picks the envelope: a map is an ADSR, and the rest goes to ParseCurve, which
  // turns away what it cannot read.
  if (n.kind == Kind::Map) return ParseAdsr(n, ctx);
  Curve c = ParseCurve(n, "env", false, 0, 4, ctx);
  // ParseCurve also takes a plain number or a single pair, which is too little for a breakpoint
  // envelope.
  if (c.IsConstant()) Fail(n, "env", "a breakpoint envelope needs at least two points");
  return c;
}

// An effect is a map with exactly one field, such as `lowpass: 800`: the key picks the effect and
// the value holds its settings.
Effect ParseEffect(const TreeNode& item, const Ctx& ctx) {
  if (item.kind != Kind::Map || item.fields.size() != 1)
    Fail(item, "chain",
         "each effect is one key: lowpass, highpass, bandpass, distort, echo, reverb or tremolo");
  const auto& [kind, body] = item.fields.front();
  if (kind == "lowpass" || kind == "highpass" || kind == "bandpass") {
    FilterFx fx;
    fx.kind = kind == "lowpass"    ? FilterKind::Lowpass
              : kind == "highpass" ? FilterKind::Highpass
                                   : FilterKind::Bandpass;
    // Only a plain number takes this short form; a cutoff that moves over time needs the map form
    // with a `cutoff` key.
    if (body.kind == Kind::Scalar) {
      fx.cutoff = ParseCurve(body, kind, true, 10, 22000, ctx);
      // Keeps the short form in line with the long one below, where bandpass also falls back to a
      // q of 2.
      if (fx.kind == FilterKind::Bandpass) fx.q = Curve::Constant(2);
      return fx;
    }
    Fields f(body, kind, {"cutoff", "q", "poles"});
    fx.cutoff = ParseCurve(f.Need("cutoff"), "cutoff", true, 10, 22000, ctx);
    fx.q = OptCurve(f, "q", fx.kind == FilterKind::Bandpass ? 2 : 0.707, false, 0.1, 40, ctx);
    // A stage stands for two poles: 2, 4, 6 and 8 give 1, 2, 3 and 4. An odd 5 is cut to 2 here,
    // then rejected by the next check.
    fx.stages = f.Opt("poles") ? Integer(*f.Opt("poles"), "poles", 2, 8) / 2 : 1;
    if (const TreeNode* p = f.Opt("poles"); p && Integer(*p, "poles", 2, 8) % 2)
      Fail(*p, "poles", "must be even");
    f.Done();
    return fx;
  }
  // Also the list of the remaining effect names: once the lookup succeeds, the last else below can
  // only be tremolo. A new effect needs an entry here and a branch of its own.
  static const std::map<std::string, std::vector<std::string_view>> kKeys = {
      {"distort", {"drive", "mix"}},
      {"echo", {"delay", "feedback", "mix", "damp"}},
      {"reverb", {"size", "damp", "mix"}},
      {"tremolo", {"rate", "depth", "shape"}}};
  auto keys = kKeys.find(kind);
  if (keys == kKeys.end())
    Fail(item, kind, "unknown effect; use lowpass, highpass, bandpass, distort, echo, reverb or tremolo");
  Fields f(body, kind, keys->second);
  Effect out;
  if (kind == "distort") {
    DistortFx fx;
    fx.drive = Number(f.Need("drive"), "drive", 1, 100);
    fx.mix = Opt(f, "mix", 1, 0, 1);
    out = fx;
  } else if (kind == "echo") {
    EchoFx fx;
    fx.delay = Seconds(f.Need("delay"), "delay", ctx, 2);
    // Tests the stretched delay, unlike the upper limit of 2: a written 0.005 with stretch 0.1
    // becomes 0.0005 and fails. Opt cannot return null here, because Need has found the key.
    if (fx.delay < 0.001) Fail(*f.Opt("delay"), "delay", "must be at least 0.001 s");
    fx.feedback = Opt(f, "feedback", 0.35, 0, 0.95);
    fx.mix = Opt(f, "mix", 0.3, 0, 1);
    fx.damp = Opt(f, "damp", 0.3, 0, 1);
    out = fx;
  } else if (kind == "reverb") {
    ReverbFx fx;
    fx.size = Opt(f, "size", 0.5, 0, 1);
    fx.damp = Opt(f, "damp", 0.4, 0, 1);
    fx.mix = Opt(f, "mix", 0.25, 0, 1);
    out = fx;
  } else {
    TremoloFx fx;
    fx.rate = ParseCurve(f.Need("rate"), "rate", true, 0.05, 500, ctx);
    fx.depth = Opt(f, "depth", 0.5, 0, 1);
    if (const TreeNode* s = f.Opt("shape"))
      fx.square = Choice<bool>(*s, "shape", {{"sine", false}, {"square", true}});
    out = fx;
  }
  f.Done();
  return out;
}

// Effects keep the order of the list. An empty list is accepted and gives no effects.
std::vector<Effect> ParseChain(const TreeNode& n, const Ctx& ctx) {
  if (n.kind != Kind::List) Fail(n, "chain", "expected a list of effects");
  std::vector<Effect> out;
  for (const TreeNode& item : n.items) out.push_back(ParseEffect(item, ctx));
  return out;
}

// `count` is the one required key. Only `every` and `jitter` are times, so only they are
// stretched; the two step values may be negative.
Repeat ParseRepeat(const TreeNode& n, const Ctx& ctx) {
  Fields f(n, "repeat", {"count", "every", "jitter", "pitch", "pitch_step", "gain", "gain_step", "pan"});
  Repeat r;
  r.count = Integer(f.Need("count"), "count", 1, 2000);
  r.every = OptSeconds(f, "every", 0, ctx);
  r.jitter = OptSeconds(f, "jitter", 0, ctx);
  r.pitchJitter = Opt(f, "pitch", 0, 0, 24);
  r.pitchStep = Opt(f, "pitch_step", 0, -24, 24);
  r.gainJitter = Opt(f, "gain", 0, 0, 40);
  r.gainStep = Opt(f, "gain_step", 0, -40, 40);
  r.panJitter = Opt(f, "pan", 0, 0, 1);
  f.Done();
  return r;
}

Vowel ParseVowel(const TreeNode& n) {
  return Choice<Vowel>(n, "vowels",
                       {{"a", Vowel::A},
                        {"e", Vowel::E},
                        {"i", Vowel::I},
                        {"o", Vowel::O},
                        {"u", Vowel::U},
                        {"ae", Vowel::Ae},
                        {"uh", Vowel::Uh},
                        {"er", Vowel::Er},
                        {"m", Vowel::M}});
}

// Vowels are either words spread evenly over the sound, or [seconds, word] pairs.
std::vector<VowelKey> ParseVowels(const TreeNode& n, const Ctx& ctx) {
  std::vector<VowelKey> out;
  if (n.kind == Kind::Scalar) {
    // -1 marks a vowel without a time of its own. Seconds yields no negative value, so the mark
    // cannot be mistaken for a real time.
    out.push_back({-1, ParseVowel(n)});
    return out;
  }
  if (n.kind != Kind::List || n.items.empty()) Fail(n, "vowels", "expected a vowel or a list of vowels");
  // The first item settles the form for the whole list; plain after timed and timed after plain
  // both fail below.
  const bool timed = n.items.front().kind == Kind::List;
  for (const TreeNode& item : n.items) {
    if (timed) {
      if (item.kind != Kind::List || item.items.size() != 2)
        Fail(item, "vowels", "each timed vowel is [seconds, vowel]");
      const double t = Seconds(item.items[0], "vowels", ctx);
      if (!out.empty() && t < out.back().time) Fail(item, "vowels", "vowel times must not go back");
      out.push_back({t, ParseVowel(item.items[1])});
    } else {
      if (item.kind != Kind::Scalar)
        Fail(item, "vowels", "mix either plain vowels or [seconds, vowel] pairs");
      out.push_back({-1, ParseVowel(item)});
    }
  }
  return out;
}

// LayerKeys has its own table of these names, so a new source must be added in both places and
// given a branch in ParseSource.
const char* const kSources[] = {"osc", "noise", "voice", "bubbles", "sound"};

// `f` is the layer's own Fields, so the source keys read here are marked for the Done call in
// ParseLayer. `inInstrument` lets a source take its pitch from the played note.
Source ParseSource(Fields& f, const TreeNode& layerNode, const Ctx& ctx, bool inInstrument) {
  std::vector<std::string> found;
  for (const char* s : kSources)
    if (f.Has(s)) found.emplace_back(s);
  if (found.size() != 1)
    Fail(layerNode, "layer",
         found.empty() ? "needs one source: osc, noise, voice, bubbles or sound"
                       : fmt::format("has more than one source ({} and {})", found[0], found[1]));
  const std::string& kind = found.front();
  const TreeNode& head = f.Need(kind);
  if (kind == "osc") {
    OscSource s;
    s.wave = Choice<Wave>(head, "osc",
                          {{"sine", Wave::Sine},
                           {"triangle", Wave::Triangle},
                           {"saw", Wave::Saw},
                           {"square", Wave::Square},
                           {"pulse", Wave::Pulse}});
    if (const TreeNode* n = f.Opt("freq")) s.freq = ParseCurve(*n, "freq", true, 1, 20000, ctx, ctx.pitch);
    if (const TreeNode* n = f.Opt("ratio")) {
      if (s.freq) Fail(*n, "ratio", "give either freq or ratio");
      s.ratio = Number(*n, "ratio", 0.01, 64);
    }
    // Inside an instrument a missing freq is allowed, and NeedsNote then reports the instrument as
    // pitched. Outside one, `ratio` alone is not enough either, since it leaves freq unset.
    if (!s.freq && !inInstrument) Fail(head, "freq", "an oscillator outside an instrument needs a freq");
    s.width = OptCurve(f, "width", 0.5, false, 0.01, 0.99, ctx);
    if (const TreeNode* n = f.Opt("vibrato")) s.vibrato = ParseVibrato(*n, ctx);
    if (const TreeNode* n = f.Opt("fm")) {
      Fields g(*n, "fm", {"ratio", "freq", "index"});
      Fm fm;
      if (const TreeNode* r = g.Opt("ratio")) fm.ratio = Number(*r, "ratio", 0.01, 64);
      if (const TreeNode* q = g.Opt("freq")) {
        if (g.Has("ratio")) Fail(*q, "freq", "give either freq or ratio");
        // A fixed modulator frequency moves with the carrier: 440 and 220 at pitch 2 become 880
        // and 440. A ratio is relative and needs no factor.
        fm.freq = Number(*q, "freq", 0.01, 20000) * ctx.pitch;
      }
      fm.index = ParseCurve(g.Need("index"), "index", false, 0, 100, ctx);
      g.Done();
      s.fm = fm;
    }
    if (const TreeNode* n = f.Opt("ring")) {
      Fields g(*n, "ring", {"freq", "mix"});
      Ring r;
      r.freq = ParseCurve(g.Need("freq"), "freq", true, 0.1, 20000, ctx);
      r.mix = Opt(g, "mix", 1, 0, 1);
      g.Done();
      s.ring = r;
    }
    return s;
  }
  if (kind == "noise") {
    NoiseSource s;
    s.color = Choice<NoiseColor>(head, "noise",
                                 {{"white", NoiseColor::White},
                                  {"pink", NoiseColor::Pink},
                                  {"brown", NoiseColor::Brown},
                                  {"crackle", NoiseColor::Crackle}});
    if (const TreeNode* n = f.Opt("density")) {
      if (s.color != NoiseColor::Crackle) Fail(*n, "density", "only crackle noise has a density");
      s.density = ParseCurve(*n, "density", false, 0.1, 5000, ctx);
    }
    return s;
  }
  if (kind == "voice") {
    VoiceSource s;
    // Hides the TreeNode::Kind alias for the rest of this block, which is why the test on `pitch`
    // below spells the full name.
    struct Kind {
      double formant, pitch, breath;
    };
    const Kind k = Choice<Kind>(head, "voice",
                                {{"man", {1.0, 120, 0.06}},
                                 {"woman", {1.17, 220, 0.1}},
                                 {"child", {1.32, 300, 0.1}},
                                 {"monster", {0.72, 70, 0.12}}});
    // The key multiplies the voice's own scale: woman with formant 1.1 gives 1.17 * 1.1 = 1.287.
    // The pitch factor applies to the pitch curve, not to this.
    s.formantScale = k.formant * Opt(f, "formant", 1, 0.5, 2);
    // The word 'note' leaves s.pitch alone and sets followsNote. A number or point list is scaled
    // by pitch, and so is the voice's default used when the key is absent: woman at pitch 2 gives
    // 440.
    if (const TreeNode* n = f.Opt("pitch"); n && n->kind == TreeNode::Kind::Scalar && n->scalar == "note") {
      if (!inInstrument) Fail(*n, "pitch", "only an instrument's voice can follow the note");
      s.followsNote = true;
    } else {
      s.pitch =
          n ? ParseCurve(*n, "pitch", true, 20, 3000, ctx, ctx.pitch) : Curve::Constant(k.pitch * ctx.pitch);
      // Curve::Constant is given no geometric flag, so it is set here for both ways of making the
      // curve.
      s.pitch.geometric = true;
    }
    s.vowels = f.Opt("vowels") ? ParseVowels(*f.Opt("vowels"), ctx) : std::vector<VowelKey>{{-1, Vowel::A}};
    s.breath = OptCurve(f, "breath", k.breath, false, 0, 1, ctx);
    s.rasp = Opt(f, "rasp", 0, 0, 1);
    if (const TreeNode* n = f.Opt("vibrato")) s.vibrato = ParseVibrato(*n, ctx);
    return s;
  }
  if (kind == "bubbles") {
    BubbleSource s;
    if (head.kind != TreeNode::Kind::Map)
      Fail(head, "bubbles", "expected a map: rate, low, high, rise, decay");
    Fields g(head, "bubbles", {"rate", "low", "high", "rise", "decay"});
    // Dividing by stretch keeps the expected number of bubbles: 40 a second over 1 s becomes 20 a
    // second over 2 s at stretch 2.
    s.rate = ParseCurve(g.Need("rate"), "rate", false, 0, 2000, ctx, 1 / ctx.stretch);
    s.low = Number(g.Need("low"), "low", 20, 20000) * ctx.pitch;
    s.high = Number(g.Need("high"), "high", 20, 20000) * ctx.pitch;
    if (s.high < s.low) Fail(*g.Opt("high"), "high", "must not be below low");
    s.rise = Opt(g, "rise", 2, 0.25, 8);
    s.decay = OptSeconds(g, "decay", 0.06, ctx);
    // The fallback of 0.06 times a positive stretch is above 0, so this fails only for a written
    // key and Opt has a node to return.
    if (s.decay <= 0) Fail(*g.Opt("decay"), "decay", "must be above 0");
    g.Done();
    return s;
  }
  SoundSource s;
  s.name = Word(head, "sound");
  // Speed changes pitch and duration together: pitch 2 gives 2, stretch 2 gives 0.5, and both at 2
  // cancel out to 1.
  s.speed = Opt(f, "speed", 1, 0.1, 10) * ctx.pitch / ctx.stretch;
  return s;
}

// Runs before the Fields constructor has checked the node, hence the Kind test in front of Find.
// The keys depend on the source, so `density` beside `osc` is unknown. With two sources both sets
// are allowed, which leaves the clash for ParseSource to report.
std::vector<std::string_view> LayerKeys(const TreeNode& n) {
  std::vector<std::string_view> keys = {"name", "at", "length", "gain", "pan", "env", "chain", "repeat"};
  static const std::map<std::string, std::vector<std::string_view>> kExtra = {
      {"osc", {"osc", "freq", "ratio", "width", "vibrato", "fm", "ring"}},
      {"noise", {"noise", "density"}},
      {"voice", {"voice", "pitch", "vowels", "breath", "rasp", "vibrato", "formant"}},
      {"bubbles", {"bubbles"}},
      {"sound", {"sound", "speed"}}};
  for (const auto& [source, extra] : kExtra)
    if (n.kind == Kind::Map && n.Find(source)) keys.insert(keys.end(), extra.begin(), extra.end());
  return keys;
}

Layer ParseLayer(const TreeNode& n, const Ctx& ctx, bool inInstrument) {
  Fields f(n, "layer", LayerKeys(n));
  Layer l;
  // Kept for FillLayerLengths, which reports a missing length without having the tree node.
  l.file = n.file;
  l.line = n.line;
  if (const TreeNode* v = f.Opt("name")) l.name = Word(*v, "name");
  l.source = ParseSource(f, n, ctx, inInstrument);
  l.at = OptSeconds(f, "at", 0, ctx);
  if (const TreeNode* v = f.Opt("length")) {
    l.length = Seconds(*v, "length", ctx);
    if (*l.length <= 0) Fail(*v, "length", "must be above 0");
  }
  l.gainDb = Opt(f, "gain", 0, -120, 40);
  l.pan = Opt(f, "pan", 0, -1, 1);
  if (const TreeNode* v = f.Opt("env")) l.envelope = ParseEnvelope(*v, ctx);
  if (const TreeNode* v = f.Opt("chain")) l.chain = ParseChain(*v, ctx);
  if (const TreeNode* v = f.Opt("repeat")) l.repeat = ParseRepeat(*v, ctx);
  f.Done();
  // A written length wins over the end of a breakpoint envelope. Otherwise it stays unset here;
  // FillLayerLengths completes the recipe's own layers but does not visit those of instruments.
  if (!l.length)
    if (const Curve* c = std::get_if<Curve>(&l.envelope)) l.length = c->EndTime();
  return l;
}

std::vector<Layer> ParseLayers(const TreeNode& n, const Ctx& ctx, bool inInstrument) {
  if (n.kind != Kind::List || n.items.empty()) Fail(n, "layers", "expected a list of layers");
  std::vector<Layer> out;
  for (const TreeNode& item : n.items) out.push_back(ParseLayer(item, ctx, inInstrument));
  return out;
}

// ---- music ----

double NoteFrequency(const TreeNode& at, const std::string& token, const std::string& note) {
  // Semitones above C, indexed from A. Octave numbers change at C, so A is 9 and C is 0.
  static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::size_t i = 0;
  const char letter =
      note.empty() ? '?' : static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') Fail(at, token, "not a note (like C4, F#3 or Bb2)");
  int semi = kSemis[letter - 'A'];
  ++i;
  // Only a 'b' after the letter is a flat: 'Bb2' is B flat, while 'b2' is a plain B.
  if (i < note.size() && note[i] == '#')
    semi++, i++;
  else if (i < note.size() && note[i] == 'b')
    semi--, i++;
  int octave = 0;
  auto [p, ec] = std::from_chars(note.data() + i, note.data() + note.size(), octave);
  // A missing octave fails through `ec` and trailing text, as in 'C4x', through the end test.
  // from_chars accepts a minus sign, so negative octaves need their own test.
  if (ec != std::errc() || p != note.data() + note.size() || octave < 0 || octave > 8)
    Fail(at, token, "not a note (like C4, F#3 or Bb2)");
  // C4 is (4 + 1) * 12 + 0 = 60, about 261.6 Hz, and A4 is 69, exactly 440 Hz. 'B#3' also gives
  // 60, since its semitone count runs to 12.
  const int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Splits a pattern into step tokens, checking that every bar between '|' marks is complete.
void AppendTokens(const TreeNode& at, const std::string& name, const std::string& text, int stepsPerBar,
                  std::vector<std::string>& out) {
  // Extraction splits on whitespace, so '|' is a bar mark only when it stands alone.
  std::istringstream in(text);
  std::string token;
  int inBar = 0, bar = 1;
  while (in >> token) {
    if (token == "|") {
      // A mark closes the steps since the previous one, so a mark at the very start closes a bar
      // of 0 steps and fails.
      if (inBar != stepsPerBar)
        Fail(at, name, fmt::format("bar {} has {} steps, a bar has {}", bar, inBar, stepsPerBar));
      inBar = 0;
      ++bar;
      continue;
    }
    out.push_back(token);
    ++inBar;
  }
  // A closing '|' is optional, as inBar is 0 after one. Without marks the text can hold just one
  // bar: with 16 steps per bar, 32 unmarked steps fail. Empty text passes and adds nothing.
  if (inBar != 0 && inBar != stepsPerBar)
    Fail(at, name, fmt::format("bar {} has {} steps, a bar has {}", bar, inBar, stepsPerBar));
}

Instrument ParseInstrument(const TreeNode& n, const std::string& name, const Ctx& ctx) {
  Instrument inst;
  // Without `layers` the whole node is read as one layer. A `gain` there belongs to that layer,
  // under its wider limits, and inst.gainDb keeps its default.
  if (n.kind == Kind::Map && n.Find("layers")) {
    Fields f(n, name, {"layers", "gain"});
    inst.layers = ParseLayers(f.Need("layers"), ctx, true);
    inst.gainDb = Opt(f, "gain", 0, -60, 24);
    f.Done();
  } else {
    inst.layers.push_back(ParseLayer(n, ctx, true));
  }
  return inst;
}

// One layer that takes its pitch from the note is enough. ParseTrack then refuses bare hits like
// 'x', which carry no frequency.
bool NeedsNote(const Instrument& inst) {
  for (const Layer& l : inst.layers) {
    if (const auto* o = std::get_if<OscSource>(&l.source); o && !o->freq) return true;
    if (const auto* v = std::get_if<VoiceSource>(&l.source); v && v->followsNote) return true;
  }
  return false;
}

// Resolves the instrument, flattens `play` into one list of steps, then turns the tokens into
// notes. `music` must already hold its instruments and beat settings.
Track ParseTrack(const TreeNode& n, const Music& music,
                 const std::map<std::string, const TreeNode*>& patterns) {
  Fields f(n, "track", {"name", "instrument", "gain", "pan", "play"});
  Track t;
  t.name = Word(f.Need("name"), "name");
  const TreeNode& instNode = f.Need("instrument");
  t.instrument = Word(instNode, "instrument");
  auto inst = music.instruments.find(t.instrument);
  if (inst == music.instruments.end())
    Fail(instNode, "instrument", fmt::format("no instrument '{}'", t.instrument));
  t.gainDb = Opt(f, "gain", 0, -60, 24);
  t.pan = Opt(f, "pan", 0, -1, 1);
  const TreeNode& play = f.Need("play");
  if (play.kind != Kind::List || play.items.empty()) Fail(play, "play", "expected a list of pattern names");
  f.Done();

  const int stepsPerBar = music.beatsPerBar * music.stepsPerBeat;
  std::vector<std::pair<std::string, const TreeNode*>> steps;  // token and the play entry it came from
  for (const TreeNode& entry : play.items) {
    std::string word = Word(entry, "play");
    int times = 1;
    if (auto star = word.find('*'); star != std::string::npos) {
      // 'riff*4' splits into 'riff' and '4'. The copied node keeps the entry's file and line, so a
      // bad count is reported at the right place; 'riff*' fails as an empty number.
      TreeNode count = entry;
      count.scalar = word.substr(star + 1);
      times = Integer(count, "play", 1, 256);
      word = word.substr(0, star);
    }
    auto p = patterns.find(word);
    if (p == patterns.end()) Fail(entry, "play", fmt::format("no pattern '{}'", word));
    std::vector<std::string> tokens;
    // Incomplete bars are reported at the pattern's own line, whereas bad tokens below point to
    // the play entry.
    AppendTokens(*p->second, word, p->second->scalar, stepsPerBar, tokens);
    for (int k = 0; k < times; ++k)
      for (const std::string& tok : tokens) steps.emplace_back(tok, &entry);
  }

  const bool needsNote = NeedsNote(inst->second);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& [tok, entry] = steps[i];
    if (tok == ".") continue;
    if (tok == "-") {
      // The hold must fall on the first step after the last note's gate. In 'C4 - . -', with a
      // gate starting at 1, the last '-' is step 3 but the gate ends at 2, so it fails. Steps run
      // on across entries, so a pattern may open by holding the previous one's note.
      if (t.notes.empty() || t.notes.back().step + t.notes.back().gateSteps != static_cast<int>(i))
        Fail(*entry, "play", "a hold '-' must follow a note or another hold");
      t.notes.back().gateSteps++;
      continue;
    }
    NoteEvent ev;
    ev.step = static_cast<int>(i);
    std::string body = tok;
    if (tok == "x" || tok == "X" || tok == "o") {
      ev.velocity = tok == "X" ? 1.0 : tok == "o" ? 0.5 : 0.8;
      if (needsNote)
        Fail(*entry, "play",
             fmt::format("instrument '{}' is pitched; give notes, not '{}'", t.instrument, tok));
    } else {
      // The accent covers the whole chord and must come off before the split: 'C4+E4!' gives two
      // notes at velocity 1.0.
      if (body.back() == '!')
        ev.velocity = 1.0, body.pop_back();
      else if (body.back() == '?')
        ev.velocity = 0.5, body.pop_back();
      std::size_t start = 0;
      // The `<=` makes a trailing plus an error: 'C4+' leaves start at 3, equal to the size, and
      // the empty name fails in NoteFrequency. For 'C4+E4' start ends at 6, past the size of 5.
      while (start <= body.size()) {
        const std::size_t plus = std::min(body.find('+', start), body.size());
        ev.freqs.push_back(NoteFrequency(*entry, "play", body.substr(start, plus - start)));
        start = plus + 1;
      }
    }
    // Tokens in patterns are checked here, where the play entry gives them a line.
    t.notes.push_back(std::move(ev));
  }
  // Rests and holds count too, so tracks can be compared by length whatever they play.
  t.totalSteps = static_cast<int>(steps.size());
  return t;
}

// Takes the recipe's own Fields, so the four music keys are marked there and pass the Done call in
// ParseRecipe.
Music ParseMusic(Fields& top, const Ctx& ctx) {
  Music m;
  {
    Fields f(top.Need("music"), "music", {"tempo", "beats_per_bar", "steps_per_beat", "swing"});
    m.tempo = Number(f.Need("tempo"), "tempo", 20, 400);
    m.beatsPerBar = f.Opt("beats_per_bar") ? Integer(*f.Opt("beats_per_bar"), "beats_per_bar", 1, 16) : 4;
    m.stepsPerBeat = f.Opt("steps_per_beat") ? Integer(*f.Opt("steps_per_beat"), "steps_per_beat", 1, 8) : 4;
    m.swing = Opt(f, "swing", 0, 0, 0.5);
    f.Done();
  }
  {
    const TreeNode& insts = top.Need("instruments");
    if (insts.kind != Kind::Map || insts.fields.empty())
      Fail(insts, "instruments", "expected a map of instruments");
    for (const auto& [name, body] : insts.fields)
      m.instruments.emplace(name, ParseInstrument(body, name, ctx));
  }
  // Points into the tree instead of copying, which keeps each pattern's file and line for
  // AppendTokens.
  std::map<std::string, const TreeNode*> patterns;
  {
    const TreeNode& pats = top.Need("patterns");
    if (pats.kind != Kind::Map || pats.fields.empty()) Fail(pats, "patterns", "expected a map of patterns");
    for (const auto& [name, body] : pats.fields) {
      if (body.kind != Kind::Scalar) Fail(body, name, "a pattern is one line of steps");
      patterns.emplace(name, &body);
    }
  }
  const TreeNode& tracks = top.Need("tracks");
  if (tracks.kind != Kind::List || tracks.items.empty()) Fail(tracks, "tracks", "expected a list of tracks");
  for (const TreeNode& t : tracks.items) {
    // `m` is still being filled, but its instruments and beat settings are complete by now, and
    // ParseTrack needs those.
    m.tracks.push_back(ParseTrack(t, m, patterns));
    if (m.tracks.size() > 1 && m.tracks.back().totalSteps != m.tracks.front().totalSteps)
      Fail(t, "play",
           fmt::format("track '{}' lasts {} steps but '{}' lasts {}", m.tracks.back().name,
                       m.tracks.back().totalSteps, m.tracks.front().name, m.tracks.front().totalSteps));
  }
  // The loop has held every track to the first one's step count, so the first speaks for all; the
  // list is known not to be empty.
  m.totalSteps = m.tracks.front().totalSteps;
  return m;
}

void FillLayerLengths(Recipe& r) {
  for (Layer& l : r.layers) {
    // Layers that play another sound may stay without a length, even when the recipe has none.
    if (l.length || std::holds_alternative<SoundSource>(l.source)) continue;
    if (!r.length)
      throw RecipeFault(l.file, l.line, "length",
                        "a layer needs a length (or the recipe one, or a breakpoint env)");
    // A crossfaded loop needs material beyond its end for the seam: length 4, seam 0.5 and a layer
    // at 1 give 3.5. A layer starting past the end would come out negative and gets 0.001 instead.
    const double extra = r.loop && r.seam == Seam::Crossfade ? r.seamSeconds : 0;
    l.length = std::max(0.001, *r.length + extra - l.at);
  }
}

}  // namespace

Recipe ParseRecipe(const TreeNode& tree, const std::string& name) {
  Fields f(tree, name);
  Recipe r;
  r.name = name;
  r.file = tree.file;
  f.Opt("base");   // resolved by the loader
  f.Opt("about");  // a note for people
  Ctx ctx;
  // Read before the chain and layers, whose times and frequencies depend on ctx. The pointers are
  // kept so that the music branch can reject either key at its own line.
  const TreeNode* pitch = f.Opt("pitch");
  const TreeNode* stretch = f.Opt("stretch");
  if (pitch) ctx.pitch = Number(*pitch, "pitch", 0.1, 10);
  if (stretch) ctx.stretch = Number(*stretch, "stretch", 0.1, 10);

  const bool isMusic = f.Has("music");
  if (const TreeNode* n = f.Opt("loop"))
    r.loop = Boolean(*n, "loop");
  else
    r.loop = isMusic;
  if (isMusic) r.seam = Seam::Wrap;
  // Must follow `loop`, whose value decides whether a seam is allowed. Anything but 'wrap' is read
  // as the crossfade time in seconds.
  if (const TreeNode* n = f.Opt("seam")) {
    if (!r.loop) Fail(*n, "seam", "only a loop has a seam");
    if (n->kind == Kind::Scalar && n->scalar == "wrap") {
      r.seam = Seam::Wrap;
    } else {
      r.seam = Seam::Crossfade;
      r.seamSeconds = Number(*n, "seam", 0.005, 5);
    }
  }
  if (const TreeNode* n = f.Opt("seed")) r.seed = static_cast<std::uint64_t>(Integer(*n, "seed", 0, 1 << 30));
  if (const TreeNode* n = f.Opt("loudness")) {
    // 'keep' clears the loudness target, while an absent key leaves the Recipe default in place.
    if (n->kind == Kind::Scalar && n->scalar == "keep")
      r.loudnessDb.reset();
    else
      r.loudnessDb = Number(*n, "loudness", -60, -3);
  }
  // -1 is both the fallback and the upper limit, so a recipe can only lower its peak.
  r.peakDb = Opt(f, "peak", -1, -60, -1);
  r.gainDb = Opt(f, "gain", 0, -60, 24);
  if (const TreeNode* n = f.Opt("chain")) r.chain = ParseChain(*n, ctx);

  if (isMusic) {
    for (const char* key : {"length", "layers"})
      if (const TreeNode* n = f.Opt(key))
        Fail(*n, key, "a music recipe takes its length and parts from its tracks");
    if (pitch || stretch)
      Fail(pitch ? *pitch : *stretch, pitch ? "pitch" : "stretch", "music changes by its tempo");
    r.music = ParseMusic(f, ctx);
    r.length = r.music->totalSteps * r.music->StepSeconds();
  } else {
    // Asked for by name because Done would merely call them unknown and not say that `music` is
    // missing.
    for (const char* key : {"instruments", "tracks", "patterns"})
      if (const TreeNode* n = f.Opt(key)) Fail(*n, key, "belongs to a music recipe (one with 'music:')");
    if (const TreeNode* n = f.Opt("length")) {
      r.length = Seconds(*n, "length", ctx);
      // Checks the stretched length: a written 0.05 with stretch 0.1 becomes 0.005 and fails.
      if (*r.length < 0.01) Fail(*n, "length", "must be at least 0.01 s");
    }
    if (r.loop && !r.length) Fail(tree, "length", "a loop needs a length");
    r.layers = ParseLayers(f.Need("layers"), ctx, false);
    // Needs the loop, seam and recipe length settled above, and the layers with their own lengths
    // already in.
    FillLayerLengths(r);
  }
  f.Done();
  return r;
}

namespace {

// Resolves the oldest ancestor first and lays each child over the result. `chain` lists the names
// visited so far and is shared by all levels, so a cycle ends in an error instead of endless
// recursion.
TreeNode ResolveBases(TreeNode tree, const std::filesystem::path& dir, std::vector<std::string>& chain) {
  const TreeNode* base = tree.Find("base");
  if (!base) return tree;
  const std::string baseName = Word(*base, "base");
  if (std::find(chain.begin(), chain.end(), baseName) != chain.end())
    Fail(*base, "base", fmt::format("'{}' inherits from itself", baseName));
  chain.push_back(baseName);
  TreeNode parent;
  try {
    parent = LoadTree(dir, baseName);
  } catch (const ContentError& e) {
    if (e.Line() == 0) Fail(*base, "base", fmt::format("no such sound recipe '{}'", baseName));
    throw;
  }
  // Outside the try, so a missing grandparent is reported once, at the `base` line of the parent
  // that names it.
  parent = ResolveBases(std::move(parent), dir, chain);
  return MergeTrees(std::move(parent), tree);
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& dir, std::string_view name) {
  // Starting with the recipe's own name catches a base that leads back to it, such as a to b to a.
  std::vector<std::string> chain{std::string(name)};
  return ParseRecipe(ResolveBases(LoadTree(dir, name), dir, chain), std::string(name));
}

Recipe ParseRecipeText(std::string_view yaml, const std::string& file, const std::filesystem::path& dir) {
  // The name is the file name without folder or extension: 'sounds/scream.yaml' gives 'scream', so
  // a `base: scream` in that text counts as inheriting from itself.
  std::string name = std::filesystem::path(file).stem().string();
  std::vector<std::string> chain{name};
  return ParseRecipe(ResolveBases(ParseTree(yaml, file), dir, chain), name);
}

}  // namespace eng::sound
