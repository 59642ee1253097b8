#include "sheet_props.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rigview {

namespace {

// A red rubber ball with a cream band, lit from the upper left.
constexpr const char* kBall = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<defs><clipPath id="b"><circle cx="30" cy="30" r="24"/></clipPath></defs>
<g clip-path="url(#b)"><circle cx="30" cy="30" r="24" fill="#C9304F"/><circle cx="27" cy="27" r="22" fill="#EF476F"/>
<path d="M 2,34 C 16,22 44,22 58,34 L 58,44 C 44,32 16,32 2,44 Z" fill="#FFF4DC"/>
<ellipse cx="21" cy="17" rx="7" ry="4.5" fill="#FFB3C4" transform="rotate(-30 21 17)"/></g>
<circle cx="30" cy="30" r="24" fill="none" stroke="#2B2135" stroke-width="5"/>
</svg>)svg";

// A round wooden stool: a thick seat on three splayed legs with a rung.
constexpr const char* kStool = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">
<g fill="#B9794B" stroke="#2B2135" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
<path d="M 26,22 L 14,96 L 26,96 L 38,24 Z"/><path d="M 94,22 L 106,96 L 94,96 L 82,24 Z"/>
<path d="M 54,24 L 54,92 L 66,92 L 66,24 Z" fill="#8E5A35"/>
<path d="M 20,64 C 44,70 76,70 100,64" fill="none" stroke-width="6"/></g>
<path d="M 8,14 C 8,4 112,4 112,14 L 112,22 C 112,32 8,32 8,22 Z" fill="#8E5A35" stroke="#2B2135" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="60" cy="13" rx="52" ry="8" fill="#D4935F" stroke="#2B2135" stroke-width="5"/>
<path d="M 26,11 C 40,8 60,8 74,10" fill="none" stroke="#F0B987" stroke-width="4" stroke-linecap="round"/>
</svg>)svg";

// A roast drumstick: a browned, lumpy leg on a cream bone with two knobs.
constexpr const char* kTreat = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="100" viewBox="0 0 140 100">
<g stroke="#2B2135" stroke-width="5" stroke-linejoin="round">
<path d="M 86,42 L 112,34 C 112,20 134,20 130,36 C 142,42 132,60 120,52 L 90,60 Z" fill="#FFF4DC"/>
<path d="M 14,50 C 8,22 40,6 64,14 C 82,20 94,34 92,50 C 90,68 72,84 48,86 C 26,88 18,72 14,50 Z" fill="#A5562A"/></g>
<path d="M 22,48 C 20,28 44,16 62,22 C 76,27 84,38 82,48 C 70,40 40,38 22,48 Z" fill="#D9793A"/>
<ellipse cx="42" cy="30" rx="9" ry="5" fill="#F2A65E" transform="rotate(-20 42 30)"/>
</svg>)svg";

constexpr const char* kBallKey = "sheet/ball";
constexpr const char* kStoolKey = "sheet/stool";
constexpr const char* kTreatKey = "sheet/treat";

std::optional<eng::Vec2> Joint(const PosedFrame& frame, std::string_view bone) {
  const auto it = frame.joints.find(bone);
  if (it == frame.joints.end()) return std::nullopt;
  return it->second;
}

std::optional<float> EventTime(const FigurePoser& poser, const std::string& animation, std::string_view name) {
  for (const eng::AnimationEvent& e : poser.Data().GetAnimation(animation).events)
    if (e.name == name) return e.time;
  return std::nullopt;
}

// `picture` drawn `width` world units wide, its (0..1, 0..1) point `anchor` on `at` (picture y runs down).
eng::SkeletonDrawItem Placed(PictureBank& pictures, const char* picture, eng::Vec2 at, float width,
                             float height, eng::Vec2 anchor) {
  const eng::Vec2 size = pictures.Size(picture);
  const float sx = width / size.x, sy = height / size.y;
  eng::SkeletonDrawItem item;
  item.image = picture;
  item.transform = eng::Affine{sx, 0, 0, -sy, at.x - anchor.x * width, at.y + anchor.y * height};
  return item;
}

void Include(PosedFrame& frame, PictureBank& pictures, const eng::SkeletonDrawItem& item) {
  const eng::Vec2 size = pictures.Size(item.image);
  for (eng::Vec2 corner : {eng::Vec2{0, 0}, eng::Vec2{size.x, 0}, eng::Vec2{0, size.y}, size})
    frame.bounds.Add(item.transform.Apply(corner));
}

}  // namespace

void AddSheetPictures(PictureBank& pictures) {
  pictures.Add(kBallKey, eng::SvgDocument::Parse(kBall, "sheet ball"));
  pictures.Add(kStoolKey, eng::SvgDocument::Parse(kStool, "sheet stool"));
  pictures.Add(kTreatKey, eng::SvgDocument::Parse(kTreat, "sheet treat"));
}

