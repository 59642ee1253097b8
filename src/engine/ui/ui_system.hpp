// The screen-space UI: lays out every canvas for the window, routes the pointer to the topmost element under
// it (buttons click, scroll views drag, fields take the keyboard), tells the world's touch input where the UI
// wants the pointer, and lists what to draw. Pointer, text and key input are handed in by the app and handled
// at once.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/ui_draw.hpp"

namespace eng {

class Canvas;
class InputField;
class Object;
class UiMetrics;

enum class UiKey { Backspace, Enter, Escape };

class UiSystem : public System {
 public:
  // The metrics must outlive the system.
  explicit UiSystem(const UiMetrics& metrics) : metrics_(metrics) {}
  Phase GetPhase() const override { return Phase::Late; }
  void Tick(World&) override { UpdateLayout(); }

  void SetScreenSize(Vec2 px) {
    screen_ = px;
    UpdateLayout();
  }
  Vec2 ScreenSize() const { return screen_; }
  const UiMetrics& Metrics() const { return metrics_; }
  void Register(Canvas& canvas);
  // Places every element for the current screen size. Input, hit tests and drawing do it first themselves.
  void UpdateLayout();

  void PointerDown(int pointer, Vec2 px);
  void PointerMove(int pointer, Vec2 px);
  void PointerUp(int pointer, Vec2 px);
  void TextInput(std::string_view utf8);
  void KeyDown(UiKey key);

  // True where an element the pointer can hit lies (a panel, a button, a blocker): the world gets nothing
  // there.
  bool WantsPointer(Vec2 px);
  // True while that pointer went down on the UI and has not come up.
  bool Captures(int pointer) const;
  // True while a field has the keyboard (the app starts and stops the window's text input by it).
  bool WantsTextInput() const;
  // The topmost element the pointer hits there, or nullptr.
  Object* Raycast(Vec2 px);
  // An object's rectangle on screen (its bounding box), or nullopt when it is not in an active canvas.
  std::optional<Rect> ScreenRectOf(const Object& object);
  // The same as of the last layout, without laying out again (for tools that walk the whole tree).
  std::optional<Rect> LaidOutScreenRectOf(const Object& object) const;
  // How far a pointer moves before a press becomes a drag, in screen pixels.
  float DragThreshold() const { return 16 * screen_.x / 1080; }

  void SetFocus(InputField* field);
  void ClearFocus(InputField& field);
  InputField* Focused() const { return focused_.get(); }

  // Everything to draw this frame, back to front.
  void Draw(std::vector<UiDrawCommand>& out);

 private:
  struct Mask {
    Affine screenToLocal;
    Rect rect;
  };
  struct Hit {
    Object* object = nullptr;
    Affine screenToLocal;
    Rect rect;
    bool fullScreen = false;
    std::vector<Mask> masks;
  };
  struct Walk {
    Affine toScreen;  // the parent's space to screen pixels
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
    std::vector<Mask> masks;
    int canvasOrder = 0;
  };
  struct Pointer {
    int id = 0;
    Vec2 press, last;
    Handle<Object> pressed, dragged;
    bool dragging = false;
  };

  std::vector<Canvas*> SortedCanvases();
  void LayOut(Object& parent);
  void Visit(Object& o, Walk walk, std::vector<UiDrawCommand>* draw, std::vector<Hit>* hits);
  std::vector<Hit> Hits();
  Pointer* Find(int id);

  const UiMetrics& metrics_;
  Vec2 screen_{1080, 1920};
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Pointer> pointers_;
  Handle<InputField> focused_;
};

}  // namespace eng
