// The base of every level script: the data each level template fills in (end-item spawn points, blood
// figures, hint steps, the banner, the level's renderers) and what is the same for every level: Win and Lose,
// the end-of-level sequence that brings the reward items in, asks for a rating or an interstitial and then
// calls the monster, the hint entry points, the sorting layer and mask setting used by the transition, and
// the clean-up when the level is deactivated.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/touch/selectable.hpp"
#include "core/audio_manager.hpp"
#include "kit/character.hpp"
#include "kit/hints_refs.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/hint_controll.hpp"

class MonsterCharacter;
namespace Morvane::Dev {
class GameManager;
class GameplayController;
}  // namespace Morvane::Dev

struct ItemCollectEndLevelConfig {
  eng::Handle<eng::Object> pointSpawn;  // where the item is shown first
  float timeDelay = 0;                  // seconds from the call to the item's appearance
};

struct BloodHumanDie {
  eng::Handle<Character> bloodCharacter;
  float timeWaitShowBlood = 0;
  // Shows the blood figure after its wait, on the game clock.
  void SetActive() const;
};

class LevelBase;

// Registers the base's content type ("LevelBase" and its records) once; safe from any static initialiser.
void RegisterLevelBase();

// Registers a level script with the base's fields and operations inherited:
//   static const bool registered = RegisterLevel<Level5>("Level5", [](auto& t) { ... });
template <class T, class F>
bool RegisterLevel(std::string name, F&& describe);

class LevelBase : public eng::Component {
 public:
  std::string detailLevelStr;
  std::vector<eng::Handle<eng::RendererComponent>> listRenderInLevel;
  std::vector<eng::Handle<eng::SpriteRenderer>> listSpriteRenderInLevel;
  // The skeletons among the renderers (held as renderers: only their mask setting is used here).
  std::vector<eng::Handle<eng::RendererComponent>> listSkeletonAnimationInLevel;
  std::vector<BloodHumanDie> bloodHumanDieArray;
  std::vector<ItemCollectEndLevelConfig> itemCollectEndLevelsConfig{1};
  std::vector<HintsRefs> hintsRefsArray{1};
  std::string strSpace = "-------------------------------";
  eng::Handle<ControllInteractiveInGame> controllInteractiveInGame;
  eng::Handle<eng::SelectorBase> touchSelectByFinger;
  bool isWined = false;
  bool isCollectedItemEnd1 = false;
  bool isCollectedItemEnd2 = false;
  bool isCollectedItemEnd3 = false;

  virtual void SetStateHint(int index, bool isDone);
  virtual void ShowHint();
  virtual void HideHint();
  // Holds the hint hand back (a hint asked for waits until it is let go) or lets it go; the level's
  // deactivation lets it go by itself.
  void HoldHint(bool on);
  // Collects the level's renderers, skeletons, interaction switch and finger selector from its subtree,
  // inactive objects included.
  virtual void UpdateRefList();
  virtual void SetLayerOrder(const std::string& nameLayer);
  // Makes the level's sprites and skeletons visible only outside sprite masks, for good.
  virtual void SetMaskOutSize();
  virtual void CompleteLevel();
  virtual void CompleteLevelAndCollectItems();
  virtual void ShowItemCollectEndLevel1() { ShowItemCollectEndLevel(1); }
  virtual void ShowItemCollectEndLevel2() { ShowItemCollectEndLevel(2); }
  virtual void ShowItemCollectEndLevel3() { ShowItemCollectEndLevel(3); }
  virtual void Lose();
  virtual void Win();
  void ShowMonster();

  // The end-of-level sequence of the previous level is still running (the monster's flag).
  static bool MonsterIsNexting();

 protected:
  void Awake() override;
  // The deactivation handler; scripts that override it call this first.
  void OnDisable() override;

 private:
  void ShowItemCollectEndLevel(int n);
  // The first enabled selector whose objects up to the level are switched on, whether or not the level is.
  eng::SelectorBase* FirstActiveSelector() const;
  bool AllItemsIn() const;
  void RunRateRule();
  void ShowInterstitialThenMonster();
  bool refsCollected_ = false;
};

template <class T, class F>
bool RegisterLevel(std::string name, F&& describe) {
  static_assert(std::is_base_of_v<LevelBase, T>);
  RegisterLevelBase();
  return eng::RegisterComponent<T>(std::move(name), [&](auto& t) {
    t.template Base<LevelBase>();
    describe(t);
  });
}
