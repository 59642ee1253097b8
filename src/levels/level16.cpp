// Level 16: a man locked out on a freezing night stamps about to keep warm and knocks at his own door. Hand
// him the key and he finds the lock frozen solid: he shrugs and knocks on. Hand him the bottle of spirits
// and he drinks himself hot-headed, smashes the bottle on the door, and the bang shakes the great icicle off
// the porch roof onto his head.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level16 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man at the door
  eng::Handle<ObjectDrag> keyDrag;
  float timeWaitGoCua = 0;               // how long he stamps about between two bouts of knocking (go cua)
  AudioPlayerRef gioDemLanhAudioPlayer;  // the wind of the cold night (gio dem lanh), looping

  void CaseFail() {
    Lose();
    StopActionGame();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    Win();
    StopActionGame();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the figure or the prop is a fault when the level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(gameplayCharacter, *this, "gameplayCharacter");
    kit::Required(keyDrag, *this, "keyDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    PlayOrResume(gioDemLanhAudioPlayer, Clips().gioThoiGiuaTroiDongCoDonAudioClip);
    for (;;) {
      gameplayCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::No);
      co_await eng::Wait(timeWaitGoCua);

      const auto knock = gameplayCharacter->SetActionCharacter("Go_cua", eng::Loop::No, Restart::Yes);
      if (knock)
        knock->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tiengGoCuaBangTayAudioClip); });
      const eng::Flag knocked = Completion(knock);
      co_await eng::Wait(0.2f);
      co_await knocked;
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(gioDemLanhAudioPlayer);
    ResumeMusic();
  }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().duaChiaKhoaChoNhanVatAudioClip);
    co_await Completion(gameplayCharacter->SetActionCharacter("Ask", eng::Loop::Yes, Restart::Yes));
    co_await eng::Wait(0.5f);

    gameplayCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
    PutBack(*keyDrag);
    SetInteractive(true);
    StartActionGame();
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    const auto rage = gameplayCharacter->SetActionCharacter("Angry", eng::Loop::No, Restart::Yes);
    if (rage)
      rage->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "dap_cua") PlaySound(Clips().tiengDapCuaBangRuuAudioClip);  // smashing at the door
        if (e.name == "roi_trung_dau") PlaySound(Clips().nhanVatHetAudioClip);    // it falls on his head
      });
    const eng::Flag done = Completion(rage);
    bloodHumanDieArray.at(0).SetActive();
    ShowItemCollectEndLevel1();
    co_await done;
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level16>("Level16", [](auto& t) {
  t.Field("gameplayCharacter", &Level16::gameplayCharacter);
  t.Field("keyDrag", &Level16::keyDrag);
  t.Field("timeWaitGoCua", &Level16::timeWaitGoCua);
  t.Operation("CaseFail", &Level16::CaseFail);
  t.Operation("CaseTrue", &Level16::CaseTrue);
});
}  // namespace
