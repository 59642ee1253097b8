/*
 * Keeps the selected state and routes a finger going down to the first active selector that
 * reaches the object. That selector calls back into Selectable::Select, with the finger or without
 * it.
 */
#include "engine/touch/selectable.hpp"

#include "engine/touch/touch_input.hpp"
#include "engine/touch/walk.hpp"

namespace eng {

EventArgs Selectable::Args() const { return {&GetObject(), PassesFinger() ? finger_ : -1}; }

void Selectable::Select(int finger) {
  // A finger that cannot be handed over becomes -1, so the selection does not wait for an end it
  // would never hear of.
  if (finger >= 0 && !Touch().Hand(finger, *this)) finger = -1;
  if (selected_) {
    // Selecting again fires no event; it only replaces the finger that ends the selection.
    finger_ = finger;
    return;
  }
  selected_ = true;
  finger_ = finger;
  onSelected.Invoke(Args());
}

void Selectable::Deselect() {
  if (!selected_) return;
  // Taken before finger_ is cleared, so that onDeselected can still name the finger.
  const EventArgs args = Args();
  selected_ = false;
  finger_ = -1;
  onDeselected.Invoke(args);
}

SelectorBase* Selectable::ReachingSelector() const {
  for (auto& h : touch_detail::ActiveComponents<SelectorBase>(GetWorld()))
    if (h->Reaches(*this)) return h.get();
  return nullptr;
}

bool Selectable::WouldTakeDown() const { return IsActiveAndEnabled() && ReachingSelector(); }

bool Selectable::OnFingerDown(const Finger& f) {
  if (!IsActiveAndEnabled()) return false;
  SelectorBase* selector = ReachingSelector();
  if (!selector) return false;
  selector->Select(*this, f.id);
  return true;
}

void Selectable::OnFingerEnd(const Finger& f, FingerEnd) {
  if (selected_ && f.id == finger_) Deselect();
}

bool SelectorBase::Reaches(const Selectable& s) const {
  if (!IsActiveAndEnabled()) return false;
  if (!scope) return true;
  return touch_detail::IsInSubtree(s.GetObject(), *scope);
}

void Selector::Select(Selectable& s, int) {
  if (Selectable* old = current_.get(); old && old != &s) {
    // Cleared first, so that onDeselected handlers see no current selection.
    current_.reset();
    old->Deselect();
  }
  current_ = &s;
  s.Select();
}

bool Selector::OnFreeFingerDown(const Finger&) {
  if (!deselectOnFreeFinger || !IsActiveAndEnabled()) return false;
  if (Selectable* old = current_.get()) {
    current_.reset();
    old->Deselect();
  }
  return false;
}

}  // namespace eng
