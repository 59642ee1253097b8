// One prize on a prize wheel, or the won prize shown large once the wheel stops: its picture, its label and
// the prize it holds. A skin slot shows the skin the screen offers, or the wheel's replacement gold once no
// skin of its kind is left (or the skin shop cannot equip it). The reward display pays what it holds.
#pragma once
#include "core/skin_datas.hpp"
#include "core/spin_datas.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

// Which wheel a slot belongs to: it decides whose skin offer a skin slot takes and which replacement list
// stands in for it.
enum class WheelKind { Normal, Vip };

class ItemSpinWheel : public eng::Component {
 public:
  eng::Handle<eng::UiImage> iconImage;
  eng::Handle<eng::UiText> valueText;
  ItemSpin itemSpin;
  SkinDataInfor skinDataInfor;  // for a skin prize, the skin offered; not reset for gold
  WheelKind wheel = WheelKind::Normal;

  // Shows the table entry; a skin entry asks the prize-wheel screen for the skin to offer (one offer a call).
  void SetData(const ItemSpin& entry, bool isSpinVip);
  // Copies what another slot holds and shows.
  void CloneData(const ItemSpinWheel& other);
  // Pays the prize: a skin is equipped through the skin shop; gold is kept at once and flies as coins into
  // the prize-wheel screen's counter.
  void GetReward();
  // Whether this slot would give a skin when paid (a skin entry that kept its skin).
  bool GivesSkin() const { return itemSpin.rewardType == RewardType::Skin && skinDataInfor.id != 0; }

 private:
  void ShowGold(const ItemSpin& gold);
  // The gold that stands in for this slot's skin entry on its wheel.
  const ItemSpin& Replacement() const;
  void PayGold(int amount);
};

// A bulb on a wheel's rim: the unlit bulb always shows, the lit one is switched over it.
class LightInSpin : public eng::Component {
 public:
  eng::Handle<eng::Object> lightOff;
  eng::Handle<eng::Object> lightOn;
  void SetState(bool isActive);
};
