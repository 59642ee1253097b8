#include "meta/monster_ui.hpp"

#include <stdexcept>
#include <string>

#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/list_extension.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/game_links.hpp"
#include "meta/monster_character.hpp"

namespace {
const bool registered = eng::RegisterComponent<MonsterUI>("MonsterUI", [](auto& t) {
  t.Field("timeNextAnim", &MonsterUI::timeNextAnim);
  t.Field("heightMoveUp", &MonsterUI::heightMoveUp);
  t.Field("scaleMoveUp", &MonsterUI::scaleMoveUp);
  t.Field("clearedWhileUp", &MonsterUI::clearedWhileUp);
  t.Operation("MoveUp", &MonsterUI::MoveUp);
  t.Operation("MoveDefault", &MonsterUI::MoveDefault);
  t.Operation("Show", &MonsterUI::Show);
  t.Operation("Hide", &MonsterUI::Hide);
});

constexpr const char* kFadeId = "FadeMonsterUI";
// The skin whose idles 7 and 9 are little scenes with an end rather than loops.
constexpr int kSkinWithPlayedIdles = 1;
}  // namespace

void MonsterUI::Awake() {
  // Local: on a canvas the layout places the figure's parent after this, so the world point is not known yet.
  const eng::Vec3 at = GetObject().LocalPosition();
  posStart = {at.x, at.y};
  skeletonGraphic = GetObject().GetInChildren<eng::SkeletonGraphic>(true);
}

eng::SkeletonGraphic& MonsterUI::Figure() {
  // A screen may dress its figure before the figure has first been shown.
  if (!skeletonGraphic) skeletonGraphic = GetObject().GetInChildren<eng::SkeletonGraphic>(true);
  if (!skeletonGraphic) throw std::logic_error("MonsterUI '" + GetObject().Path() + "' has no canvas figure");
  return *skeletonGraphic;
}

void MonsterUI::OnEnable() { StartIdle(); }

void MonsterUI::StartIdle() { idle_ = StartRoutine(HandleShow()); }

eng::Routine MonsterUI::HandleShow() {
  co_await eng::Wait(0.05);
  if (!GetObject().ActiveInHierarchy()) co_return;
  for (;;) {
    const int a = ListExtension::Draw(11) + 1;
    const std::string name = "Idle" + std::to_string(a);
    if (skinDataInfor.id == kSkinWithPlayedIdles && (a == 7 || a == 9)) {
      eng::Flag done;
      if (auto entry = Figure().State().SetAnimation(0, name, eng::Loop::No))
        entry->OnComplete(done.Setter());
      co_await done;
    } else {
      Figure().State().SetAnimation(0, name, eng::Loop::Yes);
      co_await eng::Wait(timeNextAnim);
    }
  }
}

void MonsterUI::ChangeSkin(const SkinDataInfor& skin, UpdateMonsterCharacter isUpdateMonsterCharacter) {
  skinDataInfor = skin;
  if (!skin.skeletonDataAsset)
    throw std::logic_error("MonsterUI: the skin '" + skin.name + "' has no figure");
  Figure().SetSkeletonData(skin.skeletonDataAsset);
  idle_.Stop();
  if (GetObject().ActiveInHierarchy()) StartIdle();
  if (isUpdateMonsterCharacter == UpdateMonsterCharacter::No) return;
  auto* gm = Morvane::Dev::GameManager::Instance();
  if (!gm || !gm->gameplayController || !gm->gameplayController->monterCharacter)
    throw std::logic_error("MonsterUI: no gameplay monster to dress");
  gm->gameplayController->monterCharacter->ChangeSkin(skin);
}

void MonsterUI::MoveUp() { Lift(posStart.y + heightMoveUp * kit::ScreenScaler(GetWorld()), scaleMoveUp, 0); }

void MonsterUI::MoveDefault() { Lift(posStart.y, 1, 1); }

void MonsterUI::Lift(float y, float scale, float clearedAlpha) {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.MoveLocalY(GetObject(), y, 0.5f);
  if (scaleMoveUp != 1) tweens.Scale(GetObject(), scale, 0.5f);
  if (!clearedWhileUp) return;
  tweens.Kill(*clearedWhileUp);
  tweens.Fade(*clearedWhileUp, clearedAlpha, 0.25f);
}

void MonsterUI::Show() { Fade(1); }
void MonsterUI::Hide() { Fade(0); }

void MonsterUI::Fade(float to) {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Complete(kFadeId);
  const eng::Handle<eng::SkeletonGraphic> figure(Figure());
  tweens
      .Fade([figure] { return figure ? figure->color.a : 0.f; },
            [figure](float a) {
              if (figure) figure->color.a = a;
            },
            to, 0.15f)
      .Id(kFadeId)
      .Target(*figure);
}
