// Level 6: an angler whistles at the end of a jetty while a little fish and a shark swim the bay below. Hang
// the worm on his hook and the little fish bites: he reels in a tiddler, shakes his head at it and throws it
// back. Hang his lunch, the ham, on the hook and the shark takes it, yanks him off the jetty and he drowns.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/object_move_to_path.hpp"

class Level6 : public LevelScript {
 public:
  eng::Handle<ObjectDrag> giunDrag;                   // the worm, the wrong bait
  eng::Handle<ObjectDrag> thitDrag;                   // the ham, the bait that brings the shark
  eng::Handle<Character> caConCharacter;              // the little fish's figure
  eng::Handle<Character> humanCharacter;              // the angler
  eng::Handle<Character> waterCharacter;              // the splash where he goes in
  eng::Handle<ObjectMoveToPath> caConObjectMovePath;  // the little fish on its swim
  eng::Handle<ObjectMoveToPath> caMapbjectMovePath;   // the shark on its swim
  eng::Handle<eng::Object> pointMocCau;               // the hook: baits hang on it, fish swim to it
  eng::Handle<eng::Object> pointCaTo;                 // the end of the line, where a caught fish hangs
  float timeWaitFishingSmall = 3;                     // how long he holds up the tiddler
  float timeDelaySortHuman = 0.5f;                    // from the shark's pull to his fall into the water
  float speedFishMoveTo = 5;                          // a fish's dash to the bait

  AudioPlayerRef huytSaoAudioPlayer;  // his whistle

  void DropGiun();
  void DropThit();
  void CaseFail();
  void CaseTrue();

 protected:
  eng::Routine ActionGame() override;
  void OnDisable() override;

 private:
  eng::Routine HandleFail();
  eng::Routine HandleTrue();
  void Whistle() { PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip); }
  void StopWhistle() { StopLoop(huytSaoAudioPlayer); }
  // The bait hangs on the hook, drawn behind the water.
  void HangOnHook(ObjectDrag& bait);
  // A fish that took the bait hangs by its mouth at the end of the line.
  void HangCaught(eng::Object& fish);
  // Pauses a fish's swim and sends it to the bait; co_await the flag for its bite.
  eng::Flag SwimToBait(ObjectMoveToPath& fish);
};

namespace {
const bool registered = RegisterLevel<Level6>("Level6", [](auto& t) {
  t.Field("giunDrag", &Level6::giunDrag);
  t.Field("thitDrag", &Level6::thitDrag);
  t.Field("caConCharacter", &Level6::caConCharacter);
  t.Field("humanCharacter", &Level6::humanCharacter);
  t.Field("waterCharacter", &Level6::waterCharacter);
  t.Field("caConObjectMovePath", &Level6::caConObjectMovePath);
  t.Field("caMapbjectMovePath", &Level6::caMapbjectMovePath);
  t.Field("pointMocCau", &Level6::pointMocCau);
  t.Field("pointCaTo", &Level6::pointCaTo);
  t.Field("timeWaitFishingSmall", &Level6::timeWaitFishingSmall);
  t.Field("timeDelaySortHuman", &Level6::timeDelaySortHuman);
  t.Field("speedFishMoveTo", &Level6::speedFishMoveTo);
  t.Operation("DropGiun", &Level6::DropGiun);
  t.Operation("DropThit", &Level6::DropThit);
  t.Operation("CaseFail", &Level6::CaseFail);
  t.Operation("CaseTrue", &Level6::CaseTrue);
});
}  // namespace

eng::Routine Level6::ActionGame() {
  if (!co_await Prologue()) co_return;
  Whistle();
}

void Level6::DropGiun() {
  StopWhistle();
  SetInteractive(false);
  HangOnHook(*giunDrag);
  CaseFail();
}

void Level6::DropThit() {
  SetInteractive(false);
  HangOnHook(*thitDrag);
  CaseTrue();
}

void Level6::CaseFail() {
  Lose();
  StartReaction(HandleFail());
}

void Level6::CaseTrue() {
  StopWhistle();
  Win();
  StartReaction(HandleTrue());
}

void Level6::OnDisable() {
  LevelScript::OnDisable();
  if (huytSaoAudioPlayer) huytSaoAudioPlayer.Stop();
}

eng::Routine Level6::HandleFail() {
  co_await SwimToBait(*caConObjectMovePath);

  HangCaught(caConCharacter->GetObject());
  giunDrag->GetObject().SetActive(false);
  humanCharacter->SetActionCharacter("Fishing_Small", eng::Loop::No, Restart::Yes);
  humanCharacter->AddActionCharacter("Fishing_Small_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  PlaySound(Clips().keoCaNhoLenAudioClip);
  co_await eng::Wait(timeWaitFishingSmall);

  // Too small to keep: back it goes, and the worm back in its tin.
  humanCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
  caConCharacter->GetObject().SetParent(&GetObject());
  caConObjectMovePath->SetActive();
  caConObjectMovePath->CanMoveBack();
  caConObjectMovePath->ResumeMoveToPathInstant();
  giunDrag->GetObject().SetActive(true);
  giunDrag->GetObject().SetParent(&GetObject());
  PutBack(*giunDrag);
  Whistle();
  SetInteractive(true);
}

eng::Routine Level6::HandleTrue() {
  co_await SwimToBait(*caMapbjectMovePath);

  HangCaught(caMapbjectMovePath->GetObject());
  thitDrag->GetObject().SetActive(false);
  PlaySound(Clips().keoCaNhoLenAudioClip);
  const eng::Flag pulledIn =
      Completion(humanCharacter->SetActionCharacter("Fishing_Big_Start", eng::Loop::No, Restart::Yes));
  co_await eng::Wait(timeDelaySortHuman);

  PlaySound(Clips().laHetKhiVapNgaAudioClip);
  PlaySound(Clips().roiXuongNuocAudioClip);
  humanCharacter->SortLayer(18);
  waterCharacter->GetObject().SetActive(true);
  co_await pulledIn;

  caMapbjectMovePath->GetObject().SetActive(false);
  PlaySound(Clips().sacNuocAudioClip);
  co_await humanCharacter->SetActionCharacter("Drowning", eng::Loop::No, Restart::Yes);

  CompleteLevel();
  ShowItemCollectEndLevel1();
}

void Level6::HangOnHook(ObjectDrag& bait) {
  eng::Object& o = bait.GetObject();
  o.SetParent(pointMocCau.get());
  o.SetLocalPosition({0, 0, 0});
  bait.SortLayer(15);
}

void Level6::HangCaught(eng::Object& fish) {
  fish.SetParent(pointCaTo.get());
  fish.SetLocalPosition({0, 0, 0});
  fish.SetLocalRotation(180);
  fish.SetLocalScale({1, 1, 1});
}

eng::Flag Level6::SwimToBait(ObjectMoveToPath& fish) {
  eng::Flag bitten;
  fish.PauseMoveToPath();
  fish.MoveToTargetWorld(pointMocCau->Position().xy(), speedFishMoveTo, bitten.Setter());
  return bitten;
}
