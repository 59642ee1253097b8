#include "meta/decor_ui.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/decor_keys.hpp"
#include "services/ads_manager.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<DecorUI>("DecorUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("itemDecorOnBG", &DecorUI::itemDecorOnBG);
  t.Field("closeButton", &DecorUI::closeButton);
  t.Field("itemDecorTemplate", &DecorUI::itemDecorTemplate);
  t.Field("itemOfDecorTemplate", &DecorUI::itemOfDecorTemplate);
  t.Field("scrollRectDecor", &DecorUI::scrollRectDecor);
  t.Field("scrollRectOfDecor", &DecorUI::scrollRectOfDecor);
  t.Field("tabsEdgeMargin", &DecorUI::tabsEdgeMargin);
  t.Field("goldItem", &DecorUI::goldItem);
  t.Field("textNameDecor", &DecorUI::textNameDecor);
  t.Operation("Show", &DecorUI::Show);
  t.Operation("Hide", &DecorUI::Hide);
});

template <class T>
T& Required(const eng::Handle<T>& handle, const eng::Component& owner, const char* field) {
  if (!handle)
    throw std::logic_error(fmt::format("DecorUI '{}': {} is not set", owner.GetObject().Path(), field));
  return *handle;
}

// A copy of a template object beside it, built from the same content.
eng::Object& CopyBeside(eng::World& world, const eng::Object& original) {
  const eng::AssetDb* db = world.FindService<eng::AssetDb>();
  eng::BuildOptions options = db ? db->Options() : eng::BuildOptions{};
  options.parent = original.Parent();
  options.scene = original.GetScene();
  eng::Object* copy = eng::Instantiate(world, original, options);
  if (!copy) throw std::logic_error("DecorUI: '" + original.Path() + "' is not content and cannot be copied");
  return *copy;
}

// The press of a tab or a tile; a punch still running is finished first, so the scale never drifts.
void PunchTile(eng::Object& object, const char* id) {
  auto& tweens = object.GetWorld().Get<eng::TweenSystem>();
  tweens.Complete(id);
  tweens.PunchScale(object, {0.1f, 0.1f, 0}, 0.15f, 10, 1).Id(id).Target(object);
}
}  // namespace

const DecorDatas& DecorUI::Catalogue() const {
  const auto& decor = Manager().decorDatas;
  if (!decor) throw std::logic_error("GameManager: decorDatas is not set");
  return *decor;
}

void DecorUI::Start() {
  const eng::Handle<DecorUI> self(this);
  if (closeButton)
    closeButton->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      if (auto* audio = AudioManager::Instance())
        audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
      // A second tap while the screen is already going changes nothing.
      if (!self->isOpenning || self->isHideRunning) return;
      self->Hide();
      auto& gm = Manager();
      if (!gm.homeUI) throw std::logic_error("GameManager: homeUI is not set");
      gm.homeUI->Show();
    });
  GenerateData();
}

void DecorUI::GenerateData() {
  const auto& categories = Catalogue().listDecorData;
  if (categories.empty()) throw std::logic_error("DecorUI: the decor catalogue has no category");
  ItemDecor& first = Required(itemDecorTemplate, *this, "itemDecorTemplate");
  const eng::Handle<DecorUI> self(this);
  const auto prepare = [self](ItemDecor& tab, const DecorDataInfor& category, bool selected) {
    tab.SetData(category);
    tab.SetStateSelect(selected);
    tab.GetObject().SetName(fmt::format("Tab_{}", DecorIdName(category.decorId)));
    tab.callbackClick = [self, h = eng::Handle<ItemDecor>(tab)] {
      if (self && h) self->ClickItemDecor(*h);
    };
  };
  itemDecors.assign(categories.size(), {});
  for (size_t i = 1; i < categories.size(); ++i) {
    ItemDecor* tab = CopyBeside(GetWorld(), first.GetObject()).Get<ItemDecor>();
    if (!tab) throw std::logic_error("DecorUI: the tab template lost its ItemDecor");
    prepare(*tab, categories[i], false);
    itemDecors[i] = tab;
  }
  prepare(first, categories[0], true);
  itemDecors[0] = first;
  itemDecorSelected = first;
  for (const DecorDataInfor& category : categories) UpdateDataItemOfDecor(category.decorId);
  UpdateDataItemOfDecor(first.decorDataInfor.decorId);
  if (textNameDecor) textNameDecor->text = first.decorDataInfor.name;
  Required(itemDecorOnBG, *this, "itemDecorOnBG").UpdateAllStateItemDecor();
}

