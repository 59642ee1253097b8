// The UI's components as content knows them, and what the developer tools may ask of them.
#include "engine/assets/type_registry.hpp"
#include "engine/inspect/inspect.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/raycast_blocker.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_indicator.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"

namespace eng {

namespace {

// A base's field seen as the derived type's, so one list serves every derived type.
template <class T, class M, class B>
M T::*Of(M B::*member) {
  // Converting a pointer to a base's member into one of the derived type is implicit in C++, so a
  // plain return does it without a cast. It compiles only where B is an unambiguous, non-virtual
  // base of T.
  return member;
}

// T is the component being registered and must derive from UiGraphic. Image and Text both call
// this first, so the fields they share are kept in one list.
template <class T>
void GraphicFields(TypeBuilder<T>& t) {
  t.Field("color", Of<T>(&UiGraphic::color));
  t.Field("raycastTarget", Of<T>(&UiGraphic::raycastTarget));
}

// The grid calls this directly, the vertical and horizontal groups through LinearFields. A field
// added here therefore reaches all three.
template <class T>
void LayoutGroupFields(TypeBuilder<T>& t) {
  t.Field("padding", Of<T>(&LayoutGroup::padding));
  t.Field("childAlignment", Of<T>(&LayoutGroup::childAlignment));
}

// Serves the two groups that derive from LinearLayoutGroup. It brings in the LayoutGroup fields
// itself, so a caller must not add them again.
template <class T>
void LinearFields(TypeBuilder<T>& t) {
  LayoutGroupFields(t);
  t.Field("spacing", Of<T>(&LinearLayoutGroup::spacing));
  t.Field("controlChildWidth", Of<T>(&LinearLayoutGroup::controlChildWidth));
  t.Field("controlChildHeight", Of<T>(&LinearLayoutGroup::controlChildHeight));
  t.Field("forceExpandWidth", Of<T>(&LinearLayoutGroup::forceExpandWidth));
  t.Field("forceExpandHeight", Of<T>(&LinearLayoutGroup::forceExpandHeight));
}

// The constant exists so that its initialiser runs: the lambda is called while the program's
// static objects are being set up, and that call makes the registrations. C++ fixes no order
// between such initialisers in different source files, so nothing in here may count on another
// file's registrations having been made already.
const bool registered = [] {
  // These strings are the spellings that stand for the enumerators, so renaming one changes what
  // content has to say, while renaming the enumerator alone does not. A new enumerator needs its
  // own pair here.
  EnumNames<ImageType>::Set(
      {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  EnumNames<FillMethod>::Set({{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial", FillMethod::Radial}});
  // "Left" and "Right" occur again under HorizontalAlign. They do not clash, because EnumNames is
  // a template and each enum has its own specialisation.
  EnumNames<FillOrigin>::Set({{"Left", FillOrigin::Left},
                              {"Right", FillOrigin::Right},
                              {"Bottom", FillOrigin::Bottom},
                              {"Top", FillOrigin::Top}});
  EnumNames<HorizontalAlign>::Set({{"Left", HorizontalAlign::Left},
                                   {"Centre", HorizontalAlign::Centre},
                                   {"Right", HorizontalAlign::Right}});
  EnumNames<VerticalAlign>::Set(
      {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});
  EnumNames<ChildAlignment>::Set({{"UpperLeft", ChildAlignment::UpperLeft},
                                  {"UpperCentre", ChildAlignment::UpperCentre},
                                  {"UpperRight", ChildAlignment::UpperRight},
                                  {"MiddleLeft", ChildAlignment::MiddleLeft},
                                  {"MiddleCentre", ChildAlignment::MiddleCentre},
                                  {"MiddleRight", ChildAlignment::MiddleRight},
                                  {"LowerLeft", ChildAlignment::LowerLeft},
                                  {"LowerCentre", ChildAlignment::LowerCentre},
                                  {"LowerRight", ChildAlignment::LowerRight}});
  EnumNames<GridLayoutGroup::Constraint>::Set(
      {{"Flexible", GridLayoutGroup::Constraint::Flexible},
       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  EnumNames<ContentSizeFitter::Fit>::Set({{"Unconstrained", ContentSizeFitter::Fit::Unconstrained},
                                          {"Preferred", ContentSizeFitter::Fit::Preferred}});
  EnumNames<ScrollRect::Movement>::Set({{"Elastic", ScrollRect::Movement::Elastic},
                                        {"Clamped", ScrollRect::Movement::Clamped},
                                        {"Unrestricted", ScrollRect::Movement::Unrestricted}});
  EnumNames<InputField::Content>::Set(
      {{"Standard", InputField::Content::Standard}, {"Digits", InputField::Content::Digits}});

  // Borders is a plain value held inside a component (UiImage::borders), not a component itself,
  // hence a record. Each name is paired with its member explicitly, so the order of the lines need
  // not follow the struct.
  RegisterRecord<Borders>("Borders", [](auto& t) {
    t.Field("left", &Borders::left);
    t.Field("bottom", &Borders::bottom);
    t.Field("right", &Borders::right);
    t.Field("top", &Borders::top);
  });
  RegisterRecord<Padding>("Padding", [](auto& t) {
    t.Field("left", &Padding::left);
    t.Field("right", &Padding::right);
    t.Field("top", &Padding::top);
    t.Field("bottom", &Padding::bottom);
  });

  // Canvases are drawn in rising sortOrder, so one with 10 covers one with 5 and is also hit
  // first. Equal values keep the order in which the canvases registered with the UiSystem.
  RegisterComponent<Canvas>("Canvas", [](auto& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("match", &Canvas::match);
    t.Field("sortOrder", &Canvas::sortOrder);
  });
  // sizeDelta is the size beyond what the anchors stretch to. On an axis where an enabled
  // ContentSizeFitter is set to Preferred, the layout pass overwrites the value given here.
  RegisterComponent<RectTransform>("RectTransform", [](auto& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
  });
  // Content says "Image", not the class name, and the animatable name is the same. Which fields
  // count depends on type: borders and fillCentre matter to Sliced, the four fill settings and
  // clockwise to Filled, and preserveAspect to both but Sliced. unitsPerPixel sizes the sliced
  // borders and also scales the preferred size of any image with a picture.
  RegisterComponent<UiImage>("Image", [](auto& t) {
    GraphicFields(t);
    t.Field("picture", &UiImage::picture);
    t.Field("type", &UiImage::type);
    t.Field("preserveAspect", &UiImage::preserveAspect);
    t.Field("borders", &UiImage::borders);
    t.Field("unitsPerPixel", &UiImage::unitsPerPixel);
    t.Field("fillCentre", &UiImage::fillCentre);
    t.Field("fillMethod", &UiImage::fillMethod);
    t.Field("fillOrigin", &UiImage::fillOrigin);
    t.Field("fillAmount", &UiImage::fillAmount);
    t.Field("clockwise", &UiImage::clockwise);
  });
  // As with Image, the registered name drops the class's prefix. The "text" field is the same
  // string that the locator below hands to the tools as the object's label.
  RegisterComponent<UiText>("Text", [](auto& t) {
    GraphicFields(t);
    t.Field("text", &UiText::text);
    t.Field("fontSize", &UiText::fontSize);
    t.Field("outlineWidth", &UiText::outlineWidth);
    t.Field("outline", &UiText::outline);
    t.Field("horizontal", &UiText::horizontal);
    t.Field("vertical", &UiText::vertical);
    t.Field("wrap", &UiText::wrap);
    t.Field("lineSpacing", &UiText::lineSpacing);
    t.Field("autoSize", &UiText::autoSize);
    t.Field("minSize", &UiText::minSize);
    t.Field("maxSize", &UiText::maxSize);
  });
  RegisterComponent<Button>("Button", [](auto& t) {
    t.Field("onClick", &Button::onClick);
    t.Field("interactable", &Button::interactable);
    t.Field("pressedScale", &Button::pressedScale);
  });
  RegisterComponent<CanvasGroup>("CanvasGroup", [](auto& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  });
  // There is nothing to set: having the component enabled is what counts. UiSystem then clips the
  // object's children, though not its own graphics, to its rectangle.
  RegisterComponent<RectMask>("RectMask", [](auto&) {});
  // It is not handled as a UiGraphic, so its colour is listed directly and there is no
  // raycastTarget. A colour with alpha 0 draws nothing but still stops the pointer across the
  // whole screen.
  RegisterComponent<RaycastBlocker>("RaycastBlocker",
                                    [](auto& t) { t.Field("color", &RaycastBlocker::color); });
  RegisterComponent<ScrollRect>("ScrollRect", [](auto& t) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movement", &ScrollRect::movement);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
  });
  RegisterComponent<ScrollIndicator>("ScrollIndicator", [](auto& t) {
    t.Field("scrollRect", &ScrollIndicator::scrollRect);
    t.Field("thumb", &ScrollIndicator::thumb);
    t.Field("vertical", &ScrollIndicator::vertical);
  });
  RegisterComponent<LayoutElement>("LayoutElement", [](auto& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
  });
  // Both linear groups take the same field list; T is deduced from the builder, so Of yields
  // member pointers of the right group.
  RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup", [](auto& t) { LinearFields(t); });
  RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](auto& t) { LinearFields(t); });
  // The grid has a spacing of its own, so it takes the common LayoutGroup fields and not the
  // linear ones.
  RegisterComponent<GridLayoutGroup>("GridLayoutGroup", [](auto& t) {
    LayoutGroupFields(t);
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    t.Field("spacing", &GridLayoutGroup::spacing);
    t.Field("constraint", &GridLayoutGroup::constraint);
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
  });
  // The axes are independent. Unconstrained leaves that axis of sizeDelta as it was, so a text
  // block can keep its width and fit its height.
  RegisterComponent<ContentSizeFitter>("ContentSizeFitter", [](auto& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::verticalFit);
  });
  RegisterComponent<InputField>("InputField", [](auto& t) {
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("contentType", &InputField::contentType);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("interactable", &InputField::interactable);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Field("onSubmit", &InputField::onSubmit);
    // Operations bind member functions where fields bind data, so focus can be asked for by name
    // as well as by a press.
    t.Operation("Focus", &InputField::Focus);
    t.Operation("Unfocus", &InputField::Unfocus);
  });

  // The tools aim at UI objects by their rectangles and read their labels.
  Inspector::AddLocator([](const Object& o, ObjectView& view) {
    // Objects without a RectTransform are not UI, and their view is left as it came.
    if (!o.Get<RectTransform>()) return;
    // This asks for the rectangle as last laid out, since the locator has a const object and
    // should not set off a layout pass. It comes back as nullopt when the object is inactive or
    // has no active canvas at or above it.
    if (auto* ui = o.GetWorld().Find<UiSystem>()) view.screenRect = ui->LaidOutScreenRectOf(o);
    if (auto* text = o.Get<UiText>()) view.text = text->text;
    if (auto* button = o.Get<Button>()) view.touchable = button->IsInteractable();
    // This runs after the button's test, so on an object with both components the input field's
    // answer is the one that stays.
    if (auto* field = o.Get<InputField>())
      view.touchable = field->interactable && field->IsActiveAndEnabled();
  });
  return true;
}();

}  // namespace

}  // namespace eng
