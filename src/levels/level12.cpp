// Level 12, the second tutorial: a man with a stomach ache waits in the hall, dashes across the bathroom to
// the toilet, sits, and runs back relieved, over and over. Hand him the comb and he stops where he is to sing
// into it, then carries on. Put the soap down in his path and he skids on it at the middle of the floor. The
// idle cycle and the two cases share the run's state through the flags below rather than stopping each
// other: a song pauses a run and lets it finish, the soap waits for his next departure.
#include "core/data_game.hpp"
#include "core/level_script.hpp"
#include "core/player_prefs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;

// The acting the script asks of him: a template whose figure lacks one is refused as the level starts,
// not when the player first gets there.
constexpr const char* kManActs[] = {"Idle",          "Run_Nhan_Nho", "Run_Happy", "Sit_Down_Start",
                                    "Sit_Down_Loop", "Sing",         "Die",       "Nga_Bat_Ki"};

// How far the soap shoots away from under his foot, in units along the floor.
constexpr float kSoapSlide = 10;

// The hint hand may set off only in the first moments of his stay in the doorway: its drag from the shelf to
// the tiles is over before he comes by, so that it never crosses him.
constexpr float kHintWindow = 0.15f;
// From the hand setting off to its letting go of the bar over the tiles, when the lesson's ring comes up.
constexpr float kLessonRingDelay = 1.9f;
}  // namespace

class Level12 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;
  eng::Handle<eng::Object> pointBonCau;  // the toilet (bon cau) end of his run
  eng::Handle<eng::Object> pointDie;   // where he skids; also splits the floor into the toilet and hall sides
  eng::Handle<eng::Object> pointWait;  // the hall end of his run
  eng::Handle<ObjectDrag> luocDrag;    // comb
  eng::Handle<eng::Object> soapObjectBonCau;  // the soap on the toilet side of the floor
  eng::Handle<eng::Object> soapObjectSanNha;  // the soap on the hall side of the floor (san nha: floor)
  float speedHuman = 0;
  float timeWait = 0;                     // at the hall end, each cycle
  float timeWaitSit = 0;                  // on the toilet
  float timeWaitChangeDirectSitToUp = 0;  // from getting up to turning back
  float timeWaitTurnOffSoapBonCau = 0;    // from his fall on the toilet side to the soap shooting off
  float timeWaitTurnOffSoapNenNha = 0;    // the same on the hall side (nen nha: floor)
  float speedSoapOut = 0;
  eng::Handle<eng::Object> tutorialGuide;  // the drawn lesson that goes with the first play's hint
  eng::Handle<eng::Object> trailBonCau;    // the wet streak the toilet side's soap leaves as it shoots off
  eng::Handle<eng::Object> trailSanNha;    // the same for the hall side's
  bool droppingLuoc = false;  // the song is on: no run starts until it is over
  bool droppingSoap = false;  // the soap is down: his next departure ends on it
  bool humanMoving = false;
  bool humanMovingToBonCau = false;
  bool humanMovingToWait = false;
  bool humanSitting = false;
  bool cycling = false;  // the idle cycle is past its prologue
  bool lessonShown = false;  // the first play's drawn lesson has come up

  void DropFail() {
    Lose();
    droppingLuoc = true;
    if (humanMoving) Tweens().Pause(humanCharacter->GetObject());
    StartReaction(HandleFail());
  }

  void DropTrue();

  // The comb is something to sing into: it counts only when it lands on him, in his hand; dropped on the
  // floor it glides back to the shelf like any prop dropped where it means nothing.
  void DropLuocOn(eng::Object& where) {
    if (where.Parent() != &humanCharacter->GetObject()) return;
    luocDrag->DontMoveBack();
    luocDrag->SetInActive();
    DropFail();
  }

 protected:
  void Start() override {
    gag = GetObject().Get<eng::Animator>();
    CheckTemplate();
    humanCharacter->GetObject().SetLocalPosition({pointWait->LocalPosition().xy(), 0});
  }
  eng::Routine ActionGame() override;

 private:
  eng::Routine HandleFail();
  eng::Routine HandleTrueBonCau();
  eng::Routine HandleTrueNenNha();
  // His run to a point; `flag` is set while it lasts and cleared with humanMoving on arrival.
  eng::Tween RunTo(const eng::Object& point, bool Level12::*flag);
  // The skid and the fall at the death point, with the thud at every landing of the body.
  eng::Routine Fall(const char* animation, int blood, float timeSoap, eng::Object& soap, eng::Object& trail,
                    float slide);
  float ManX() const { return humanCharacter->GetObject().LocalPosition().x; }
  bool OnToiletSide() const { return ManX() <= pointDie->LocalPosition().x; }
  // The song holds every departure; after it he takes up the run he was about to make.
  eng::Routine SongOver(const char* run);
  // The first play's lesson: the ring and the tag come up as the hand lets go of the bar over the tiles.
  eng::Routine ShowLesson();
  void CheckTemplate() const;

  eng::Handle<eng::Animator> gag;  // the level's own: his belly rumbling again, and his "Not again!"
};

