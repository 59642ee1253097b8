// Level 8: a woodcutter naps under an old tree whose cracked trunk leans over him, a squirrel up in its
// crown. His saw, rasped at him, only wakes him for a grumble before he dozes off again; the acorn handed
// up to the squirrel sends it hopping for joy and springing away, and the rotten tree gives way under the
// kick and comes down on him, its dead spike first.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level8 : public LevelScript {
 public:
  eng::Handle<Character> treeCharacter;
  eng::Handle<Character> humanCharacter;
  eng::Handle<Character> thoCharacter;  // the squirrel
  eng::Handle<ObjectDrag> cuaDrag;      // saw
  eng::Handle<ObjectDrag> acornDrag;
  eng::Handle<eng::Object> dropHuman;  // the saw's target: the sleeping man
  eng::Handle<eng::Object> dropTho;    // the acorn's target: the squirrel on its branch
  float timeWaitHumanDie = 1.1f;       // from the start of the tree's fall to the spike going in
  float timeWaitComplete = 1.6f;       // from his death to the end of the level

  AudioPlayerRef ngayNguAudioPlayer;    // his snoring
  AudioPlayerRef thoNhayAudioPlayer;    // the squirrel hopping on its branch
  AudioPlayerRef cayDoTuTuAudioPlayer;  // the tree slowly giving way

  // The saw dropped on him.
  void CaseFail() {
    Lose();
    PauseLoop(ngayNguAudioPlayer);
    StartReaction(HandleFail());
  }

  // The acorn handed up to the squirrel.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

  // Each prop counts only on its own target; dropped anywhere else it glides home.
  void DropCua(eng::Object& target) {
    if (&target != dropHuman.get()) return;
    cuaDrag->DontMoveBack();
    cuaDrag->SetInActive();  // from here the saw is the one in his figure, rasping at him
    CaseFail();
  }
  void DropAcorn(eng::Object& target) {
    if (&target != dropTho.get()) return;
    acornDrag->DontMoveBack();
    acornDrag->SetInActive();  // the squirrel snatches it: its own acorn shows in its paws
    CaseTrue();
  }

 protected:
  void Start() override {
    kit::Required(treeCharacter, *this, "treeCharacter");
    kit::Required(humanCharacter, *this, "humanCharacter");
    kit::Required(thoCharacter, *this, "thoCharacter");
    kit::Required(cuaDrag, *this, "cuaDrag");
    kit::Required(acornDrag, *this, "acornDrag");
    kit::Required(dropHuman, *this, "dropHuman");
    kit::Required(dropTho, *this, "dropTho");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
    kit::RequireActs(treeCharacter, *this, "treeCharacter", {"Leap_Soc", "Die"});
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Sleep", "Awake", "Die"});
    kit::RequireActs(thoCharacter, *this, "thoCharacter", {"Leap"});
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(ngayNguAudioPlayer, Clips().ngayNguAudioClip);
  }

  // The frame's deactivation also stops the snore and both leap loops, wherever the level was left.

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().keoCuaVaoNhanVatAudioClip);
    co_await humanCharacter->SetActionCharacter("Awake", eng::Loop::No, Restart::Yes);

    PutBack(*cuaDrag);
    humanCharacter->SetActionCharacter("Sleep", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
    if (ngayNguAudioPlayer) ngayNguAudioPlayer.UnPause();
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    treeCharacter->SetActionCharacter("Leap_Soc", eng::Loop::Yes, Restart::Yes);
    PlayOrResume(thoNhayAudioPlayer, Clips().socNhayTaiChoAudioClip);
    PlayOrResume(cayDoTuTuAudioPlayer, Clips().cayDoTuTuAudioClip);
    PlaySound(Clips().socNhayDiAudioClip, 1, 1.3f);
    co_await thoCharacter->SetActionCharacter("Leap", eng::Loop::No, Restart::Yes);

    StopLoop(thoNhayAudioPlayer);
    thoCharacter->GetObject().SetActive(false);
    StopLoop(cayDoTuTuAudioPlayer);
    treeCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    co_await eng::Wait(timeWaitHumanDie);

    PlaySound(Clips().biDamXuyenQuaNguoiAudioClip);
    PauseLoop(ngayNguAudioPlayer);
    humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    co_await eng::Wait(timeWaitComplete);

    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level8>("Level8", [](auto& t) {
  t.Field("treeCharacter", &Level8::treeCharacter);
  t.Field("humanCharacter", &Level8::humanCharacter);
  t.Field("thoCharacter", &Level8::thoCharacter);
  t.Field("cuaDrag", &Level8::cuaDrag);
  t.Field("acornDrag", &Level8::acornDrag);
  t.Field("dropHuman", &Level8::dropHuman);
  t.Field("dropTho", &Level8::dropTho);
  t.Field("timeWaitHumanDie", &Level8::timeWaitHumanDie);
  t.Field("timeWaitComplete", &Level8::timeWaitComplete);
  t.Operation("CaseFail", &Level8::CaseFail);
  t.Operation("CaseTrue", &Level8::CaseTrue);
  t.Operation("DropCua", &Level8::DropCua);
  t.Operation("DropAcorn", &Level8::DropAcorn);
});
}  // namespace