void DecorUI::UpdateDataItemOfDecor(DecorId decorId) {
  for (const auto& tile : itemOfDecorsAll)
    if (tile) tile->GetObject().SetActive(false);
  ItemOfDecor& model = Required(itemOfDecorTemplate, *this, "itemOfDecorTemplate");
  model.GetObject().SetActive(false);
  const auto& categories = Catalogue().listDecorData;
  const auto category = std::find_if(categories.begin(), categories.end(),
                                     [decorId](const DecorDataInfor& c) { return c.decorId == decorId; });
  itemOfDecors.clear();
  if (category == categories.end()) return;
  const auto& items = category->itemDecorDataInfor;
  for (size_t k = 0; k < items.size(); ++k) {
    ItemOfDecor& tile = GetItemDecorFree();
    tile.GetObject().SetActive(true);
    tile.GetObject().SetSiblingIndex(int(k));
    tile.GetObject().SetName(fmt::format("Item{}", k));
    tile.decorUI = this;
    tile.SetData(*category, items[k]);
    itemOfDecors.emplace_back(tile);
  }
}

ItemOfDecor& DecorUI::GetItemDecorFree() {
  for (const auto& tile : itemOfDecorsAll)
    if (tile && !tile->GetObject().ActiveSelf()) return *tile;
  ItemOfDecor& model = Required(itemOfDecorTemplate, *this, "itemOfDecorTemplate");
  ItemOfDecor* tile = CopyBeside(GetWorld(), model.GetObject()).Get<ItemOfDecor>();
  if (!tile) throw std::logic_error("DecorUI: the tile template lost its ItemOfDecor");
  tile->GetObject().SetActive(false);
  itemOfDecorsAll.emplace_back(*tile);
  return *tile;
}

void DecorUI::ClickItemDecor(ItemDecor& tab) {
  itemDecorSelected = tab;
  PunchTile(tab.GetObject(), "PunchItemDecor");
  for (const auto& other : itemDecors)
    if (other) other->SetStateSelect(other.get() == &tab);
  const DecorId place = tab.decorDataInfor.decorId;
  if (itemDecorOnBG) itemDecorOnBG->FocusToItemDecor(place);
  UpdateDataItemOfDecor(place);
  if (textNameDecor) textNameDecor->text = tab.decorDataInfor.name;
  // The new place's items start from the first; the tab row brings a tab half out of view fully in.
  if (scrollRectOfDecor)
    scrollRectOfDecor->SetNormalizedPosition({0, scrollRectOfDecor->NormalizedPosition().y});
  ScrollTabsToward(tab);
}

// The tab row moves by whole tabs: the chosen tab comes wholly into view with its neighbour on the side the
// row moves towards (so that the next place along is always in reach), clear of the arrow's fade over the
// row's right end, and the row's left edge lands where a tab starts, so that no tab is left cut in half
// there. The row is measured along its content, whose left edge is where the first tab's left padding begins.
void DecorUI::ScrollTabsToward(const ItemDecor& tab) {
  if (!scrollRectDecor || !scrollRectDecor->content) return;
  const auto* view = scrollRectDecor->GetObject().Get<eng::RectTransform>();
  if (!view) return;
  std::vector<const eng::RectTransform*> rects;  // every tab, in row order
  std::optional<size_t> chosen;
  for (const auto& each : itemDecors)
    if (const auto* r = each ? each->GetObject().Get<eng::RectTransform>() : nullptr) {
      if (each.get() == &tab) chosen = rects.size();
      rects.push_back(r);
    }
  if (!chosen) return;
  const auto leftOf = [](const eng::RectTransform& r) {
    return r.anchoredPosition.x - r.pivot.x * r.GetRect().w;
  };
  const auto rightOf = [&](const eng::RectTransform& r) { return leftOf(r) + r.GetRect().w; };
  const float padding = leftOf(*rects.front());
  const float width = view->GetRect().w;
  const float shown = -scrollRectDecor->content->anchoredPosition.x;  // the row's offset at the view's left
  const eng::RectTransform& next = *rects[std::min(*chosen + 1, rects.size() - 1)];
  const eng::RectTransform& previous = *rects[*chosen > 0 ? *chosen - 1 : 0];
  // ScrollIntoView with the margin that lands the row exactly on the chosen offset.
  if (rightOf(next) > shown + width - tabsEdgeMargin) {
    float offset = leftOf(*rects.back()) - padding;
    for (const auto* r : rects)
      if (leftOf(*r) - padding >= rightOf(next) + tabsEdgeMargin - width) {
        offset = leftOf(*r) - padding;
        break;
      }
    scrollRectDecor->ScrollIntoView(next, 0.2f, width - (rightOf(next) - offset));
  } else if (leftOf(previous) < shown + padding) {
    scrollRectDecor->ScrollIntoView(previous, 0.2f, padding);
  }
}

