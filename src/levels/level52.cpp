// Level 52: deep in an ice cave a treasure hunter chuckles every few seconds at the chest of gold he has
// found frozen in a great block of ice. The hammer only bounces off the ice and rattles him. The blowtorch
// melts the block - and frees the shaggy beast that was frozen asleep behind the chest, which wakes up
// hungry, roars and bites his head.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kLaughCall = "PlaySoundLoop";
constexpr float kLaughFirst = 1;   // seconds before the first laugh
constexpr float kLaughPeriod = 3;  // seconds between laughs
}  // namespace

class Level52 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the hunter, his block of ice and what is frozen in it
  eng::Handle<ObjectDrag> buaDrag;           // the hammer (bua)

  void CaseFail() {
    CancelInvoke(kLaughCall);
    Lose();
    StartReaction(HandleFail());
  }

  void CaseTrue() {
    CancelInvoke(kLaughCall);
    Win();
    StartReaction(HandleTrue());
  }

  // He laughs at the treasure he sees in the ice (nhan vat cuoi khi nhin kho bau).
  void PlaySoundLoop() { PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip); }

 protected:
  // A template that leaves out the figure, one of its acts or the hammer is a fault when the level is built,
  // not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "DapBua", "BangTan", "Die_Loop"});
    kit::Required(buaDrag, *this, "buaDrag");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    StartLaughing();
  }

 private:
  // The laugh runs as one repeating call. A hammer blow dropped before the idle routine got this far has
  // already started it again, so it is cancelled first: he never laughs twice over.
  void StartLaughing() {
    CancelInvoke(kLaughCall);
    InvokeRepeating(
        kLaughCall, [this] { PlaySoundLoop(); }, kLaughFirst, kLaughPeriod);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    const auto blow = gameplayCharacter->SetActionCharacter("DapBua", eng::Loop::No, Restart::Yes);
    if (blow)
      blow->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "BuaDap") PlaySound(Clips().buaDapVaoBangAudioClip);  // the hammer strikes the ice
      });
    co_await Completion(blow);

    gameplayCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    PutBack(*buaDrag);
    StartLaughing();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().luaChayLamTanBangAudioClip);
    const auto melt = gameplayCharacter->SetActionCharacter("BangTan", eng::Loop::No, Restart::Yes);
    if (melt)
      melt->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "HetBang") {  // the ice is gone: the beast comes for him
          PlaySound(Clips().quaiVatKeuKhiDenCanNhanVatAudioClip);
        } else if (e.name == "Can") {  // its bite
          PlaySound(Clips().cayCanNguoiAudioClip);
          bloodHumanDieArray.at(0).SetActive();
        }
      });
    co_await Completion(melt);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level52>("Level52", [](auto& t) {
  t.Field("gameplayCharacter", &Level52::gameplayCharacter);
  t.Field("buaDrag", &Level52::buaDrag);
  t.Operation("CaseFail", &Level52::CaseFail);
  t.Operation("CaseTrue", &Level52::CaseTrue);
  t.Operation("PlaySoundLoop", &Level52::PlaySoundLoop);
});
}  // namespace
