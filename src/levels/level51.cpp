// Level 51: a girl leaps on the spot in the farmyard for the joy of it, right beside the iron hay hook that
// hangs from the barn's hoist. Put the bowl of noodles where she lands and she lands on its rim: it flips up,
// clangs off the hook and comes down on her head, and she shakes it off and leaps on. Put the spade there:
// she lands on its blade, the handle flips up and knocks the hook off its rope, and it comes down into the
// top of her head. Whatever is put down, her leap in the air is finished first.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level51 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the leaping girl, with the hook, the bowl and the spade
  eng::Handle<Character>
      monsterCharacter;  // the barn goat looking down from the hayloft; nothing here drives it
  eng::Handle<ObjectDrag> batThucAnDrag;     // the bowl of food (bat thuc an), the wrong one
  eng::Handle<eng::Object> batThucAnSprite;  // the bowl put down where she lands, until her figure takes over
  eng::Handle<eng::Object> xengSprite;       // the spade (xeng) put down where she lands, likewise

  eng::RoutineHandle actionGameCoroutineStart;  // her first leap
  eng::RoutineHandle actionGameCoroutineLoop;   // her leaping on and on
  bool isJumping = false;                       // a leap is in the air: an outcome waits for its end
  bool isFail = false;                          // the bowl is down, its reaction pending or running
  bool isWin = false;                           // the spade is down

  // The bowl dropped on her.
  void CaseFail() {
    batThucAnSprite->SetActive(true);
    isFail = true;
    Lose();
    StartReaction(HandleFail());
  }

  // The spade dropped on her.
  void CaseTrue() {
    xengSprite->SetActive(true);
    isWin = true;
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // Her leaping has two routines of its own, so the frame's single idle routine is not used.
  bool HasActionGame() const override { return false; }

  // A template without one of its parts, or a girl without one of her acts, is a fault when the level is
  // built rather than a leap that never ends.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Leap_Start", "Leap_Loop", "Leap_Dia", "Die", "Die_Loop"});
    kit::Required(monsterCharacter, *this, "monsterCharacter");
    kit::Required(batThucAnDrag, *this, "batThucAnDrag");
    kit::Required(batThucAnSprite, *this, "batThucAnSprite");
    kit::Required(xengSprite, *this, "xengSprite");
  }

  void OnEnable() override {
    LevelScript::OnEnable();
    if (!isWined) actionGameCoroutineStart = StartRoutine(ActionGameStart());
  }

 private:
  // Every spring off the ground (nhay) comes with her little grunt.
  static void OnSpring(const eng::AnimationEvent& e) {
    if (e.name == "nhay") PlaySound(Clips().nhanVatNuHuKhiDangBatNhayAudioClip);
  }

  // Plays one leap and waits for its landing, `isJumping` set while it is in the air.
  eng::Routine Leap(const char* animation) {
    isJumping = true;
    const auto leap = gameplayCharacter->SetActionCharacter(animation, eng::Loop::No, Restart::Yes);
    if (leap) leap->OnEvent(OnSpring);
    co_await Completion(leap);
    isJumping = false;
  }

  eng::Routine ActionGameStart() {
    if (!co_await Prologue()) co_return;
    // The bowl put down before her first leap has had its reaction meanwhile, and that has set her leaping;
    // a first leap now would cut the leap under way, and that leaping would wait for its landing for ever.
    if (actionGameCoroutineLoop.Running()) co_return;
    co_await Leap("Leap_Start");
    if (!isWin && !isFail) actionGameCoroutineLoop = StartRoutine(ActionGameLoop());
  }

  eng::Routine ActionGameLoop() {
    for (;;) {
      co_await Leap("Leap_Loop");
      if (isWin || isFail) co_return;
    }
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    co_await eng::WaitUntil([this] { return !isJumping; });

    const auto dish = gameplayCharacter->SetActionCharacter("Leap_Dia", eng::Loop::No, Restart::Yes);
    if (dish)
      dish->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "dap_vao_moc")  // the bowl clangs off the hook
          PlaySound(Clips().tiengXengDapVaoMocAudioClip);
        else
          OnSpring(e);
      });
    const eng::Flag done = Completion(dish);
    co_await eng::Wait(0.1f);
    batThucAnSprite->SetActive(false);  // from here the bowl is the one under her feet
    co_await done;

    isFail = false;
    actionGameCoroutineLoop = StartRoutine(ActionGameLoop());
    PutBack(*batThucAnDrag);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    co_await eng::WaitUntil([this] { return !isJumping; });

    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "dap_vao_moc") {  // the handle knocks the hook off its rope
          PlaySound(Clips().tiengXengDapVaoMocAudioClip);
        } else if (e.name == "moc_vao_dau") {  // and it comes down into her head (moc vao dau)
          PlaySound(Clips().mocDamXuyenQuaNguoiAudioClip);
          PlaySound(Clips().nhanVatKeuLucChetAudioClip, 1, 0.5f);
        } else {
          OnSpring(e);
        }
      });
    const eng::Flag done = Completion(die);
    co_await eng::Wait(0.1f);
    xengSprite->SetActive(false);  // from here the spade is the one under her feet
    co_await done;

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level51>("Level51", [](auto& t) {
  t.Field("gameplayCharacter", &Level51::gameplayCharacter);
  t.Field("monsterCharacter", &Level51::monsterCharacter);
  t.Field("batThucAnDrag", &Level51::batThucAnDrag);
  t.Field("batThucAnSprite", &Level51::batThucAnSprite);
  t.Field("xengSprite", &Level51::xengSprite);
  t.Operation("CaseFail", &Level51::CaseFail);
  t.Operation("CaseTrue", &Level51::CaseTrue);
});
}  // namespace
