// The row of treat icons on the monster: how many treats it has eaten towards the next level-complete
// screen. Set at once when the monster appears, lit one by one with a pop as it eats, faded with it.
#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "meta/item_collect_on_monster.hpp"

class ItemCollectControllOnMonster : public eng::Component {
 public:
  std::vector<eng::Handle<ItemCollectOnMonster>> itemCollectOnMonsters;  // in lighting order
  int countItemCurrent = 0;                                              // how many icons are lit

  // Shows the row with the first `count` icons lit.
  void SetCountItemCurrent(int count);
  // Pops every icon from the first unlit one up to `index`; icons already lit do not pop again.
  void GetItemNew(int index);
  void SetOpacity(float ratio);
  void Hide();

 private:
  ItemCollectOnMonster& Icon(size_t i) const;
};
