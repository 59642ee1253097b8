// Level 39: a girl skips along the meadow path playing with a flock of butterflies. A tap on the apple tree
// puts an apple under the finger. Handed to her, it has a worm in it: she flings it away and skips on.
// Dunked in the drum of weed killer by the path first, it comes flying out green, straight into her hand,
// and she bites it with delight.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"
#include "kit/object_move_to_path.hpp"
#include "kit/spawn_with_finger.hpp"

namespace {
// The repeating call of the butterflies' sound, by the name it is cancelled with.
constexpr const char* kPlaySoundChoiDua = "PlaySoundChoiDua";
}  // namespace

class Level39 : public LevelScript {
 public:
  eng::Handle<Character> girlCharacter;
  eng::Handle<eng::Collider> boxGetApple;  // the tap area on the apple tree
  eng::Handle<SpawnWithFinger> appleSpawner;
  eng::Handle<eng::Object> downToPick;                 // the arrow inviting a tap on the tree
  eng::Handle<ObjectMoveToPath> girlObjectMoveToPath;  // her skip along the path
  eng::Handle<eng::Object> appleOnTree;  // the tree's apple that is picked: missing while it is away

  void SelectBoxGetApple(eng::Object&, int finger) {
    boxGetApple->SetEnabled(false);
    downToPick->SetActive(false);
    eng::Object* apple = appleSpawner->Spawn(finger);
    if (!apple) return;
    appleOnTree->SetActive(false);
    // An apple let go anywhere but on her or in the drum glides back up into the tree and hangs there again,
    // so that the tree gives the next one.
    if (auto* drag = apple->Get<ObjectDrag>()) {
      drag->CanMoveBack();
      drag->callbackMoveBacked = [h = eng::Handle<eng::Object>(apple), onTree = appleOnTree] {
        if (h) h->SetActive(false);
        if (onTree) onTree->SetActive(true);
      };
    }
  }

  void DisSelect() {
    boxGetApple->SetEnabled(true);
    downToPick->SetActive(true);
  }

  void CaseFail() {
    CancelInvoke(kPlaySoundChoiDua);
    girlObjectMoveToPath->PauseMoveToPath();
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    CancelInvoke(kPlaySoundChoiDua);
    girlObjectMoveToPath->PauseMoveToPath();
    Win();
    StartReaction(HandleCaseTrue());
  }

  void PlaySoundChoiDua() { PlaySound(Clips().choiDuaCungDanBuomAudioClip); }  // playing with the butterflies

 protected:
  // A template that leaves out a part, or a girl without one of her acts, fails at the level's first showing
  // instead of at the first apple.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(girlCharacter, *this, "girlCharacter", {"Eat_Tao1", "Eat_Tao2", "Run", "Die_Loop"});
    kit::Required(boxGetApple, *this, "boxGetApple");
    kit::Required(appleSpawner, *this, "appleSpawner");
    kit::Required(downToPick, *this, "downToPick");
    kit::Required(girlObjectMoveToPath, *this, "girlObjectMoveToPath");
    kit::Required(appleOnTree, *this, "appleOnTree");
  }

  // The girl's skip and her path come from the template; the routine only starts the butterflies' sound.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartButterflySound();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    CancelInvoke(kPlaySoundChoiDua);
  }

 private:
  void StartButterflySound() {
    InvokeRepeating(
        kPlaySoundChoiDua, [this] { PlaySoundChoiDua(); }, 0.5f, 3);
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    const auto eat = girlCharacter->SetActionCharacter("Eat_Tao1", eng::Loop::No, Restart::Yes);
    if (eat)
      eat->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().nemTaoDiAudioClip); });  // thrown away
    PlaySound(Clips().anTaoNgoDocAudioClip, 1, 0.5f);                                          // the bite
    co_await Completion(eat);

    girlCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
    appleOnTree->SetActive(true);  // the tree has grown the next one
    girlObjectMoveToPath->MovedBackDrag();
    StartButterflySound();
    SetInteractive(true);
  }

  eng::Routine HandleCaseTrue() {
    SetInteractive(false);
    if (girlCharacter->GetObject().LocalPosition().x > 0)
      girlCharacter->SetDirectRight();
    else
      girlCharacter->SetDirectLeft();
    const auto eat = girlCharacter->SetActionCharacter("Eat_Tao2", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().anTaoNgoDocAudioClip, 1, 0.5f);
    if (eat)
      eat->OnEvent(
          [](const eng::AnimationEvent&) { PlaySound(Clips().nhanVatNuNgoDocChetAudioClip); });  // poisoned
    co_await Completion(eat);

    girlCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level39>("Level39", [](auto& t) {
  t.Field("girlCharacter", &Level39::girlCharacter);
  t.Field("boxGetApple", &Level39::boxGetApple);
  t.Field("appleSpawner", &Level39::appleSpawner);
  t.Field("downToPick", &Level39::downToPick);
  t.Field("girlObjectMoveToPath", &Level39::girlObjectMoveToPath);
  t.Field("appleOnTree", &Level39::appleOnTree);
  t.Operation("SelectBoxGetApple", &Level39::SelectBoxGetApple);
  t.Operation("DisSelect", &Level39::DisSelect);
  t.Operation("CaseFail", &Level39::CaseFail);
  t.Operation("CaseTrue", &Level39::CaseTrue);
  t.Operation("PlaySoundChoiDua", &Level39::PlaySoundChoiDua);
});
}  // namespace
