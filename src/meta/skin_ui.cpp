// The skin shop screen: its tiles built once from the catalogue, the one place a skin is worn, and the home
// monster kept in the worn skin.
#include "meta/skin_ui.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "core/scroll_rect_extension.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/home_ui.hpp"
#include "meta/monster_ui.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<SkinUI>("SkinUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("itemSkinUITemplate", &SkinUI::itemSkinUITemplate);
  t.Field("gridLayoutGroup", &SkinUI::gridLayoutGroup);
  t.Field("contentSizeFitter", &SkinUI::contentSizeFitter);
  t.Field("closeButton", &SkinUI::closeButton);
  t.Field("scrollRect", &SkinUI::scrollRect);
  t.Field("durationScroll", &SkinUI::durationScroll);
  t.Operation("Show", &SkinUI::Show);
  t.Operation("Hide", &SkinUI::Hide);
});

std::string StateKey(int id) { return fmt::format(fmt::runtime(DataGame::skinState_Id), id); }

// The home screen's figure, which the shop dresses and lifts; none in a scene without a home screen.
MonsterUI* HomeMonster() {
  auto& home = Manager().homeUI;
  return home ? home->monsterUI.get() : nullptr;
}
}  // namespace

void SkinUI::Start() {
  if (!closeButton) throw std::logic_error("SkinUI '" + GetObject().Path() + "' has no closeButton");
  const eng::Handle<SkinUI> self(this);
  closeButton->onClick.AddListener([self](const eng::EventArgs&) {
    if (!self) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
    self->Hide();
  });
  // The first start of the game: the monster as he comes is worn.
  if (!PlayerPrefs::HasKey(StateKey(0))) {
    PlayerPrefs::SetInt(DataGame::idSkinCurrent, 0);
    PlayerPrefs::SetInt(StateKey(0), int(StateItemSkinUI::Selected));
    PlayerPrefs::Save();
  }
  GenerateItemSkin();
  started_ = true;
  const eng::Handle<ItemSkinUI> worn = GetItemSkinWorn();
  DressMonster(*worn);
  ScrollTo(*worn);
}

void SkinUI::GenerateItemSkin() {
  if (!itemSkinUITemplate)
    throw std::logic_error("SkinUI '" + GetObject().Path() + "' has no itemSkinUITemplate");
  if (!gridLayoutGroup) throw std::logic_error("SkinUI '" + GetObject().Path() + "' has no gridLayoutGroup");
  const auto& skinDatas = Manager().skinDatas;
  if (!skinDatas) throw std::logic_error("GameManager: skinDatas is not set");
  const std::vector<SkinDataInfor>& skins = skinDatas->GetSkinsSorted();
  if (skins.empty()) throw std::logic_error("SkinUI: the skin catalogue offers no skin");
  itemSkinUIs.assign(skins.size(), {});
  const eng::AssetDb* db = GetWorld().FindService<eng::AssetDb>();
  eng::BuildOptions options = db ? db->Options() : eng::BuildOptions{};
  options.scene = GetObject().GetScene();
  options.parent = &gridLayoutGroup->GetObject();
  const eng::Handle<SkinUI> self(this);
  for (size_t i = 1; i < skins.size(); ++i) {
    eng::Object* copy = eng::Instantiate(GetWorld(), itemSkinUITemplate->GetObject(), options);
    if (!copy)
      throw std::logic_error("SkinUI '" + GetObject().Path() + "': the tile template is not content");
    copy->SetName(fmt::format("Tile{}", i));
    ItemSkinUI* tile = copy->Get<ItemSkinUI>();
    tile->skinUI = self;
    tile->SetData(skins[i]);
    itemSkinUIs[i] = tile;
  }
  itemSkinUITemplate->skinUI = self;
  itemSkinUITemplate->SetData(skins[0]);
  itemSkinUIs[0] = itemSkinUITemplate;
}

eng::Handle<ItemSkinUI> SkinUI::GetItemSkinById(int id) const {
  for (const auto& tile : itemSkinUIs)
    if (tile && tile->skinDataInfor.id == id) return tile;
  return {};
}

eng::Handle<ItemSkinUI> SkinUI::GetItemSkinWorn() {
  if (itemSkinUIs.empty() || !itemSkinUIs[0]) throw std::logic_error("SkinUI: the tiles are not built yet");
  const int id = PlayerPrefs::GetInt(DataGame::idSkinCurrent, 0);
  if (auto tile = GetItemSkinById(id)) return tile;
  // The stored skin is gone from the catalogue: the first skin is worn in its place, kept so at once.
  const eng::Handle<ItemSkinUI> first = itemSkinUIs[0];
  first->stateItemSkinUI = StateItemSkinUI::Selected;
  PlayerPrefs::SetInt(DataGame::idSkinCurrent, first->skinDataInfor.id);
  PlayerPrefs::SetInt(StateKey(first->skinDataInfor.id), int(StateItemSkinUI::Selected));
  PlayerPrefs::Save();
  first->SetState();
  return first;
}

void SkinUI::SetSelectSkinNew(eng::Handle<ItemSkinUI> item) {
  if (!item) throw std::logic_error("SkinUI: SetSelectSkinNew without a tile");
  const eng::Handle<ItemSkinUI> old = GetItemSkinWorn();
  // The old skin's demotion and the new one's selection are kept in one save, so a quit between them cannot
  // leave two worn skins or none.
  PlayerPrefs::SetInt(StateKey(old->skinDataInfor.id), int(StateItemSkinUI::UnSelect));
  old->stateItemSkinUI = StateItemSkinUI::UnSelect;
  item->stateItemSkinUI = StateItemSkinUI::Selected;
  PlayerPrefs::SetInt(DataGame::idSkinCurrent, item->skinDataInfor.id);
  PlayerPrefs::SetInt(StateKey(item->skinDataInfor.id), int(StateItemSkinUI::Selected));
  PlayerPrefs::Save();
  old->SetState();
  item->SetStateByPreferences();
  DressMonster(*item);
  ScrollTo(*item);
}

void SkinUI::DressMonster(const ItemSkinUI& item) {
  if (MonsterUI* monster = HomeMonster())
    monster->ChangeSkin(item.skinDataInfor, UpdateMonsterCharacter::Yes);
}

void SkinUI::ScrollTo(ItemSkinUI& item) {
  if (!scrollRect) return;
  auto* rect = item.GetObject().Get<eng::RectTransform>();
  if (!rect) throw std::logic_error("ItemSkinUI '" + item.GetObject().Path() + "' has no RectTransform");
  ScrollRectExtension::MoveToTarget(*scrollRect, *rect, SiblingInContent::Normal, durationScroll);
}

void SkinUI::Show() {
  UIBase::Show();
  if (MonsterUI* monster = HomeMonster()) monster->MoveUp();
  if (auto& drag = Manager().touchDragCamera) drag->SetEnabled(false);
  if (!itemSkinUIs.empty()) ScrollTo(*GetItemSkinWorn());
}

void SkinUI::CallShowed() {
  UIBase::CallShowed();
  // The tiles stay where the layout has put them; nothing moves them while the list scrolls.
  if (gridLayoutGroup) gridLayoutGroup->SetEnabled(false);
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
}

void SkinUI::Hide() {
  UIBase::Hide();
  if (auto& drag = Manager().touchDragCamera) drag->SetEnabled(true);
  if (MonsterUI* monster = HomeMonster()) monster->MoveDefault();
}
