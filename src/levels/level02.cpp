// Level 2: a girl dances on her balcony and waters the flower box on its railing; the water drips onto a boy
// reading his newspaper below, who fumes, dries it and reads on. Give the boy the ball: he kicks it, it
// knocks the end of the railing away, and the girl tumbles down onto him.
#include "core/level_script.hpp"
#include "engine/anim/animator.hpp"
#include "kit/character.hpp"

namespace {

using eng::Loop;

// The falling girl's sorting order: in front of the railing and of the boy she lands on.
constexpr int kSortFalling = 26;

}  // namespace

class Level2 : public LevelScript {
 public:
  eng::Handle<Character> girlCharacter;
  eng::Handle<Character> boyCharacter;
  eng::Handle<eng::Object> ballObject;            // the ball that is kicked
  eng::Handle<eng::Object> ballObjectDrag;        // the ball the player drags
  eng::Handle<eng::Object> waterObject;           // the water of the watering, gone when the girl falls
  eng::Handle<eng::Object> pointStartBall;        // where the ball rolls before the kick
  eng::Handle<eng::Object> pointBallStartShot;    // where it bounces up to be kicked
  eng::Handle<eng::Object> pointBallToLanCan;     // where it hits the railing (lan can)
  eng::Handle<eng::Object> pointBallToOut;        // where it flies off to
  eng::Handle<eng::Object> pointGirlFall;         // where the girl lands
  eng::Handle<eng::Animator> lanCanAC;            // the railing: "Action" breaks it
  eng::Handle<Character> waterDropCharacter;      // the drops falling from the flower box
  eng::Handle<eng::Object> fxShotToLanCanObject;  // the knock on the railing: stars and dust
  float speedBall = 0;
  float speedGirl = 0;
  float durationDance = 0;
  float timeWaitAngry = 0;
  float timeDelayShotPrepare = 0;
  float timeDelayShot = 0;
  float timeMoveToStartShot = 0;
  float timeDelayHumanDie = 0;
  AudioPlayerRef audioPlayerTuoiCay;  // the watering loop (tuoi cay: watering plants)
  bool isUot = false;                 // the newspaper is wet (uot); dry is kho

  void CaseTrue() {
    Win();
    StopLoop(audioPlayerTuoiCay);
    StopAllRoutines();
    StartReaction(HandleTrue());
  }

 protected:
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    waterDropCharacter->GetObject().SetActive(false);
    for (;;) {
      PlaySound(Clips().nhanVatNuCuoiAudioClip);  // the girl giggles
      girlCharacter->SetActionCharacter("Happy", Loop::Yes, Restart::Yes);
      boyCharacter->SetActionCharacter("Read_Newspaper", Loop::Yes, Restart::Yes);
      co_await eng::Wait(durationDance);

      co_await girlCharacter->SetActionCharacter("Lay_Binh", Loop::No, Restart::Yes);

      girlCharacter->SetActionCharacter("Spray", Loop::Yes, Restart::Yes);
      co_await eng::Wait(0.2);
      waterDropCharacter->GetObject().SetActive(true);
      waterDropCharacter->SetActionCharacter("tuoicay", Loop::Yes, Restart::Yes);
      PlayOrResume(audioPlayerTuoiCay, Clips().tuoiCayAudioClip, 1);
      co_await eng::Wait(timeWaitAngry);

      isUot = true;
      co_await boyCharacter->SetActionCharacter("Read_Newspaper_Uot", Loop::No, Restart::Yes);

      PlaySound(Clips().tucGianAudioClip);  // the boy huffs
      const eng::Flag angry = Completion(boyCharacter->SetActionCharacter("Angry", Loop::No, Restart::Yes));
      co_await eng::Wait(0.5);
      PauseLoop(audioPlayerTuoiCay);
      girlCharacter->SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
      waterDropCharacter->GetObject().SetActive(false);
      co_await angry;

      isUot = false;
      co_await boyCharacter->SetActionCharacter("Read_Newspaper_Kho", Loop::No, Restart::Yes);
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    if (audioPlayerTuoiCay) audioPlayerTuoiCay.Stop();  // paused or playing; the field is kept
  }