// At rest the row shows whole tabs only: the spacing between them grows from the row's own so that a whole
// number of tabs, each with its gap, fills the row exactly, and the next tab starts right at the row's right
// end, where the arrow beside it says to swipe for more. The row's right padding is that same gap, so that its
// far end too stops on a whole tab. The row is as wide as the screen allows, so this is worked out again at
// every showing.
void DecorUI::FitTabSpacing() {
  if (!scrollRectDecor || !scrollRectDecor->content || itemDecors.size() < 2) return;
  auto* row = scrollRectDecor->content->GetObject().Get<eng::HorizontalLayoutGroup>();
  const auto* view = scrollRectDecor->GetObject().Get<eng::RectTransform>();
  const auto* first = itemDecors.front() ? itemDecors.front()->GetObject().Get<eng::RectTransform>() : nullptr;
  if (!row || !view || !first) return;
  if (tabsSpacing_ < 0) tabsSpacing_ = row->spacing;  // the row's own spacing, the least it takes
  const float tab = first->sizeDelta.x;
  const float room = view->GetRect().w - tabsEdgeMargin - row->padding.left;
  if (tab <= 0 || room < tab) return;
  const int fits = std::max(1, std::min(int(itemDecors.size()), int(room / (tab + tabsSpacing_))));
  row->spacing = std::max(tabsSpacing_, room / float(fits) - tab);
  row->padding.right = row->spacing;
}

void DecorUI::UpdateGoldTotal(int total) {
  if (goldItem) goldItem->SetValue(total);
}

void DecorUI::StoreChoice(const DecorDataInfor& category, const ItemDecorDataInfor& item) {
  const DecorId place = category.decorId;
  const int previous = PlayerPrefs::GetInt(DecorSelectedKey(place), kNoDecorChosen);
  if (previous != kNoDecorChosen && previous != item.id)
    PlayerPrefs::SetInt(DecorStateKey(place, previous), int(StateItemDecorUI::UnSelect));
  PlayerPrefs::SetInt(DecorSelectedKey(place), item.id);
  PlayerPrefs::SetInt(DecorStateKey(place, item.id), int(StateItemDecorUI::Selected));
}

void DecorUI::SetSelectItemOfDecor(ItemOfDecor& tile) {
  ChooseItem(tile.decorDataInfor, tile.itemOfDecorDataInfor);
}

void DecorUI::ChooseItem(const DecorDataInfor& category, const ItemDecorDataInfor& item) {
  StoreChoice(category, item);
  PlayerPrefs::Save();
  for (const auto& tile : itemOfDecors) {
    if (!tile) continue;
    const bool same =
        tile->decorDataInfor.decorId == category.decorId && tile->itemOfDecorDataInfor.id == item.id;
    if (!same) {
      tile->SetStateByPreferences();
      continue;
    }
    tile->SetState(StateItemDecorUI::Selected);
    PunchTile(tile->GetObject(), "PunchItemOfDecor");
  }
  if (itemDecorOnBG) itemDecorOnBG->UpdateStateItemDecor(category.decorId);
}

void DecorUI::Show() {
  if (isOpenning || isOpenRunning) return;
  UIBase::Show();
  auto& gm = Manager();
  if (gm.homeUI) {
    if (gm.homeUI->bgHomeObject) gm.homeUI->bgHomeObject->SetActive(true);
    gm.homeUI->StateDragBGHome(false);
    gm.homeUI->SetStateTouchPlaneY(true);
  }
  AdsManager& ads = AdsManager::intance();
  ads.ignoreBanner = true;
  ads.ToggleBannerVisibility(false);
  FitTabSpacing();
  if (itemDecorOnBG && itemDecorSelected)
    itemDecorOnBG->FocusToItemDecor(itemDecorSelected->decorDataInfor.decorId);
  if (auto* bus = GetWorld().FindService<eng::MessageBus>()) {
    const eng::Handle<DecorUI> self(this);
    goldListener_ = bus->Listen<int>("goldTotal", [self](const int& total) {
      if (self) self->UpdateGoldTotal(total);
    });
  }
  UpdateGoldTotal(gm.goldTotal);
}

void DecorUI::Hide() {
  if (!isOpenning || isHideRunning) return;
  UIBase::Hide();
  AdsManager& ads = AdsManager::intance();
  ads.ignoreBanner = false;
  ads.ToggleBannerVisibility(true);
  goldListener_.Reset();
}
