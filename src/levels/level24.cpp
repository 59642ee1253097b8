// Level 24: a patient lies in bed on a drip. Whenever the bag runs dry he slams the call button until the
// nurse walks in with a new bag, hangs it and walks out again. Hand him the phone and he plays with it for a
// while, but the ringing goes on; hand him the dullest book in the ward and he reads himself to sleep, so
// nobody rings when the bag runs dry: the blood creeps back up the line into the bag, he wakes to it and
// dies of the fright and the loss. Both reactions start at once but wait until he has stopped ringing; the
// ward's cycle goes on beside them and they wait for it at fixed points.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

using eng::Loop;

class Level24 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;       // the patient, the victim
  eng::Handle<Character> womenCharacter;       // the nurse
  eng::Handle<Character> nuocChuyenCharacter;  // the drip (nuoc chuyen): the bag on its stand and its line
  eng::Handle<eng::Object> poinWomenMoveIn;    // where the nurse stands to change the bag
  eng::Handle<ObjectDrag> mobileDrag;          // the mobile phone, the wrong prop
  eng::Handle<eng::Object> fxBloodObject;      // the blood shown at the death
  float timeWaitNuocChuyenStart = 0;           // from the start of a cycle to the bag starting to run dry
  float timeWaitWomenMoveIn = 0;               // how long he rings before the nurse sets off
  float timeWaitHumanChangeIdleWhenWomenMoveIn = 0;  // from her setting off to his calming down
  float speedWomen = 0;                              // the nurse's walking speed, units a second

  void CaseFail() {
    Lose();
    isWaitingCaseFail = true;
    StartReaction(HandleFail());
  }

  // The ward's cycle is not stopped: the nurse finishes a visit in progress, and the next emptying of the
  // bag is what kills him.
  void CaseTrue() {
    Win();
    isWaitingCaseTrue = true;
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without one of its animations, fails as the level is
  // built rather than hanging a cycle that waits for it.
  void Start() override {
    LevelScript::Start();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Idle", "BatNutDo", "CamDienThoai", "CamSach", "Ngu", "HoangHot"});
    kit::RequireActs(womenCharacter, *this, "womenCharacter", {"Move_CamBinhNuoc", "ThayBinhNuoc", "Move"});
    kit::RequireActs(nuocChuyenCharacter, *this, "nuocChuyenCharacter",
                     {"Hetnuoc_NuaBinh", "Hetnuoc", "LenMau"});
    kit::Required(poinWomenMoveIn, *this, "poinWomenMoveIn");
    kit::Required(mobileDrag, *this, "mobileDrag");
    kit::Required(fxBloodObject, *this, "fxBloodObject");
    posMoveStartWomen = womenCharacter->GetObject().LocalPosition().xy();
  }

  // The frame's prologue, less its wait for a running reaction: here the reactions wait for this cycle (the
  // book's blood rises only at the next emptying of the bag), so the cycle runs beside them, won or not.
  eng::Routine ActionGame() override {
    if (!co_await PrologueBesideOutcomes()) co_return;
    // A cycle cut off by a deactivation left nobody ringing and nobody on the way.
    pressingCallWomen = false;
    isWomenBringingBag = false;
    eng::Flag done;
    for (;;) {
      if (isWaitingCaseFail) co_await UntilPhoneIsBack();
      if (!isWaitingCaseTrue) humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeWaitNuocChuyenStart);

      // The bag runs dry; only the first of a level starts half full.
      done.Clear();
      hetNuoc = false;
      const char* emptying = isFirst ? "Hetnuoc_NuaBinh" : "Hetnuoc";
      isFirst = false;
      const auto bag = nuocChuyenCharacter->SetActionCharacter(emptying, Loop::No, Restart::Yes);
      nuocChuyenCharacter->SetTimeScale(1);
      if (bag) bag->OnEvent([set = done.Setter()](const eng::AnimationEvent&) { set(); });
      co_await done;

      hetNuoc = true;
      if (isWaitingCaseTrue)
        co_await eng::WaitWhile([this] { return isWaitingCaseTrue; });  // asleep: for good
      if (isWaitingCaseFail) co_await UntilPhoneIsBack();

      if (!isWaitingCaseTrue) {
        pressingCallWomen = true;
        PlaySound(Clips().tiengChuongAudioClip, 1, 0.3f);  // the bell at the nurses' station
        humanCharacter->SetActionCharacter("BatNutDo", Loop::Yes, Restart::Yes);
      }
      co_await eng::Wait(timeWaitWomenMoveIn);

      // The nurse sets off with a new bag.
      pressingCallWomen = false;
      isWomenBringingBag = true;
      done.Clear();
      womenCharacter->SetDirectLeft();
      womenCharacter->SetActionCharacter("Move_CamBinhNuoc", Loop::Yes, Restart::Yes);
      MoveLocalTo(womenCharacter->GetObject(), *poinWomenMoveIn, speedWomen).OnComplete(done.Setter());
      co_await eng::Wait(timeWaitHumanChangeIdleWhenWomenMoveIn);

      if (isWaitingCaseFail) co_await UntilPhoneIsBack();
      if (!isWaitingCaseTrue) humanCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
      co_await done;

      co_await Completion(womenCharacter->SetActionCharacter("ThayBinhNuoc", Loop::No, Restart::Yes));

      // The new bag hangs full: the first moment of its emptying, held still.
      hetNuoc = false;
      nuocChuyenCharacter->SetActionCharacter("Hetnuoc", Loop::No, Restart::Yes);
      nuocChuyenCharacter->SetTimeScale(0.1f);
      co_await eng::Wait(0.1f);
      nuocChuyenCharacter->SetTimeScale(0);
      isWomenBringingBag = false;

      done.Clear();
      womenCharacter->SetDirectRight();
      womenCharacter->SetActionCharacter("Move", Loop::Yes, Restart::Yes);
      MoveLocalTo(womenCharacter->GetObject(), posMoveStartWomen, speedWomen).OnComplete(done.Setter());
      co_await done;
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(ngayNguAudioPlayer);
  }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    if (pressingCallWomen) co_await eng::WaitWhile([this] { return pressingCallWomen; });

    co_await Completion(humanCharacter->SetActionCharacter("CamDienThoai", Loop::No, Restart::Yes));

    PutBack(*mobileDrag);
    isWaitingCaseFail = false;
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    if (pressingCallWomen) co_await eng::WaitWhile([this] { return pressingCallWomen; });

    co_await Completion(humanCharacter->SetActionCharacter("CamSach", Loop::No, Restart::Yes));

    PlayOrResume(ngayNguAudioPlayer, Clips().ngayNguAudioClip);
    co_await Completion(humanCharacter->SetActionCharacter("Ngu", Loop::No, Restart::Yes));

    // The next emptying, once no nurse is on her way with a new bag: an emptied bag she is still coming to
    // change would be changed under the rising blood, and the blood would never reach the top.
    co_await eng::WaitUntil([this] { return hetNuoc && !isWomenBringingBag; });

    co_await Completion(nuocChuyenCharacter->SetActionCharacter("LenMau", Loop::No, Restart::Yes));

    PlaySound(Clips().nhanVatChetLucMatMauAudioClip);
    fxBloodObject->SetActive(true);
    StopLoop(ngayNguAudioPlayer);
    co_await Completion(humanCharacter->SetActionCharacter("HoangHot", Loop::No, Restart::Yes));

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  // Holds the ward's cycle back while the patient is busy with his phone (entered only then: a wait costs a
  // frame even when it is already over).
  eng::WaitAwaiter UntilPhoneIsBack() {
    return eng::WaitWhile([this] { return isWaitingCaseFail; });
  }

  bool isWaitingCaseFail = false;     // the phone reaction is running
  bool isWaitingCaseTrue = false;     // the book was given; never cleared
  bool hetNuoc = false;               // the bag is empty (het nuoc)
  bool pressingCallWomen = false;     // he is ringing for the nurse
  bool isWomenBringingBag = false;    // the nurse is on her way with a new bag, until it hangs
  bool isFirst = true;                // the first emptying of the level starts from a half-full bag
  eng::Vec2 posMoveStartWomen;        // the nurse's local position at start, where she walks back to
  AudioPlayerRef ngayNguAudioPlayer;  // his snoring (ngay ngu), looping
};

namespace {
const bool registered = RegisterLevel<Level24>("Level24", [](auto& t) {
  t.Field("humanCharacter", &Level24::humanCharacter);
  t.Field("womenCharacter", &Level24::womenCharacter);
  t.Field("nuocChuyenCharacter", &Level24::nuocChuyenCharacter);
  t.Field("poinWomenMoveIn", &Level24::poinWomenMoveIn);
  t.Field("mobileDrag", &Level24::mobileDrag);
  t.Field("fxBloodObject", &Level24::fxBloodObject);
  t.Field("timeWaitNuocChuyenStart", &Level24::timeWaitNuocChuyenStart);
  t.Field("timeWaitWomenMoveIn", &Level24::timeWaitWomenMoveIn);
  t.Field("timeWaitHumanChangeIdleWhenWomenMoveIn", &Level24::timeWaitHumanChangeIdleWhenWomenMoveIn);
  t.Field("speedWomen", &Level24::speedWomen);
  t.Operation("CaseFail", &Level24::CaseFail);
  t.Operation("CaseTrue", &Level24::CaseTrue);
});
}  // namespace
