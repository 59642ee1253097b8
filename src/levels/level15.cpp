// Level 15: a diver treads water over a reef while a shark's shadow circles far off in the deep. The
// clownfish and the grey grouper, sent at her, only puzzle her; the tiger fish nibbles her leg until it
// bleeds, and the blood brings the shark: its shadow turns, grows and comes close, sweeps away, and the real
// shark swims in and takes her in its teeth.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"
#include "kit/object_move_to_path.hpp"

using eng::Loop;

class Level15 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the diver
  eng::Handle<Character> caMapCharacter;  // the real shark (ca map), hidden until it swims in
  eng::Handle<Character> caHoCharacter;   // the tiger fish's (ca ho) own figure
  eng::Handle<ObjectDrag> caHoDrag;       // the tiger fish
  eng::Handle<ObjectDrag> caHeDrag;       // the clownfish (ca he)
  eng::Handle<ObjectDrag> caXamDrag;      // the grey fish (ca xam)
  eng::Handle<eng::Object> bloodObject;   // the blood of the nibbling
  eng::Handle<eng::Object> bloodObject1;  // the blood of the shark's bite
  eng::Handle<eng::Object> bongCaMap;     // the shark's shadow (bong ca map): its picture, grown as it nears
  eng::Handle<eng::Object> pointBongCaMapLaiGan;   // where the shadow comes close (lai gan) to
  eng::Handle<eng::Object> pointBongCaMapChange;   // where the shadow leaves the view before the shark shows
  eng::Handle<eng::Object> pointCaMapMoveIn;       // where the real shark swims in to
  eng::Handle<ObjectMoveToPath> caMapMoveToPath;   // the shadow cruising on its course
  eng::Handle<eng::Object> pointPlaceInRangCaMap;  // the point in the shark's teeth (rang) she is held by
  float timeWaitMoveBack = 0;                      // how long the tiger fish nibbles before it swims back
  float thoiGianCaMapLaiGan = 0;                   // seconds of the shadow's approach (thoi gian: time)
  float thoiGianCaMapRaNgoai = 0;                  // seconds of the shadow's exit (ra ngoai: out)
  float speedCaMapMoveIn = 0;
  float timeWaitChangePos = 0;         // from the bite to her death pose
  float timeWaitComplete = 0;          // from her death pose to the end of the level
  AudioPlayerRef lanBienAudioPlayer;   // the sea around a diver (lan bien: diving in the sea)
  AudioPlayerRef caMapCanAudioPlayer;  // the shark biting (can: bite)

  void CaseFailCaHe() {
    Lose();
    StartReaction(HandleFailFish(*caHeDrag));
  }

  void CaseFailCaXam() {
    Lose();
    StartReaction(HandleFailFish(*caXamDrag));
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an animation the level plays, fails as the level
  // loads rather than in the middle of the shark's approach.
  void Start() override {
    for (const auto& [fish, name] :
         {std::pair{caHoDrag, "caHoDrag"}, {caHeDrag, "caHeDrag"}, {caXamDrag, "caXamDrag"}})
      kit::Required(fish, *this, name);
    for (const auto& [part, name] : {std::pair{bloodObject, "bloodObject"},
                                     {bloodObject1, "bloodObject1"},
                                     {bongCaMap, "bongCaMap"},
                                     {pointBongCaMapLaiGan, "pointBongCaMapLaiGan"},
                                     {pointBongCaMapChange, "pointBongCaMapChange"},
                                     {pointCaMapMoveIn, "pointCaMapMoveIn"},
                                     {pointPlaceInRangCaMap, "pointPlaceInRangCaMap"}})
      kit::Required(part, *this, name);
    kit::Required(caMapMoveToPath, *this, "caMapMoveToPath");
    kit::RequireActs(humanCharacter, *this, "humanCharacter", {"Swim", "Inintelligible", "Hug", "Die"});
    kit::RequireActs(caHoCharacter, *this, "caHoCharacter", {"Swim", "Swim_1"});
    kit::RequireActs(caMapCharacter, *this, "caMapCharacter", {"Attack"});
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    PlayOrResume(lanBienAudioPlayer, Clips().lanDuoiNuocAudioClip, 1);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(lanBienAudioPlayer);
    StopIfPlaying(caMapCanAudioPlayer);
    ResumeMusic();
  }

 private:
  // The clownfish and the grey fish: the fish swims back before she has finished wondering what it wanted.
  eng::Routine HandleFailFish(ObjectDrag& fish) {
    fish.SetActive();
    fish.CanMoveBack();
    fish.EndDrag();
    SetInteractive(false);
    PlaySound(Clips().nhanVatNuKhoHieuAudioClip);  // her puzzled mumble
    co_await humanCharacter->SetActionCharacter("Inintelligible", Loop::No, Restart::Yes);

    humanCharacter->SetActionCharacter("Swim", Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto nibbling = caHoCharacter->SetActionCharacter("Swim_1", Loop::Yes, Restart::Yes);
    if (nibbling)
      nibbling->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().caNhoCanLienTucAudioClip); });
    humanCharacter->SetActionCharacter("Hug", Loop::Yes, Restart::Yes);
    bloodObject->SetActive(true);
    co_await eng::Wait(timeWaitMoveBack);

    // The blood reaches the shark: its shadow stops circling, turns towards her and comes close.
    eng::Object& shadow = caMapMoveToPath->GetObject();
    caMapMoveToPath->PauseMoveToPath();
    shadow.SetRotation(0);
    const float near = pointBongCaMapLaiGan->LocalPosition().x;
    shadow.SetLocalScale(shadow.LocalPosition().x > near ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1});
    const eng::Sequence approach =
        Tweens()
            .Sequence()
            .Append(
                Tweens().Scale(*bongCaMap, eng::Vec3{1, 1, 1}, thoiGianCaMapLaiGan).Ease(eng::Ease::Linear))
            .Join(Tweens().MoveLocalX(shadow, near, thoiGianCaMapLaiGan).Ease(eng::Ease::Linear));
    caHoCharacter->SetActionCharacter("Swim", Loop::Yes, Restart::Yes);
    caHoDrag->SetActive();
    caHoDrag->CanMoveBack();
    caHoDrag->EndDrag();
    co_await approach;

    shadow.SetLocalScale({1, 1, 1});
    co_await Tweens()
        .MoveLocalX(shadow, pointBongCaMapChange->LocalPosition().x, thoiGianCaMapRaNgoai)
        .Ease(eng::Ease::Linear);
    shadow.SetActive(false);

    eng::Object& shark = caMapCharacter->GetObject();
    shark.SetActive(true);
    co_await Tweens()
        .MoveLocalX(shark, pointCaMapMoveIn->LocalPosition().x, speedCaMapMoveIn)
        .SpeedBased()
        .Ease(eng::Ease::Linear);

    PlayOrResume(caMapCanAudioPlayer, Clips().caMapCanAudioClip, 1);
    caMapCharacter->SetActionCharacter("Attack", Loop::Yes, Restart::Yes);
    eng::Object& diver = humanCharacter->GetObject();
    diver.SetParent(pointPlaceInRangCaMap.get(), eng::Object::Keep::WorldPosition);
    co_await eng::Wait(timeWaitChangePos);

    PauseLoop(lanBienAudioPlayer);
    humanCharacter->SetActionCharacter("Die", Loop::Yes, Restart::Yes);
    diver.SetLocalPosition({0.56f, 2.15f, 0});
    bloodObject1->SetActive(true);
    co_await eng::Wait(timeWaitComplete);

    PauseLoop(caMapCanAudioPlayer);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level15>("Level15", [](auto& t) {
  t.Field("humanCharacter", &Level15::humanCharacter);
  t.Field("caMapCharacter", &Level15::caMapCharacter);
  t.Field("caHoCharacter", &Level15::caHoCharacter);
  t.Field("caHoDrag", &Level15::caHoDrag);
  t.Field("caHeDrag", &Level15::caHeDrag);
  t.Field("caXamDrag", &Level15::caXamDrag);
  t.Field("bloodObject", &Level15::bloodObject);
  t.Field("bloodObject1", &Level15::bloodObject1);
  t.Field("bongCaMap", &Level15::bongCaMap);
  t.Field("pointBongCaMapLaiGan", &Level15::pointBongCaMapLaiGan);
  t.Field("pointBongCaMapChange", &Level15::pointBongCaMapChange);
  t.Field("pointCaMapMoveIn", &Level15::pointCaMapMoveIn);
  t.Field("caMapMoveToPath", &Level15::caMapMoveToPath);
  t.Field("pointPlaceInRangCaMap", &Level15::pointPlaceInRangCaMap);
  t.Field("timeWaitMoveBack", &Level15::timeWaitMoveBack);
  t.Field("thoiGianCaMapLaiGan", &Level15::thoiGianCaMapLaiGan);
  t.Field("thoiGianCaMapRaNgoai", &Level15::thoiGianCaMapRaNgoai);
  t.Field("speedCaMapMoveIn", &Level15::speedCaMapMoveIn);
  t.Field("timeWaitChangePos", &Level15::timeWaitChangePos);
  t.Field("timeWaitComplete", &Level15::timeWaitComplete);
  t.Operation("CaseFailCaHe", &Level15::CaseFailCaHe);
  t.Operation("CaseFailCaXam", &Level15::CaseFailCaXam);
  t.Operation("CaseTrue", &Level15::CaseTrue);
});
}  // namespace
