// Level 20: a cowboy sits at the end of the saloon bar, pours himself a glass of red wine from the bottle in
// the holder by his elbow and drinks it, again and again, to the bar's piano. The player swaps the bottle in
// the holder for another one from the counter; the swap takes effect at his next pour. The water makes him
// spit in disgust at every pour until the wine goes back; the chili sauce makes him breathe fire, draw his
// six-shooter and shoot at the ceiling, and the chandelier comes down on his head.
#include "core/level_script.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level20 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the drinker
  // The holder of the bottle in use (its first child), hidden while he holds that bottle.
  eng::Handle<eng::Object> chaiRuouSlot;
  eng::Handle<ObjectDrag> chaiRuouDrag;     // the wine bottle (chai ruou), in the holder at the start
  eng::Handle<ObjectDrag> chaiNuocDrag;     // the water bottle (chai nuoc)
  eng::Handle<ObjectDrag> chaiTuongOtDrag;  // the chili-sauce bottle (chai tuong ot)
  eng::Handle<eng::Object> boxDrop;         // the holder's drop target, off while he pours
  float timeWaitNextDrink1 = 0;             // pause after the first, third, fifth... wine drink
  float timeWaitNextDrink2 = 0;             // pause after the second, fourth... wine drink
  float timeWaitTatChaiRuou = 0;       // from the start of a pour until he lifts the bottle out (tat: off)
  float timeWaitMoChaiRuou = 0;        // how long he holds it before it stands in the holder again (mo: on)
  float timeWaitHatNuocIdle = 0;       // his sulk after spitting the water out (hat nuoc)
  bool isWaitingCaseFailNuoc = false;  // the water bottle is in the holder
  bool isWaitingCaseFailRuou = false;  // the wine bottle is in the holder
  bool isWaitingCaseTrue = false;      // the chili sauce is in the holder; never cleared
  AudioPlayerRef nhacBarAudioPlayer;   // the bar's piano (nhac bar), looping

  // The water bottle dropped on the holder.
  void CaseFail() {
    Lose();
    SwapIntoHolder(*chaiNuocDrag);
    MakeUsable(*chaiRuouDrag);
    Fix(*chaiNuocDrag);
    isWaitingCaseFailNuoc = true;
    isWaitingCaseFailRuou = false;
  }

  // The wine bottle put back in the holder.
  void CaseFailChaiRuou() {
    Lose();
    isWaitingCaseFailNuoc = false;
    isWaitingCaseFailRuou = true;
    SwapIntoHolder(*chaiRuouDrag);
    MakeUsable(*chaiNuocDrag);
    Fix(*chaiRuouDrag);
  }

  // The chili sauce dropped on the holder: he finishes the drink he is at, then pours it.
  void CaseTrue() {
    SetInteractive(false);
    Win();
    SwapIntoHolder(*chaiTuongOtDrag);
    MakeUsable(*chaiNuocDrag);
    MakeUsable(*chaiRuouDrag);
    Fix(*chaiTuongOtDrag);
    isWaitingCaseTrue = true;
  }

 protected:
  // A template that lacks a part or an act of the drinker is refused as the level starts.
  void Start() override {
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Rot_Ruou", "Rot_NuocLoc", "Rot_TuongOt", "Idle1", "Idle2", "HatNuoc", "Idle_HatNuoc",
                      "Uong_TuongOt", "Shoot"});
    kit::Required(chaiRuouSlot, *this, "chaiRuouSlot");
    kit::Required(chaiRuouDrag, *this, "chaiRuouDrag");
    kit::Required(chaiNuocDrag, *this, "chaiNuocDrag");
    kit::Required(chaiTuongOtDrag, *this, "chaiTuongOtDrag");
    kit::Required(boxDrop, *this, "boxDrop");
  }

  void OnEnable() override {
    if (!isWined) isWaitingCaseFailRuou = true;
    LevelScript::OnEnable();
  }

  eng::Routine ActionGame() override {
    Fix(*chaiRuouDrag);
    if (!co_await Prologue()) co_return;
    Fix(*chaiRuouDrag);
    co_await PauseMusicForTheLevel();
    PlayOrResume(nhacBarAudioPlayer, Clips().nhacTrongBarAudioClip);
    bool drinkCounter = false;  // set after the first, third, fifth... wine drink
    for (;;) {
      // The pour: the drop target is off until the pour animation has completed.
      boxDrop->SetActive(false);
      const eng::Flag poured = Pour(gameplayCharacter->SetActionCharacter(
          isWaitingCaseFailNuoc ? "Rot_NuocLoc" : "Rot_Ruou", eng::Loop::No, Restart::Yes));
      co_await eng::Wait(timeWaitTatChaiRuou);
      PlaySound(Clips().rotNuocAudioClip, 1, 0.6f);
      chaiRuouSlot->SetActive(false);
      co_await eng::Wait(timeWaitMoChaiRuou);
      chaiRuouSlot->SetActive(true);
      co_await poured;

      if (isWaitingCaseFailRuou) {
        co_await gameplayCharacter->SetActionCharacter("Idle1", eng::Loop::No, Restart::Yes);
        gameplayCharacter->SetActionCharacter("Idle2", eng::Loop::Yes, Restart::Yes);
        drinkCounter = !drinkCounter;
        co_await eng::Wait(drinkCounter ? timeWaitNextDrink1 : timeWaitNextDrink2);
      } else if (isWaitingCaseFailNuoc) {
        PlaySound(Clips().tucGianAudioClip);
        co_await gameplayCharacter->SetActionCharacter("HatNuoc", eng::Loop::No, Restart::Yes);
        gameplayCharacter->SetActionCharacter("Idle_HatNuoc", eng::Loop::Yes, Restart::Yes);
        co_await eng::Wait(timeWaitHatNuocIdle);
      } else if (!isWaitingCaseTrue) {
        continue;
      }
      if (isWaitingCaseTrue) {
        StartReaction(HandleTrue());
        co_return;
      }
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(nhacBarAudioPlayer);
    ResumeMusic();
  }

 private:
  // The pour's completion switches the drop target back on and sets the returned flag.
  eng::Flag Pour(const eng::Handle<eng::TrackEntry>& pour) {
    eng::Flag done;
    if (pour)
      pour->OnComplete([box = boxDrop, set = done.Setter()] {
        if (box) box->SetActive(true);
        set();
      });
    else {
      boxDrop->SetActive(true);
      done.Set();
    }
    return done;
  }

  // The bottle in the holder goes to where the dropped one was picked up, and the dropped one stands in the
  // holder where that one stood.
  void SwapIntoHolder(ObjectDrag& dropped) {
    eng::Object& holder = *chaiRuouSlot;
    if (!holder.Children().empty()) {
      eng::Object& inUse = *holder.Children().front();
      const eng::Vec2 place = inUse.LocalPosition().xy();
      inUse.SetParent(&GetObject(), eng::Object::Keep::WorldPosition);
      inUse.SetLocalPosition({dropped.posStart, 0});
      eng::Object& bottle = dropped.GetObject();
      bottle.SetParent(&holder, eng::Object::Keep::WorldPosition);
      bottle.SetLocalPosition({place, 0});
    }
  }

  static void MakeUsable(ObjectDrag& bottle) {
    bottle.TurnStateAC(true);
    bottle.TurnStateCollider(true);
    bottle.CanMoveBack();
  }
  static void Fix(ObjectDrag& bottle) {
    bottle.TurnStateAC(false);
    bottle.TurnStateCollider(false);
  }

  eng::Routine HandleTrue() {
    Fix(*chaiTuongOtDrag);
    const eng::Flag poured =
        Completion(gameplayCharacter->SetActionCharacter("Rot_TuongOt", eng::Loop::No, Restart::Yes));
    co_await eng::Wait(timeWaitTatChaiRuou);
    PlaySound(Clips().rotNuocAudioClip, 1, 0.6f);
    chaiRuouSlot->SetActive(false);  // he keeps the sauce in his hand
    co_await poured;

    co_await gameplayCharacter->SetActionCharacter("Uong_TuongOt", eng::Loop::No, Restart::Yes);

    PlaySound(Clips().namTucGianAudioClip);
    gameplayCharacter->SetActionCharacter("Shoot", eng::Loop::No, Restart::Yes);
    bloodHumanDieArray.at(0).SetActive();
    bloodHumanDieArray.at(1).SetActive();
    ShowItemCollectEndLevel1();
    ShowItemCollectEndLevel2();
    co_await eng::Wait(0.6f);

    PlaySound(Clips().tiengDan1AudioClip, 1, 0);
    PlaySound(Clips().tiengDan2AudioClip, 1, 0.2f);
    PlaySound(Clips().tiengDan3AudioClip, 1, 0.4f);
    PlaySound(Clips().tiengDan4AudioClip, 1, 0.6f);
    PlaySound(Clips().tiengDan5AudioClip, 1, 0.8f);
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level20>("Level20", [](auto& t) {
  t.Field("gameplayCharacter", &Level20::gameplayCharacter);
  t.Field("chaiRuouSlot", &Level20::chaiRuouSlot);
  t.Field("chaiRuouDrag", &Level20::chaiRuouDrag);
  t.Field("chaiNuocDrag", &Level20::chaiNuocDrag);
  t.Field("chaiTuongOtDrag", &Level20::chaiTuongOtDrag);
  t.Field("boxDrop", &Level20::boxDrop);
  t.Field("timeWaitNextDrink1", &Level20::timeWaitNextDrink1);
  t.Field("timeWaitNextDrink2", &Level20::timeWaitNextDrink2);
  t.Field("timeWaitTatChaiRuou", &Level20::timeWaitTatChaiRuou);
  t.Field("timeWaitMoChaiRuou", &Level20::timeWaitMoChaiRuou);
  t.Field("timeWaitHatNuocIdle", &Level20::timeWaitHatNuocIdle);
  t.Operation("CaseFail", &Level20::CaseFail);
  t.Operation("CaseFailChaiRuou", &Level20::CaseFailChaiRuou);
  t.Operation("CaseTrue", &Level20::CaseTrue);
});
}  // namespace