namespace {
const bool registered = RegisterLevel<Level12>("Level12", [](auto& t) {
  t.Field("humanCharacter", &Level12::humanCharacter);
  t.Field("pointBonCau", &Level12::pointBonCau);
  t.Field("pointDie", &Level12::pointDie);
  t.Field("pointWait", &Level12::pointWait);
  t.Field("luocDrag", &Level12::luocDrag);
  t.Field("soapObjectBonCau", &Level12::soapObjectBonCau);
  t.Field("soapObjectSanNha", &Level12::soapObjectSanNha);
  t.Field("speedHuman", &Level12::speedHuman);
  t.Field("timeWait", &Level12::timeWait);
  t.Field("timeWaitSit", &Level12::timeWaitSit);
  t.Field("timeWaitChangeDirectSitToUp", &Level12::timeWaitChangeDirectSitToUp);
  t.Field("timeWaitTurnOffSoapBonCau", &Level12::timeWaitTurnOffSoapBonCau);
  t.Field("timeWaitTurnOffSoapNenNha", &Level12::timeWaitTurnOffSoapNenNha);
  t.Field("speedSoapOut", &Level12::speedSoapOut);
  t.Field("tutorialGuide", &Level12::tutorialGuide);
  t.Field("trailBonCau", &Level12::trailBonCau);
  t.Field("trailSanNha", &Level12::trailSanNha);
  t.Operation("DropFail", &Level12::DropFail);
  t.Operation("DropTrue", &Level12::DropTrue);
  t.Operation("DropLuocOn", &Level12::DropLuocOn);
});
}  // namespace

eng::Routine Level12::ActionGame() {
  if (!co_await Prologue()) co_return;
  cycling = true;
  HoldHint(true);
  const bool firstPlay = PlayerPrefs::GetInt(DataGame::completeTutorial2, 0) == 0;
  if (firstPlay) {
    if (MonsterIsNexting()) co_await eng::WaitWhile([] { return MonsterIsNexting(); });
    ShowHint();
  }
  // His first dash to the toilet and back is the scene's own: the lesson comes with his second stay in the
  // doorway.
  for (bool first = true;; first = false) {
    PlaySound(Clips().dauBungAudioClip);  // his stomach ache
    // Back in the doorway he turns to face the room, and the ache is back at once: "Not again!"
    humanCharacter->SetDirectRight();
    if (!first) gag->PlayState("Again");
    humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::No);
    if (!first) {
      HoldHint(false);
      if (firstPlay && !lessonShown && !droppingSoap) StartRoutine(ShowLesson());
    }
    co_await eng::Wait(kHintWindow);
    HoldHint(true);
    co_await eng::Wait(timeWait - kHintWindow);

    if (droppingLuoc) co_await eng::WaitWhile([this] { return droppingLuoc; });
    if (droppingSoap) {
      StartReaction(HandleTrueBonCau());  // and the cycle ends here
      co_return;
    }
    humanCharacter->SetActionCharacter("Run_Nhan_Nho", Loop::Yes, Restart::Yes);  // a pained dash
    humanCharacter->SetDirectRight();
    co_await RunTo(*pointBonCau, &Level12::humanMovingToBonCau);

    humanSitting = true;
    PlaySound(Clips().thoPhaoKhiDuocDiVeSinhAudioClip);  // his sigh of relief
    humanCharacter->SetActionCharacter("Sit_Down_Start", Loop::No, Restart::Yes);
    humanCharacter->AddActionCharacter("Sit_Down_Loop", Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(timeWaitSit);

    humanSitting = false;
    if (droppingLuoc) co_await eng::WaitWhile([this] { return droppingLuoc; });
    PlaySound(Clips().diVeSinhXongDungDayAudioClip);  // done, he gets up
    humanCharacter->SetActionCharacter("Run_Happy", Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitChangeDirectSitToUp);

    // A comb handed to him as he gets up: he sings it out before he turns to go.
    co_await SongOver("Run_Happy");
    humanCharacter->SetDirectLeft();
    if (droppingSoap) {
      StartReaction(HandleTrueNenNha());  // and the cycle ends here
      co_return;
    }
    gag->PlayState("Rumble");  // his belly rumbles again under his grin, all the way to the door
    co_await RunTo(*pointWait, &Level12::humanMovingToWait);
  }
}

eng::Routine Level12::ShowLesson() {
  lessonShown = true;
  co_await eng::Wait(kLessonRingDelay);
  if (!droppingSoap) tutorialGuide->SetActive(true);  // unless the soap went down meanwhile
}

eng::Routine Level12::SongOver(const char* run) {
  if (!droppingLuoc) co_return;
  co_await eng::WaitWhile([this] { return droppingLuoc; });
  humanCharacter->SetActionCharacter(run, Loop::Yes, Restart::No);
}