 private:
  eng::Routine HandleTrue() {
    SetInteractive(false);
    boyCharacter->SetActionCharacter(isUot ? "Play_Football_Uot" : "Play_Football_Kho", Loop::No,
                                     Restart::Yes);
    ballObject->SetActive(true);
    ballObject->SetLocalPosition(ballObjectDrag->LocalPosition());
    co_await Tweens()
        .MoveLocal(*ballObject, pointStartBall->LocalPosition(), timeDelayShotPrepare)
        .Ease(eng::Ease::Linear);

    const eng::Vec3 shot = pointBallStartShot->LocalPosition();
    co_await Tweens()
        .Sequence()
        .AppendInterval(timeDelayShot)
        .Append(Tweens().MoveLocalX(*ballObject, shot.x, timeMoveToStartShot).Ease(eng::Ease::OutQuad))
        .Join(Tweens().MoveLocalY(*ballObject, shot.y, timeMoveToStartShot).Ease(eng::Ease::InQuad));

    PlaySound(Clips().sutBongAudioClip);  // the kick
    co_await MoveLocalTo(*ballObject, *pointBallToLanCan, speedBall);

    PlaySound(Clips().lanCanBiVoAudioClip);  // the railing breaks
    fxShotToLanCanObject->SetActive(true);
    lanCanAC->PlayState("Action");
    MoveLocalTo(*ballObject, *pointBallToOut, speedBall);
    waterObject->SetActive(false);
    girlCharacter->SetActionCharacter("Fall", Loop::Yes, Restart::Yes);
    girlCharacter->SortLayer(kSortFalling);
    MoveLocalTo(girlCharacter->GetObject(), *pointGirlFall, speedGirl);
    co_await eng::Wait(timeDelayHumanDie);

    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
    boyCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    girlCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    co_await eng::Wait(3);
    CompleteLevel();
  }

  eng::TweenSystem& Tweens() { return GetWorld().Get<eng::TweenSystem>(); }
};

namespace {
const bool registered = RegisterLevel<Level2>("Level2", [](auto& t) {
  t.Field("girlCharacter", &Level2::girlCharacter);
  t.Field("boyCharacter", &Level2::boyCharacter);
  t.Field("ballObject", &Level2::ballObject);
  t.Field("ballObjectDrag", &Level2::ballObjectDrag);
  t.Field("waterObject", &Level2::waterObject);
  t.Field("pointStartBall", &Level2::pointStartBall);
  t.Field("pointBallStartShot", &Level2::pointBallStartShot);
  t.Field("pointBallToLanCan", &Level2::pointBallToLanCan);
  t.Field("pointBallToOut", &Level2::pointBallToOut);
  t.Field("pointGirlFall", &Level2::pointGirlFall);
  t.Field("lanCanAC", &Level2::lanCanAC);
  t.Field("waterDropCharacter", &Level2::waterDropCharacter);
  t.Field("fxShotToLanCanObject", &Level2::fxShotToLanCanObject);
  t.Field("speedBall", &Level2::speedBall);
  t.Field("speedGirl", &Level2::speedGirl);
  t.Field("durationDance", &Level2::durationDance);
  t.Field("timeWaitAngry", &Level2::timeWaitAngry);
  t.Field("timeDelayShotPrepare", &Level2::timeDelayShotPrepare);
  t.Field("timeDelayShot", &Level2::timeDelayShot);
  t.Field("timeMoveToStartShot", &Level2::timeMoveToStartShot);
  t.Field("timeDelayHumanDie", &Level2::timeDelayHumanDie);
  t.Operation("CaseTrue", &Level2::CaseTrue);
});
}  // namespace
