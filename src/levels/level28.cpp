// Level 28: a man chats on his phone on a street corner, standing on a block of ice in a puddle that a
// snapped power line has made live; the line crackles now and then. The milk carton only puzzles him.
// Drag the rain cloud off the sun: the ice melts away under him, his shoes go into the water and the
// shock finishes his call.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
// The live line's crackle and his chatter are repeating calls by name.
constexpr const char* kCrackleCall = "PlayLoopSound";
constexpr const char* kVoiceCall = "PlayLoopSoundVoice";
constexpr float kCallsFirst = 0.5f;       // seconds from the start of play to the first crackle and line
constexpr float kCracklePeriod = 4;       // seconds between crackles
constexpr float kVoicePeriod = 6;         // seconds between his lines
constexpr float kTimeSunToMelt = 1;       // the sun shines a moment before the ice gives way
constexpr float kTimeMeltToShock = 1.3f;  // into "Tan_Bang", his shoes reach the water
}  // namespace

class Level28 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the man on the phone
  eng::Handle<ObjectDrag> hopSuaDrag;        // the milk carton (hop sua), the wrong prop
  eng::Handle<eng::Object> sunObject;        // the sun, out once the cloud is gone
  // The line he is saying now; it reads empty once the line has been said.
  AudioPlayerRef voiceAudioPlayer;

  // The line's crackle, called by name every few seconds.
  void PlayLoopSound() { PlaySound(Clips().electricAudioClip); }

  // One line of his quick phone talk, called by name every few seconds.
  void PlayLoopSoundVoice() {
    voiceAudioPlayer = Audio().PlayOneShotReturnRef(Clips().nhanVatNoiChuyenDienThoaiNhanhAudioClip);
  }

  // The carton dropped on him. The crackle and the chatter go on.
  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
  }

  // The cloud dragged off the sun.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Idle", "Unknow", "Tan_Bang", "Die"});
    kit::Required(hopSuaDrag, *this, "hopSuaDrag");
    kit::Required(sunObject, *this, "sunObject");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    InvokeRepeating(
        kCrackleCall, [this] { PlayLoopSound(); }, kCallsFirst, kCracklePeriod);
    InvokeRepeating(
        kVoiceCall, [this] { PlayLoopSoundVoice(); }, kCallsFirst, kVoicePeriod);
  }

 private:
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().keoTuiSuaChuaVaoNhanVatAudioClip);
    co_await gameplayCharacter->SetActionCharacter("Unknow", eng::Loop::No, Restart::Yes);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*hopSuaDrag);
    SetInteractiveUnlessWon();
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    sunObject->SetActive(true);
    PlaySound(Clips().chieuSangAudioClip);
    co_await eng::Wait(kTimeSunToMelt);

    PlaySound(Clips().giatDienAudioClip, 1, kTimeMeltToShock);
    PlaySound(Clips().hetViBiGiatDienAudioClip, 1, kTimeMeltToShock);
    co_await gameplayCharacter->SetActionCharacter("Tan_Bang", eng::Loop::No, Restart::Yes);

    // The call is over: no more lines, and the one he was saying is cut off.
    CancelInvoke(kVoiceCall);
    if (voiceAudioPlayer) voiceAudioPlayer.Stop();
    co_await gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);

    CancelInvoke(kCrackleCall);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level28>("Level28", [](auto& t) {
  t.Field("gameplayCharacter", &Level28::gameplayCharacter);
  t.Field("hopSuaDrag", &Level28::hopSuaDrag);
  t.Field("sunObject", &Level28::sunObject);
  t.Operation("PlayLoopSound", &Level28::PlayLoopSound);
  t.Operation("PlayLoopSoundVoice", &Level28::PlayLoopSoundVoice);
  t.Operation("CaseFail", &Level28::CaseFail);
  t.Operation("CaseTrue", &Level28::CaseTrue);
});
}  // namespace