void Level12::DropTrue() {
  Win();
  if (PlayerPrefs::GetInt(DataGame::completeTutorial2, 0) == 0) {
    PlayerPrefs::SetInt(DataGame::completeTutorial2, 1);
    PlayerPrefs::Save();
  }
  SetInteractive(false);
  tutorialGuide->SetActive(false);  // the lesson is learnt
  gag->PlayState("Rest");           // no more trips: the soap is what he meets next
  droppingSoap = true;
  const bool toiletSide = OnToiletSide();
  (toiletSide ? soapObjectBonCau : soapObjectSanNha)->SetActive(true);
  const float x = ManX();
  const float die = pointDie->LocalPosition().x;
  if (humanMovingToBonCau && x <= die) {
    Tweens().Pause(humanCharacter->GetObject());
    StopActionGame();
    StartReaction(HandleTrueBonCau());
  } else if (humanMovingToWait && x >= die) {
    Tweens().Pause(humanCharacter->GetObject());
    StopActionGame();
    StartReaction(HandleTrueNenNha());
  } else if (!cycling) {
    // Before his first wait is over there is no cycle yet to take him there.
    StartReaction(HandleTrueBonCau());
  }
  // Otherwise the idle cycle takes him onto it at his next departure.
}

eng::Routine Level12::HandleFail() {
  SetInteractive(false);
  if (humanSitting) co_await eng::WaitWhile([this] { return humanSitting; });
  PlaySound(Clips().nhanVatCamLuocHatAudioClip);  // he sings into the comb
  co_await humanCharacter->SetActionCharacter("Sing", Loop::No, Restart::Yes);

  droppingLuoc = false;
  PutBack(*luocDrag);
  SetInteractive(true);
  if (humanMoving) {
    humanCharacter->SetActionCharacter(humanMovingToBonCau ? "Run_Nhan_Nho" : "Run_Happy", Loop::Yes,
                                       Restart::Yes);
    Tweens().Play(humanCharacter->GetObject());
  }
}

eng::Routine Level12::HandleTrueBonCau() {
  humanCharacter->SetActionCharacter("Run_Nhan_Nho", Loop::Yes, Restart::No);
  humanCharacter->SetDirectRight();
  co_await RunTo(*pointDie, nullptr);
  co_await Fall("Die", 0, timeWaitTurnOffSoapBonCau, *soapObjectBonCau, *trailBonCau, -kSoapSlide);
}

eng::Routine Level12::HandleTrueNenNha() {
  humanCharacter->SetActionCharacter("Run_Happy", Loop::Yes, Restart::No);
  humanCharacter->SetDirectLeft();
  co_await RunTo(*pointDie, nullptr);
  co_await Fall("Nga_Bat_Ki", 1, timeWaitTurnOffSoapNenNha, *soapObjectSanNha, *trailSanNha, kSoapSlide);
}

eng::Routine Level12::Fall(const char* animation, int blood, float timeSoap, eng::Object& soap,
                           eng::Object& trail, float slide) {
  PlaySound(Clips().hetKhiBiTruotNgaAudioClip);  // his scream as his foot shoots out
  const auto fall = humanCharacter->SetActionCharacter(animation, Loop::No, Restart::Yes);
  const eng::Flag fallen = Completion(fall);
  if (fall)
    fall->OnEvent([](const eng::AnimationEvent&) {
      PlaySound(Clips().nhanVatNamNgaDapXuongDatAudioClip);  // his body slams onto the tiles
    });
  bloodHumanDieArray.at(blood).SetActive();
  ShowItemCollectEndLevel1();
  co_await eng::Wait(timeSoap);

  const float x = soap.LocalPosition().x + slide;
  Tweens().MoveLocalX(soap, x, speedSoapOut).SpeedBased().Ease(eng::Ease::Linear);
  // The streak it leaves on the tiles grows after it, out of the room, and stays to show where it went.
  const eng::Vec3 full = trail.LocalScale();
  trail.SetLocalScale({full.x * 0.01f, full.y, full.z});
  trail.SetActive(true);
  Tweens().Scale(trail, full, kSoapSlide / speedSoapOut).Ease(eng::Ease::Linear);
  co_await fallen;
  CompleteLevel();
}

eng::Tween Level12::RunTo(const eng::Object& point, bool Level12::*flag) {
  humanMoving = true;
  if (flag) this->*flag = true;
  const eng::Handle<Level12> self(this);
  return MoveLocalTo(humanCharacter->GetObject(), point, speedHuman).OnComplete([self, flag] {
    if (!self) return;
    self->humanMoving = false;
    if (flag) (*self).*flag = false;
  });
}

void Level12::CheckTemplate() const {
  kit::RequireActs(humanCharacter, *this, "humanCharacter", kManActs);
  kit::Required(pointBonCau, *this, "pointBonCau");
  kit::Required(pointDie, *this, "pointDie");
  kit::Required(pointWait, *this, "pointWait");
  kit::Required(luocDrag, *this, "luocDrag");
  kit::Required(soapObjectBonCau, *this, "soapObjectBonCau");
  kit::Required(soapObjectSanNha, *this, "soapObjectSanNha");
  kit::Required(tutorialGuide, *this, "tutorialGuide");
  kit::Required(trailBonCau, *this, "trailBonCau");
  kit::Required(trailSanNha, *this, "trailSanNha");
  kit::Required(gag, *this, "Animator of its own (his trips' running gag)");
  if (bloodHumanDieArray.size() < 2) kit::MissingPart(*this, "second blood (one for each side of the floor)");
}
