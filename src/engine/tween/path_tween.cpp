/*
 * Makes the path component known to content and drives one tween on its behalf. Play, Pause and
 * Restart each build the tween through Make if there is none yet, and otherwise act on the handle
 * kept in tween_. Once made_ is set it stays set, so the fields are read a single time and later
 * changes to them do not reach the tween.
 */
#include "engine/tween/path_tween.hpp"

#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"

namespace eng {

namespace {
// Registration runs as the initializer of this constant, so no function has to be called for it.
const bool registered = [] {
  std::vector<std::pair<std::string, Ease>> eases;
  // Counts on the eases being numbered from 0 without gaps and on InOutBounce being the last; an
  // ease added after it would get no name here.
  for (int i = 0; i <= int(Ease::InOutBounce); ++i)
    eases.emplace_back(std::string(EaseName(Ease(i))), Ease(i));
  EnumNames<Ease>::Set(std::move(eases));
  EnumNames<LoopType>::Set(
      {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
  EnumNames<PathShape>::Set({{"Polyline", PathShape::Polyline}, {"Smooth", PathShape::Smooth}});
  EnumNames<Space>::Set({{"World", Space::World}, {"Local", Space::Local}});
  return RegisterComponent<PathTween>("PathTween", [](auto& t) {
    t.Field("waypoints", &PathTween::waypoints);
    t.Field("duration", &PathTween::duration);
    t.Field("speedBased", &PathTween::speedBased);
    t.Field("loops", &PathTween::loops);
    t.Field("loopType", &PathTween::loopType);
    t.Field("ease", &PathTween::ease);
    t.Field("shape", &PathTween::shape);
    t.Field("space", &PathTween::space);
    t.Field("relative", &PathTween::relative);
    t.Field("closed", &PathTween::closed);
    t.Field("orientAlongPath", &PathTween::orientAlongPath);
    t.Field("delay", &PathTween::delay);
    t.Field("autoPlay", &PathTween::autoPlay);
    t.Operation("Play", &PathTween::Play);
    t.Operation("Pause", &PathTween::Pause);
    t.Operation("Restart", &PathTween::Restart);
  });
}();
}  // namespace

void PathTween::Start() {
  if (autoPlay) Play();
}

void PathTween::Awake() {
  if (!waypoints.empty()) return;
  const auto source = SourceTemplateOf(GetObject());
  throw ContentError(source ? source->File().string() : "", 0, "waypoints",
                     "the path of '" + GetObject().Path() + "' has no waypoints");
}

void PathTween::Make() {
  PathOptions options;
  options.shape = shape;
  options.space = space;
  options.orient = orientAlongPath ? Orient::AlongPath : Orient::None;
  options.ends = closed ? PathCurve::Ends::Closed : PathCurve::Ends::Open;
  // The waypoints are passed by value, so the component keeps its own list.
  tween_ = GetWorld().Get<TweenSystem>().Path(GetObject(), waypoints, duration, options);
  tween_.Ease(ease).Loops(loops, loopType).Delay(delay);
  if (relative) tween_.Relative();
  if (speedBased) tween_.SpeedBased();
  // Set last: if making the tween throws, the next call tries again.
  made_ = true;
}

void PathTween::Play() {
  // Asks made_ and not whether the handle is active, because a finished course is inactive too and
  // must not be made anew by Play.
  if (!made_)
    Make();
  else
    tween_.Play();
}

void PathTween::Pause() {
  // A pause before the first play makes the course now, paused, so that a later play goes on from the start.
  if (!made_) {
    Make();
  }
  tween_.Pause();
}

void PathTween::Restart() {
  if (!made_)
    Make();
  else
    tween_.Restart();
}

}  // namespace eng
