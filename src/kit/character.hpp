// Every animated person, animal and machine of a level wears a Character: one small vocabulary over its
// skeleton for the level scripts (play a named animation now or after the current one, clear it, face left or
// right, sort, fade, change speed, show or hide after a delay, copy one figure's look and pose onto another).
// The animation calls return the new track entry, to which scripts attach their completion and event
// callbacks.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/renderer_component.hpp"
#include "engine/scene/handle.hpp"

// Declared only: a unit that uses keyframe animators as well cannot include the skeleton's headers beside
// them.
namespace eng {
class SkeletonAnimation;
class TrackEntry;
enum class Loop;
}  // namespace eng
class TurnOffSlotSkeletonAnimation;

// Whether asking for the animation that already plays starts it again.
enum class Restart { No, Yes };

// What CopyToCharacter carries over besides the look and the pose.
struct CopyParts {
  bool position = false;       // the world position of the figure
  bool localPosition = false;  // the local position of the skeleton's object
  bool angle = false;          // the world rotation
  bool scale = false;          // the skeleton's world scale, as the copy's local scale
};

class Character : public eng::Component {
 public:
  // The last animation asked for on track 0; follows what the skeleton plays whenever the references are
  // taken.
  std::string animAction;
  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
  float ratioAlphaColor = 1;
  // The skeleton's own renderer.
  eng::Handle<eng::RendererComponent> meshRenderer;
  // Further renderers that share the figure's sorting order and opacity (a held prop, a shadow).
  std::vector<eng::Handle<eng::RendererComponent>> renderer;
  eng::Handle<TurnOffSlotSkeletonAnimation> turnOffSlotSkeletonAnimation;
  // The one colour every renderer of the figure is tinted with once it has been faded.
  std::optional<eng::Color> mpb;
  bool isDirectRight = true;
  // The figure's normal sorting order; taken from its renderers when left at 0.
  int defaultLayer = 0;

  // Ends whatever plays on track 0 at once.
  virtual void SetEmptyCharacter();
  // For content events: the animation looped, from its start.
  virtual void SetActionCharacterEvent(const std::string& name);
  // Plays the animation on track 0 in place of the current one. Returns no entry (and changes nothing) when
  // told not to restart and that animation is the one asked for last.
  virtual eng::Handle<eng::TrackEntry> SetActionCharacter(const std::string& name, eng::Loop loop,
                                                          Restart isSetNew);
  // Queues the animation behind the current one, `delay` seconds in and crossfading over `mixDuration`.
  virtual eng::Handle<eng::TrackEntry> AddActionCharacter(const std::string& name, eng::Loop loop,
                                                          float delay, Restart isSetNew, float mixDuration);
  // Plays a one-off gesture on an upper track over whatever track 0 plays (a glance, a flinch, a shake of
  // the head), fading the track back out over the gesture's last `fadeOut` seconds. Track 0 and animAction
  // are left as they are. Returns the gesture's entry.
  eng::Handle<eng::TrackEntry> PlayOver(int track, const std::string& name, float fadeOut);
  // Ends the gesture on that upper track: fades it out over `fadeOut` seconds, or at once at 0. Nothing
  // when the track is empty.
  void EndOver(int track, float fadeOut);

  void GetRefs();
  int GetLayer() const;
  void SortLayer(int layer);
  void SortDefaultLayer() { SortLayer(defaultLayer); }
  void SetOpacity(float ratio);
  void SetDirectRight();
  void SetDirectLeft();
  void SetDirectFlip();
  void SetTimeScale(float timeScale);
  // Takes the references at once and shows the figure `timeWait` seconds of game time later.
  void SetActive(float timeWait);
  void SetInActive(float timeWait);
  // Makes `characterCopy` look like this figure now: same rig, same animation at the same moment, same
  // opacity.
  void CopyToCharacter(Character& characterCopy, CopyParts parts);

  eng::SkeletonAnimation& Skeleton() const;

 protected:
  void Awake() override;

 private:
  eng::Handle<eng::TrackEntry> Started(eng::Handle<eng::TrackEntry> entry);
  void ShowAfter(float seconds, bool active);
  // Set by SetEmptyCharacter: the empty name then stays empty instead of following the skeleton.
  bool emptied_ = false;
};
