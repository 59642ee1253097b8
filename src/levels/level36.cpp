// Level 36: a woodcutter saws away at a young tree beside a tall coconut palm. Hand him the saw or the
// machete and he works on with it; plant the "no cutting" sign at his tree and he goes, puzzled, to the
// other one. Nothing is ever wrong here: the only end is the machete at the palm, whose hard shudder shakes
// a coconut down on his head.
#include <string>
#include <vector>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level36 : public LevelScript {
 public:
  // The tool in his hands.
  enum class UseControll { Cua = 0, Dao = 1 };  // the saw (cua), the machete (dao)

  eng::Handle<Character> treeSmallCharacter;
  eng::Handle<Character> treeBigCharacter;             // the coconut palm
  eng::Handle<Character> humanCharacter;               // the woodcutter
  eng::Handle<ObjectDrag> cuaDrag;                     // the saw
  eng::Handle<ObjectDrag> daoDrag;                     // the machete
  eng::Handle<ObjectDrag> bienCamDrag;                 // the "no cutting" sign (bien cam)
  eng::Handle<eng::Object> treeSmallDrop;              // the sign's drop target at the small tree
  eng::Handle<eng::Object> treeBigDrop;                // the sign's drop target at the palm
  eng::Handle<eng::Object> pointHumanMoveToBigTree;    // where he stands to work the palm
  eng::Handle<eng::Object> pointHumanMoveToSmallTree;  // where he stands to work the small tree
  float speedHuman = 0;                                // his walk, units a second
  eng::Handle<eng::Object> objectDropHuman;            // the tools' drop target on him
  UseControll useControll = UseControll::Cua;
  bool isTreeBig = false;            // he works at the palm
  AudioPlayerRef cuaCayAudioPlayer;  // the sawing (cua cay), looping

  void DropCua() {
    useControll = UseControll::Cua;
    UpdateStateAction();
    daoDrag->SetActive();
    cuaDrag->SetInActive();
  }

  void DropDao() {
    PauseLoop(cuaCayAudioPlayer);
    useControll = UseControll::Dao;
    UpdateStateAction();
    cuaDrag->SetActive();
    daoDrag->SetInActive();
  }

  // Only the target at the tree he works on takes the sign.
  void StartDragBienCam() {
    treeSmallDrop->SetActive(!isTreeBig);
    treeBigDrop->SetActive(isTreeBig);
  }

  void EndDragBienCam() {
    treeSmallDrop->SetActive(false);
    treeBigDrop->SetActive(false);
    bienCamDrag->CanMoveBack();
    bienCamDrag->TurnStateCollider(true);
  }

  void DropBienCam() {
    PauseLoop(cuaCayAudioPlayer);
    isTreeBig = !isTreeBig;
    humanCharacter->EndOver(kOverTrack, 0);
    for (Character* figure : {treeSmallCharacter.get(), treeBigCharacter.get(), humanCharacter.get()})
      figure->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    StartReaction(HandleDropBienCam());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(treeSmallCharacter, *this, "treeSmallCharacter",
                     {"Idle", "RungCay_Nhe", "RungCay_Manh"});
    kit::RequireActs(treeBigCharacter, *this, "treeBigCharacter",
                     {"Idle", "RungCay_Nhe", "RungCay_Manh", "RungCay_Manh_RungQua", "Idle_RungQua"});
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Idle", "Cua_Cay", "Chat_Cay", "Idle_CamDao_Think", "Idle_CamCua_Think", "Move_CamDao",
                      "Move_CamCua", "Die", "Die_Loop", "Cua_Bat"});
    kit::Required(cuaDrag, *this, "cuaDrag");
    kit::Required(daoDrag, *this, "daoDrag");
    kit::Required(bienCamDrag, *this, "bienCamDrag");
    kit::Required(treeSmallDrop, *this, "treeSmallDrop");
    kit::Required(treeBigDrop, *this, "treeBigDrop");
    kit::Required(pointHumanMoveToBigTree, *this, "pointHumanMoveToBigTree");
    kit::Required(pointHumanMoveToSmallTree, *this, "pointHumanMoveToSmallTree");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    UpdateStateAction();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(cuaCayAudioPlayer);
  }

 private:
  bool HoldsDao() const { return useControll == UseControll::Dao; }

  // His figure draws "the tool in his fist" (for the moments he only stands with it) as the one he holds.
  void ShowToolHeld() {
    eng::Skeleton& figure = humanCharacter->Skeleton().GetSkeleton();
    std::vector<std::string> skins = figure.Skins();
    std::erase(skins, std::string(kMacheteHeld));
    if (HoldsDao()) skins.emplace_back(kMacheteHeld);
    figure.SetSkins(std::move(skins));
  }
  static constexpr const char* kMacheteHeld = "machete-held";
  static constexpr int kOverTrack = 1;  // the track of a gesture over his work

  // He works with the tool in his hands at his tree, and that tree shakes with it.
  void UpdateStateAction() {
    ShowToolHeld();
    const char* work = "Cua_Cay";
    const char* shaking = "RungCay_Nhe";
    if (HoldsDao()) {
      work = "Chat_Cay";
      shaking = "RungCay_Manh";
    } else {
      PlayOrResume(cuaCayAudioPlayer, Clips().cuaCayAudioClip);
    }
    const auto working = humanCharacter->SetActionCharacter(work, eng::Loop::Yes, Restart::Yes);
    if (working) working->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().daoChatCayAudioClip); });
    // The saw against the palm's hard trunk: it bounces off, buckled, and he shakes his stinging hands before
    // he saws on (over his sawing, so that the work stays the same).
    if (isTreeBig && !HoldsDao())
      humanCharacter->PlayOver(kOverTrack, "Cua_Bat", 0.3f);
    else
      humanCharacter->EndOver(kOverTrack, 0);

    Character& worked = isTreeBig ? *treeBigCharacter : *treeSmallCharacter;
    Character& other = isTreeBig ? *treeSmallCharacter : *treeBigCharacter;
    worked.SetActionCharacter(shaking, eng::Loop::Yes, Restart::Yes);
    other.SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    if (isTreeBig && HoldsDao()) StartReaction(CaseTrue());
  }

  eng::Routine HandleDropBienCam() {
    co_await eng::Wait(0.05f);

    PlaySound(Clips().nhanVatKhoHieuAudioClip);
    SetInteractive(false);
    SetStateHint(0, isTreeBig);
    PauseLoop(cuaCayAudioPlayer);
    co_await humanCharacter->SetActionCharacter(HoldsDao() ? "Idle_CamDao_Think" : "Idle_CamCua_Think",
                                                eng::Loop::No, Restart::Yes);

    humanCharacter->SetActionCharacter(HoldsDao() ? "Move_CamDao" : "Move_CamCua", eng::Loop::Yes,
                                       Restart::Yes);
    if (isTreeBig) {
      humanCharacter->SetDirectRight();
      co_await MoveLocalTo(humanCharacter->GetObject(), *pointHumanMoveToBigTree, speedHuman);
    } else {
      humanCharacter->SetDirectLeft();
      co_await MoveLocalTo(humanCharacter->GetObject(), *pointHumanMoveToSmallTree, speedHuman);
    }

    SetInteractive(true);
    UpdateStateAction();
  }

  // Started only by his work: the machete at the palm.
  eng::Routine CaseTrue() {
    Win();
    SetInteractive(false);
    co_await eng::Wait(2.0f);

    const auto shake =
        treeBigCharacter->SetActionCharacter("RungCay_Manh_RungQua", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().quaDuaRoiXuongCayAudioClip);
    PlaySound(Clips().quaDuaRoiTrungDauAudioClip);
    if (shake)
      shake->OnEvent([this](const eng::AnimationEvent&) {
        humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
        humanCharacter->AddActionCharacter("Die_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
        bloodHumanDieArray.at(0).SetActive();
      });
    co_await Completion(shake);

    treeBigCharacter->SetActionCharacter("Idle_RungQua", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level36>("Level36", [](auto& t) {
  t.Field("treeSmallCharacter", &Level36::treeSmallCharacter);
  t.Field("treeBigCharacter", &Level36::treeBigCharacter);
  t.Field("humanCharacter", &Level36::humanCharacter);
  t.Field("cuaDrag", &Level36::cuaDrag);
  t.Field("daoDrag", &Level36::daoDrag);
  t.Field("bienCamDrag", &Level36::bienCamDrag);
  t.Field("treeSmallDrop", &Level36::treeSmallDrop);
  t.Field("treeBigDrop", &Level36::treeBigDrop);
  t.Field("pointHumanMoveToBigTree", &Level36::pointHumanMoveToBigTree);
  t.Field("pointHumanMoveToSmallTree", &Level36::pointHumanMoveToSmallTree);
  t.Field("speedHuman", &Level36::speedHuman);
  t.Field("objectDropHuman", &Level36::objectDropHuman);
  t.Operation("DropCua", &Level36::DropCua);
  t.Operation("DropDao", &Level36::DropDao);
  t.Operation("StartDragBienCam", &Level36::StartDragBienCam);
  t.Operation("EndDragBienCam", &Level36::EndDragBienCam);
  t.Operation("DropBienCam", &Level36::DropBienCam);
});
}  // namespace
