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

// An iron anvil: a flat face with a horn to the left, a waist and a wide foot, lit from the upper left.
constexpr const char* kAnvil = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="170" height="104" viewBox="0 0 170 104">
<g stroke="#2B2135" stroke-width="5" stroke-linejoin="round">
<path d="M 44,10 L 160,10 L 160,40 C 138,42 124,50 120,64 L 120,76 L 146,76 L 146,96 L 32,96 L 32,76 L 60,76 L 60,64 C 56,50 48,44 40,40 C 24,38 10,28 5,12 C 18,14 32,12 44,10 Z" fill="#4A5164"/></g>
<path d="M 46,15 L 155,15 L 155,24 L 46,24 C 34,25 22,22 14,18 C 26,18 36,16 46,15 Z" fill="#9AA5B8"/>
<path d="M 66,64 C 66,54 62,48 58,44 L 112,44 C 106,50 104,56 104,66 Z" fill="#353A4A"/>
<path d="M 38,82 L 140,82 L 140,90 L 38,90 Z" fill="#5E677D"/>
</svg>)svg";

// A banana skin lying open on the floor, its three flaps splayed.
constexpr const char* kPeel = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="130" height="70" viewBox="0 0 130 70">
<g stroke="#2B2135" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
<path d="M 60,52 C 40,50 18,56 6,48 C 18,40 40,38 58,42 Z" fill="#FFC93C"/>
<path d="M 70,52 C 90,50 112,58 124,50 C 112,40 90,38 72,42 Z" fill="#FFC93C"/>
<path d="M 56,58 C 54,40 58,22 66,8 C 74,22 78,40 74,58 C 70,64 60,64 56,58 Z" fill="#FFD95E"/>
<path d="M 62,8 L 66,2 L 70,8" fill="#8E5A35"/></g>
<path d="M 62,52 C 62,40 64,26 66,16 C 68,28 70,40 69,52 Z" fill="#FFF4DC"/>
<path d="M 18,47 C 30,44 42,44 54,46" fill="none" stroke="#E0A82A" stroke-width="3" stroke-linecap="round"/>
<path d="M 76,46 C 90,45 104,47 114,50" fill="none" stroke="#E0A82A" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="65" cy="62" rx="34" ry="5" fill="#2B2135" opacity="0.18"/>
</svg>)svg";

constexpr const char* kBallKey = "sheet/ball";
constexpr const char* kStoolKey = "sheet/stool";
constexpr const char* kTreatKey = "sheet/treat";
constexpr const char* kAnvilKey = "sheet/anvil";
constexpr const char* kPeelKey = "sheet/peel";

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
  pictures.Add(kAnvilKey, eng::SvgDocument::Parse(kAnvil, "sheet anvil"));
  pictures.Add(kPeelKey, eng::SvgDocument::Parse(kPeel, "sheet peel"));
}

