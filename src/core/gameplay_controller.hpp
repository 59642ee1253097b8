// Owns the level instances of the gameplay scene: loads the current level's template by its number, preloads
// the next one while the current is played, shows the current level, and slides on to the next (the preloaded
// template placed beside the current level, the whole controller sliding sideways, the old level destroyed).
// A transition that cannot go on (the next template late beyond a bound, failed, or never asked for) returns
// the player home with input on and the progress kept, rather than leaving the game behind the blocker.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/world.hpp"
#include "meta/item_collect_end_level.hpp"
#include "meta/monster_character.hpp"

class LevelBase;

namespace Morvane::Dev {

class GameplayController : public eng::Component {
 public:
  float timeMoveNextLevel = 1;
  eng::Handle<eng::Object> pointLevelNext;      // its local coordinates give the next level's world position
  eng::Handle<eng::Object> pointMoveNextLevel;  // the slide's target; only its world x counts
  eng::Handle<LevelBase> levelCurrent;
  eng::Handle<LevelBase> levelNext;
  eng::Handle<eng::Object> doorNextLevel;
  eng::Handle<MonsterCharacter> monterCharacter;
  eng::Handle<ItemCollectEndLevel> itemCollectEndLevel1;
  eng::Handle<ItemCollectEndLevel> itemCollectEndLevel2;
  eng::Handle<ItemCollectEndLevel> itemCollectEndLevel3;
  eng::Handle<eng::Object> editLevelsObject;
  eng::Vec2 localPositionDoor;
  std::shared_ptr<const eng::ObjectTemplate> levelNextLoaded;
  bool isNextingLevel = false;  // the controller's own busy flag; cleared only by a successful preload
  int numberLevelNext = 0;
  static constexpr const char* pathLevel = "Levels/Level{0}";
  // How long a transition waits, in real seconds, for a next template that has not arrived yet.
  float timeWaitLateLevel = 5;

  void GameplayShow(bool isShowLevel);
  void ShowLevelCurrent(std::function<void(bool)> callbackShowed = {});
  void NextLevel(std::function<void()> callbackNextFinish = {});
  void UpdateDataNextLevel();
  void UpdateDataSkipLevel(int numberLevel);
  void DestroyLevelCurrent();
  void LoadAsysLevel(int numberLevel, float deylay, std::function<void()> callbackLoaded);
  LevelBase* GetLevelCurrentEdit() const;
  static std::string GetPathLevel(int /*numberLevel*/) { return pathLevel; }
  static std::string KeyOfLevel(int numberLevel);
  void CheckFirstPlayLevel();

  eng::Routine InstantiateLevel(std::string levelName, bool isShowLevel);
  eng::Routine LoadLevel(std::string levelName, float deylay);

  // True from the start of a slide to its end.
  bool IsSliding() const { return sliding_; }
  // Ends a transition that cannot go on: the level is removed, the monster and the blocker are cleared, the
  // home screen is shown and the current level (already advanced and stored by the caller) is loaded again,
  // hidden.
  void ReturnHomeAfterFailedTransition(std::string_view why);

 protected:
  void Start() override;

 private:
  void Slide(std::function<void()> callbackNextFinish);
  void EndSlide(std::function<void()> callbackNextFinish);
  eng::Routine WaitForLateLevel(std::function<void()> callbackNextFinish);

  std::shared_ptr<eng::AsyncLoad> preload_;  // the latest preload, to tell a late template from a failed one
  bool sliding_ = false;
  bool waitingLate_ = false;
};

}  // namespace Morvane::Dev