void AddSheetProp(PictureBank& pictures, const FigurePoser& poser, const std::vector<std::string>& look,
                  const std::string& animation, float time, PosedFrame& frame) {
  if (animation.empty()) return;
  const bool human = Joint(frame, "hold-f").has_value();
  const bool monster = Joint(frame, "mouth-point").has_value() && Joint(frame, "items").has_value();

  if (human && animation == "Throw") {
    // In the near fist until the throw, then off forwards on a rising arc, out of the frame soon after.
    const float release =
        EventTime(poser, animation, "throw").value_or(poser.Data().GetAnimation(animation).duration);
    constexpr float kFlight = 0.3f;  // seconds the ball stays in sight once thrown
    eng::Vec2 at = *Joint(frame, "hold-f");
    if (time > release + kFlight) return;
    if (time > release) {
      const PosedFrame letGo = poser.Pose(look, animation, release, -1);
      const float dt = time - release;
      at = *Joint(letGo, "hold-f") + eng::Vec2{6.f * dt, 2.5f * dt - 3.f * dt * dt};
    }
    const eng::SkeletonDrawItem ball = Placed(pictures, kBallKey, at, 0.5f, 0.5f, {0.5f, 0.5f});
    Include(frame, pictures, ball);
    frame.items.push_back(ball);
    return;
  }
  if (human && (animation == "Sit" || animation == "Sit_Loop")) {
    // Under the seat of the settled pose, standing on the ground, behind the figure.
    const PosedFrame seated = poser.Pose(look, "Sit_Loop", 0, -1);
    const eng::Vec2 hip = *Joint(seated, "hip");
    const float top = std::max(hip.y - 0.1f, 0.3f);
    const eng::SkeletonDrawItem stool =
        Placed(pictures, kStoolKey, {hip.x - 0.15f, 0}, 1.6f, top + 0.1f, {0.5f, 1});
    Include(frame, pictures, stool);
    frame.items.insert(frame.items.begin() + std::min<size_t>(1, frame.items.size()), stool);
    return;
  }
  if (monster && animation == "Eat") {
    // Waits above the head, sets off on the clap and swoops down into the open mouth, shrinking as it goes
    // in; the jaws shut on it and hold it clamped for a moment before it is gone.
    constexpr float kClamped = 0.14f;  // seconds the shut jaws are seen biting on it
    const float start = EventTime(poser, animation, "VoiTay").value_or(0);
    const float bite = EventTime(poser, animation, "Eat").value_or(poser.Data().GetAnimation(animation).duration);
    if (time >= bite + kClamped) return;
    // The middle of the mouth as drawn now (the picture of the slot), so the treat goes in between the lips.
    std::optional<size_t> mouthItem;
    for (size_t n = 0; n < frame.items.size(); ++n)
      if (frame.items[n].image.find("mouth-") != std::string::npos) mouthItem = n;
    eng::Vec2 to = *Joint(frame, "mouth-point");
    if (mouthItem) {
      const eng::SkeletonDrawItem& mouth = frame.items[*mouthItem];
      to = mouth.transform.Apply(pictures.Size(mouth.image) * 0.5f);
    }
    const eng::Vec2 from = *Joint(frame, "items");
    const float flown = time <= start ? 0 : std::clamp((time - start) / (bite - start), 0.f, 1.f);
    const float k = 1 - (1 - flown) * (1 - flown);
    // over a hump, then down into the mouth
    const eng::Vec2 over = from + eng::Vec2{0.5f * (to.x - from.x), 0.25f};
    const eng::Vec2 at = from * ((1 - k) * (1 - k)) + over * (2 * k * (1 - k)) + to * (k * k);
    const bool clamped = time >= bite;
    const float width = clamped ? 1.8f : 2.2f * (1 - 0.2f * k);
    const float height = width * 100.f / 140.f * (clamped ? 0.7f : 1.f);
    eng::SkeletonDrawItem treat = Placed(pictures, kTreatKey, at, width, height, {0.5f, 0.5f});
    Include(frame, pictures, treat);
    // in front of everything on its way; once between the lips, in front of the mouth only, so that the
    // hands and the rest drawn after the mouth pass over it
    const bool inMouth = clamped || flown > 0.9f;
    const size_t slot = mouthItem && inMouth ? *mouthItem + 1 : frame.items.size();
    frame.items.insert(frame.items.begin() + static_cast<std::ptrdiff_t>(slot), treat);
  }
}

std::string Gloss(const std::string& name) {
  if (name == "VoiTay") return "clap";
  return "";
}

}  // namespace rigview