void AddSheetProp(PictureBank& pictures, const FigurePoser& poser, const std::vector<std::string>& look,
                  const std::string& animation, float time, PosedFrame& frame) {
  if (animation.empty()) return;
  const bool human = Joint(frame, "hold-f").has_value();
  const bool monster = Joint(frame, "mouth-point").has_value() && Joint(frame, "items").has_value();

  if (human && animation == "Throw") {
    // In the near fist until the throw, then off forwards on a rising arc, out of the frame soon after. On
    // the throw itself it is already a little clear of the fingers, so the open hand that let go is seen.
    const float release =
        EventTime(poser, animation, "throw").value_or(poser.Data().GetAnimation(animation).duration);
    constexpr float kFlight = 0.3f;   // seconds the ball stays in sight once thrown
    constexpr float kClear = 0.34f;   // how far ahead of the fingers it is on the throw
    eng::Vec2 at = *Joint(frame, "hold-f");
    if (time > release + kFlight) return;
    if (time >= release) {
      const PosedFrame letGo = poser.Pose(look, animation, release, -1);
      const float dt = time - release;
      at = *Joint(letGo, "hold-f") + eng::Vec2{kClear + 6.f * dt, 0.06f + 2.5f * dt - 3.f * dt * dt};
    }
    const eng::SkeletonDrawItem ball = Placed(pictures, kBallKey, at, 0.5f, 0.5f, {0.5f, 0.5f});
    Include(frame, pictures, ball);
    frame.items.push_back(ball);
    return;
  }
  if (human && (animation == "Die_Flat" || animation == "Die_Flat_Loop")) {
    // Drops from high above, faster and faster, onto the crown on the hit, and stays sitting on the
    // flattened figure after it.
    constexpr float kWidth = 1.7f, kHeight = kWidth * 104.f / 170.f, kDrop = 5.f;
    const float hit = animation == "Die_Flat" ? EventTime(poser, animation, "hit").value_or(0) : 0;
    eng::Vec2 at = *Joint(frame, "hat");
    if (time < hit) {
      const PosedFrame struck = poser.Pose(look, animation, hit, -1);
      const float left = 1 - time / hit;
      at = *Joint(struck, "hat") + eng::Vec2{0, kDrop * (1 - (1 - left) * (1 - left))};
    }
    const eng::SkeletonDrawItem anvil = Placed(pictures, kAnvilKey, at, kWidth, kHeight, {0.52f, 0.96f});
    Include(frame, pictures, anvil);
    frame.items.push_back(anvil);
    return;
  }
  if (human && animation == "Pick") {
    // Resting on the floor right where the hand closes on it at the grab, then under the near fist's
    // grip (the fist on top of it) as it comes up.
    constexpr float kRadius = 0.25f, kUnderFist = 0.08f;
    const float grab = EventTime(poser, animation, "grab").value_or(0);
    eng::Vec2 at = *Joint(frame, "hold-f") - eng::Vec2{0, kUnderFist};
    if (time <= grab) {
      const PosedFrame grabbed = poser.Pose(look, animation, grab, -1);
      at = {Joint(grabbed, "hold-f")->x, kRadius};
    }
    at.y = std::max(at.y, kRadius);
    const eng::SkeletonDrawItem ball = Placed(pictures, kBallKey, at, 0.5f, 0.5f, {0.5f, 0.5f});
    Include(frame, pictures, ball);
    frame.items.push_back(ball);
    return;
  }
  if (human && animation == "Slip") {
    // Under the near foot as it steps down onto it; on the slip it squirts out forwards in a hop and
    // skids to a stop well ahead.
    const float slip = EventTime(poser, animation, "slip").value_or(0);
    const PosedFrame stepping = poser.Pose(look, animation, 0, -1);
    float x = Joint(stepping, "foot-f")->x + 0.2f, y = 0;
    if (time > slip) {
      const float dt = time - slip;
      x += std::min(6.f * dt, 2.2f);
      y = std::max(0.f, 3.f * dt - 9.f * dt * dt);
    }
    const eng::SkeletonDrawItem peel = Placed(pictures, kPeelKey, {x, y}, 1.4f, 1.4f * 70.f / 130.f, {0.5f, 0.9f});
    Include(frame, pictures, peel);
    frame.items.push_back(peel);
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
    // Waits above the head, sets off on the clap, swings out round the side and swoops into the open mouth,
    // shrinking as it goes in; the jaws shut on it and hold it clamped for a moment before it is gone.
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
    // out to the side, clear of the head, then round and in between the lips from the front
    const eng::Vec2 over = {from.x + 4.8f, 0.5f * (from.y + to.y) + 0.6f};
    const eng::Vec2 at = from * ((1 - k) * (1 - k)) + over * (2 * k * (1 - k)) + to * (k * k);
    const bool clamped = time >= bite;
    const float width = clamped ? 1.8f : 2.2f * (1 - 0.2f * k);
    const float height = width * 100.f / 140.f;
    // clamped: the meat behind the shut jaws, the bone poking out at the corner of the mouth
    eng::SkeletonDrawItem treat =
        Placed(pictures, kTreatKey, clamped ? to + eng::Vec2{1.05f, 0.05f} : at, width, height, {0.5f, 0.5f});
    Include(frame, pictures, treat);
    // in front of everything on its way; once between the lips, in front of the mouth only, so that the
    // hands and the rest drawn after the mouth pass over it; bitten, behind the mouth
    const bool inMouth = clamped || flown > 0.9f;
    const size_t slot = mouthItem && inMouth ? *mouthItem + (clamped ? 0 : 1) : frame.items.size();
    frame.items.insert(frame.items.begin() + static_cast<std::ptrdiff_t>(slot), treat);
  }
}

std::string Gloss(const std::string& name) {
  if (name == "VoiTay") return "clap";
  return "";
}

}  // namespace rigview
