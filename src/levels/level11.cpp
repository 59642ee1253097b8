// Level 11: a painter stands whistling in a meadow, his back to a grazing bull, his three tins of paint on a
// drop cloth. Tip yellow or brown over him and he fumes, shakes it off and whistles on. Tip red over him and
// the bull sees red: it bellows, charges, tosses him high over its back and runs on, and he crashes down.
#include "core/level_script.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level11 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the painter
  eng::Handle<Character> boCharacter;     // the bull
  eng::Handle<ObjectDrag> sonVangDrag;    // the yellow paint
  eng::Handle<ObjectDrag> sonNauDrag;     // the brown paint
  eng::Handle<eng::Object> pointBoMove1;  // where the bull's horns catch him
  eng::Handle<eng::Object> pointBoMove2;  // where the bull runs on to, off the meadow
  float timeWaitDoSon = 1.8f;             // how long he stands covered in paint before anything else happens
  float timeWaitHoangSo = 0.8f;           // how long he stands frozen in fear before the bull charges
  float speedBo = 7;

  AudioPlayerRef huytSaoAudioPlayer;  // his whistle, looping

  void CaseSonVang() {
    StopLoop(huytSaoAudioPlayer);
    Lose();
    StartReaction(HandlePaintFail(sonVangDrag, "Angry_Yellow", "Yellow_Idle"));
  }
  void CaseSonNau() {
    StopLoop(huytSaoAudioPlayer);
    Lose();
    StartReaction(HandlePaintFail(sonNauDrag, "Angry_Brown", "Brown_Idle"));
  }
  void CaseTrue() {
    StopLoop(huytSaoAudioPlayer);
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out a figure, a tin, a point or the splat is a fault at load.
  void Awake() override {
    LevelScript::Awake();
    kit::Required(humanCharacter, *this, "humanCharacter");
    kit::Required(boCharacter, *this, "boCharacter");
    kit::Required(sonVangDrag, *this, "sonVangDrag");
    kit::Required(sonNauDrag, *this, "sonNauDrag");
    kit::Required(pointBoMove1, *this, "pointBoMove1");
    kit::Required(pointBoMove2, *this, "pointBoMove2");
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray entry");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Whistle();
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    if (huytSaoAudioPlayer) huytSaoAudioPlayer.Stop();
  }

 private:
  void Whistle() { PlayOrResume(huytSaoAudioPlayer, Clips().huytSaoDaiAudioClip); }

  // Yellow and brown: he fumes under the paint, the tin goes back to the cloth, he shakes the paint off and
  // whistles again.
  eng::Routine HandlePaintFail(eng::Handle<ObjectDrag> pot, std::string angry, std::string calm) {
    SetInteractive(false);
    PlaySound(Clips().doSonLenNguoiAudioClip);
    PlaySound(Clips().tucGianAudioClip);
    humanCharacter->SetActionCharacter(angry, eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitDoSon);

    if (pot) GlideBack(*pot);
    const auto calming = humanCharacter->SetActionCharacter(calm, eng::Loop::No, Restart::Yes);
    humanCharacter->AddActionCharacter("Idle", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await calming;

    Whistle();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().doSonLenNguoiAudioClip);
    PlaySound(Clips().tucGianAudioClip);
    humanCharacter->SetActionCharacter("Angry_Red", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(timeWaitDoSon);

    PlaySound(Clips().boKeuTruocKhiChayDenHucAudioClip);
    boCharacter->SetActionCharacter("Angry", eng::Loop::Yes, Restart::Yes);
    co_await eng::Wait(0.2f);

    humanCharacter->SetActionCharacter("Alarm", eng::Loop::Yes, Restart::Yes);
    PlaySound(Clips().hoangHotAudioClip);
    co_await eng::Wait(0.15f);

    humanCharacter->SetDirectLeft();
    co_await eng::Wait(timeWaitHoangSo);

    boCharacter->SetActionCharacter("Attack", eng::Loop::Yes, Restart::Yes);
    boCharacter->SetTimeScale(4);
    PlaySound(Clips().boChayTrenCoToiHucNhanVatAudioClip);
    eng::Object& bull = boCharacter->GetObject();
    co_await MoveLocalTo(bull, *pointBoMove1, speedBo);

    PlaySound(Clips().boHucTrungNguoiAudioClip);
    PlaySound(Clips().laHetKhiBayLenVaNgaXuongAudioClip);
    const eng::Tween runOn = MoveLocalTo(bull, *pointBoMove2, speedBo);
    const auto tossed = humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    const eng::Handle<Level11> self(this);
    if (tossed)
      tossed->OnComplete([self] {
        if (!self) return;
        PlaySound(Clips().nhanVatChamDatAudioClip);
        self->bloodHumanDieArray.at(0).SetActive();
        self->ShowItemCollectEndLevel1();
      });
    co_await runOn;

    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level11>("Level11", [](auto& t) {
  t.Field("humanCharacter", &Level11::humanCharacter);
  t.Field("boCharacter", &Level11::boCharacter);
  t.Field("sonVangDrag", &Level11::sonVangDrag);
  t.Field("sonNauDrag", &Level11::sonNauDrag);
  t.Field("pointBoMove1", &Level11::pointBoMove1);
  t.Field("pointBoMove2", &Level11::pointBoMove2);
  t.Field("timeWaitDoSon", &Level11::timeWaitDoSon);
  t.Field("timeWaitHoangSo", &Level11::timeWaitHoangSo);
  t.Field("speedBo", &Level11::speedBo);
  t.Operation("CaseSonVang", &Level11::CaseSonVang);
  t.Operation("CaseSonNau", &Level11::CaseSonNau);
  t.Operation("CaseTrue", &Level11::CaseTrue);
});
}  // namespace
