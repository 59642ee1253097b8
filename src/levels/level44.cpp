// Level 44: a pizza baker kneads his dough and, every so often, steps back from the table to toss it high.
// The rolling pin handed to him: he rolls the dough out. The flour bag handed to him: he sprinkles it and
// gets a face full. The flour bag put on the floor just goes back. The pin put on the floor stays there, and
// the next time he turns from kneading to tossing he treads on it, falls, and the dough smothers him.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level44 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the baker
  eng::Handle<ObjectDrag> lanBotDrag;     // the rolling pin (lan bot: roll the dough)
  eng::Handle<ObjectDrag> tuiBotDrag;     // the flour bag (tui bot)
  eng::Handle<eng::Object>
      lanBotDuoiDatObject;   // the pin lying on the floor (duoi dat), shown once put there
  float timeNextAction = 0;  // seconds of kneading before each toss
  eng::Handle<eng::Collider> colliderDropHuman;   // the drop zone on the baker
  eng::Handle<eng::Collider> colliderDropNenDat;  // the drop zone on the floor (nen dat)
  AudioPlayerRef lanBotAudioPlayer;               // the rolling of the pin, looping

  // The rolling pin was dropped on a zone; the zone's name says which. On the floor it only lies there: the
  // idle cycle finds it at the end of the kneading under way.
  void DropByLanBot(eng::Object& dropObject) {
    if (dropObject.Name() == "ObjectDropHuman") {
      CaseFailLanBot();
    } else if (dropObject.Name() == "ObjectDropNenDat") {
      SetInteractive(false);
      lanBotDuoiDatObject->SetActive(true);
    }
  }

  // The flour bag was dropped on a zone. On the floor it costs nothing and glides back to the shelf.
  void CaseFailRacBot(eng::Object& dropObject) {
    if (dropObject.Name() == "ObjectDropNenDat") {
      GlideBack(*tuiBotDrag);
    } else if (dropObject.Name() == "ObjectDropHuman") {
      StopGlance();
      Lose();
      StartReaction(HandleCaseFailRacBot());
      StopActionGame();
      Audio().Stop(TypeAudio::Sound);
    }
  }

  void CaseFailLanBot() {
    StopGlance();
    Lose();
    StartReaction(HandleCaseFailLanBot());
    StopActionGame();
    Audio().Stop(TypeAudio::Sound);
  }

  // Taken by the idle cycle itself when it finds the pin on the floor.
  void CaseTrue() {
    StopGlance();
    Win();
    StartReaction(HandleCaseTrue());
  }

  // Staging only, bound to the end of every drag of the pin and of the flour: a prop on its way back to the
  // shelf (not one he took, nor the pin left lying on the floor) lifts a puff where it bounced off the
  // floor, and while he kneads he glances round at it: a shrug for the flour, a tut and a wagged finger for
  // his pin. He never sees the pin on the floor coming.
  void PinGoesBack() { GoesBack(*lanBotDrag, "Tut"); }
  void FlourGoesBack() { GoesBack(*tuiBotDrag, "Liec"); }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"Nan_Bot", "Tung_Bot", "Lan_Bot", "Rac_Bot", "Die", "Liec", "Tut"});
    kit::Required(lanBotDrag, *this, "lanBotDrag");
    kit::Required(tuiBotDrag, *this, "tuiBotDrag");
    kit::Required(lanBotDuoiDatObject, *this, "lanBotDuoiDatObject");
    kit::Required(colliderDropHuman, *this, "colliderDropHuman");
    kit::Required(colliderDropNenDat, *this, "colliderDropNenDat");
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    if (lanBotAudioPlayer) lanBotAudioPlayer.Stop();
  }

  // Kneading, when drops are taken, and tossing, when neither zone takes one.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      humanCharacter->SetActionCharacter("Nan_Bot", eng::Loop::Yes, Restart::No);
      co_await eng::Wait(timeNextAction);
      if (lanBotDuoiDatObject->ActiveSelf()) {
        CaseTrue();
        co_return;
      }

      SetDropZones(false);
      StopGlance();
      const eng::Handle<eng::TrackEntry> toss =
          humanCharacter->SetActionCharacter("Tung_Bot", eng::Loop::Yes, Restart::Yes);
      if (toss) toss->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().tungBotAudioClip); });
      co_await Completion(toss);
      SetDropZones(true);
    }
  }

 private:
  static constexpr float floorTop = -2.6f;  // the tiles reach up to here on the screen

  void GoesBack(ObjectDrag& prop, const char* glance) {
    if (!prop.GetObject().ActiveSelf() || lanBotDuoiDatObject->ActiveSelf()) return;
    // (only off the floor: a prop let go in the air just hops home)
    auto* puff = prop.GetObject().GetInChildren<eng::ParticleSystem>();
    if (puff && prop.GetObject().Position().y < floorTop) puff->Play();
    if (isWined || humanCharacter->animAction != "Nan_Bot") return;
    humanCharacter->PlayOver(1, glance, 0.15f);
  }

  // Whatever he does next, he does it looking at it.
  void StopGlance() { humanCharacter->EndOver(1, 0); }

  void SetDropZones(bool on) {
    colliderDropHuman->SetEnabled(on);
    colliderDropNenDat->SetEnabled(on);
  }

  // He takes the pin and rolls the dough out with it, the rolling heard from half a second in until the end
  // of the first pass.
  eng::Routine HandleCaseFailLanBot() {
    SetInteractive(false);
    const eng::Flag rolled =
        Completion(humanCharacter->SetActionCharacter("Lan_Bot", eng::Loop::Yes, Restart::Yes));
    co_await eng::Wait(0.5f);

    PlayOrResume(lanBotAudioPlayer, Clips().lanBotAudioClip, 1);
    co_await rolled;

    StopLoop(lanBotAudioPlayer);
    PutBack(*lanBotDrag);
    SetInteractive(true);
    StartActionGame();
  }

  // He shakes the flour over the dough and it billows up into his face.
  eng::Routine HandleCaseFailRacBot() {
    SetInteractive(false);
    const eng::Handle<eng::TrackEntry> sprinkle =
        humanCharacter->SetActionCharacter("Rac_Bot", eng::Loop::Yes, Restart::Yes);
    if (sprinkle)
      sprinkle->OnEvent([](const eng::AnimationEvent&) { PlaySound(Clips().racBotAudioClip, 1, 0.4f); });
    co_await Completion(sprinkle);

    PutBack(*tuiBotDrag);
    SetInteractive(true);
    StartActionGame();
  }

  // He steps back to toss, treads on the pin, goes over and the dough comes down on his face.
  eng::Routine HandleCaseTrue() {
    lanBotDuoiDatObject->SetActive(false);
    const eng::Handle<eng::TrackEntry> fall =
        humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (fall) {
      fall->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "bat_dau_nga")
          PlaySound(Clips().laHetHoangHotAudioClip);
        else if (e.name == "ngat_tho")
          PlaySound(Clips().nhanVatChetTuTuThieuOXiAudioClip);
        else if (e.name == "cham_dat")
          PlaySound(Clips().nhanVatChamDatAudioClip);
      });
    }
    co_await Completion(fall);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level44>("Level44", [](auto& t) {
  t.Field("humanCharacter", &Level44::humanCharacter);
  t.Field("lanBotDrag", &Level44::lanBotDrag);
  t.Field("tuiBotDrag", &Level44::tuiBotDrag);
  t.Field("lanBotDuoiDatObject", &Level44::lanBotDuoiDatObject);
  t.Field("timeNextAction", &Level44::timeNextAction);
  t.Field("colliderDropHuman", &Level44::colliderDropHuman);
  t.Field("colliderDropNenDat", &Level44::colliderDropNenDat);
  t.Operation("DropByLanBot", &Level44::DropByLanBot);
  t.Operation("CaseFailRacBot", &Level44::CaseFailRacBot);
  t.Operation("CaseFailLanBot", &Level44::CaseFailLanBot);
  t.Operation("CaseTrue", &Level44::CaseTrue);
  t.Operation("PinGoesBack", &Level44::PinGoesBack);
  t.Operation("FlourGoesBack", &Level44::FlourGoesBack);
});
}  // namespace
