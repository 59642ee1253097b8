// Selection by finger. A selectable is chosen by a selector when a finger goes down on it: a `Selector` keeps
// one selection until it selects something else or a finger goes down on nothing; a `FingerSelector` selects
// with the finger, and such a selection ends when that finger lifts (or is cancelled). A selector reaches the
// selectables in the subtree of its `scope` (the whole world when empty), so a level's selector can be
// switched off with its level. A selectable that no active selector reaches does not take the finger: it lets
// it through to what lies below.
//
// `Selectable` reports without a finger; `FingerSelectable` hands its events the finger that selected it.
#pragma once
#include <vector>

#include "engine/assets/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class SelectorBase;

class Selectable : public FingerHandler {
 public:
  Event onSelected, onDeselected;  // object: this selectable's object

  bool IsSelected() const { return selected_; }
  // The finger whose lift ends this selection, or -1 for a selection that stays.
  int SelectingFinger() const { return finger_; }
  // Selects (does nothing when selected already). With a finger that is down, the selection ends with it.
  void Select(int finger = -1);
  void Deselect();

 protected:
  virtual bool PassesFinger() const { return false; }
  bool WouldTakeDown() const override;
  bool OnFingerDown(const Finger& f) override;
  void OnFingerEnd(const Finger& f, FingerEnd how) override;
  SelectorBase* ReachingSelector() const;

 private:
  EventArgs Args() const;
  bool selected_ = false;
  int finger_ = -1;
};

class FingerSelectable : public Selectable {
 protected:
  bool PassesFinger() const override { return true; }
};

class SelectorBase : public FingerHandler {
 public:
  Handle<Object> scope;

  bool Reaches(const Selectable& s) const;
  // Selects on behalf of this selector; `finger` is the finger involved (-1: none).
  virtual void Select(Selectable& s, int finger) = 0;
};

class Selector : public SelectorBase {
 public:
  bool deselectOnFreeFinger = true;
  void Select(Selectable& s, int finger) override;
  Selectable* Current() const { return current_.get(); }

 protected:
  bool OnFreeFingerDown(const Finger& f) override;

 private:
  Handle<Selectable> current_;
};

class FingerSelector : public SelectorBase {
 public:
  void Select(Selectable& s, int finger) override { s.Select(finger); }
};

}  // namespace eng
