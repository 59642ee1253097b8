// Level 19: a man plays fetch with his dog in the back garden. He tosses the bone up and catches it, throws
// it far over the fence, and the dog races off, brings it back, hands it over and sits for the next throw.
// The wine only makes him drink while the game goes on; the firecracker he lights and throws instead of the
// bone at his next throw, and the good dog brings it straight back and lays it at his feet.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level19 : public LevelScript {
 public:
  eng::Handle<Character> humanCharacter;  // the man, who throws
  eng::Handle<Character> dogCharacter;
  // the firecracker (phao) at his feet, shown only while its fuse burns
  eng::Handle<Character> phaoCharacter;
  eng::Handle<ObjectDrag> ruouDrag;          // the bottle of wine (ruou); the firecracker has no field
  eng::Handle<eng::Object> pointDogMoveOut;  // where the dog runs to fetch, out of the garden
  eng::Handle<eng::Object> pointPlacePhao;   // where the firecracker goes off
  eng::Handle<eng::Object> dropHumanObject;  // the drop target on the man; off while he throws the bone
  float timeTungHungSangNem = 0;             // how long he tosses the bone (tung hung) before a throw (nem)
  float timeWaitNext = 0;                    // how long the dog sits before the next throw
  float timeWaitNemPhao2 = 0;                // from the start of the firecracker's throw to the dog's run
  eng::Handle<eng::ParticleSystem> fxExplosion;  // sparks and clods; its child figure is the bang itself
  float speedDog = 0;                            // units a second of every run of the dog
  eng::Vec2 posDogStart;                         // where the dog sits, captured at start
  bool isDropWine = false;                       // he is drinking the wine
  bool isDropBomb = false;                       // he has the firecracker; set for good
  std::string nameHumanAction;  // what he goes back to after a drink: "Happy" while the dog fetches

  void CaseFail() {
    isDropWine = true;
    Lose();
    StartReaction(HandleFail());
  }

  // He lights the firecracker and tosses it about, laughing; the next throw is the firecracker's.
  void CaseTrue() {
    isDropBomb = true;
    Win();
    humanCharacter->SetActionCharacter("TungHung", eng::Loop::Yes, Restart::Yes);
    PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip);
    SetInteractive(false);
  }

 protected:
  // A template that leaves out a part or an act of a figure is a fault as the level is built; so is a fuse
  // without the event that sets the firecracker off, which would otherwise leave him waiting for ever.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(
        humanCharacter, *this, "humanCharacter",
        {"TungHungXuong", "TungHung", "NemXuong", "Happy", "UongRuou", "NemPhao2", "Scare", "Die"});
    kit::RequireActs(dogCharacter, *this, "dogCharacter",
                     {"Move", "Move_Suong", "Move_Phao", "Nha_Suong", "Nha_Phao", "Sitdown"});
    kit::RequireActs(phaoCharacter, *this, "phaoCharacter", {"FX"});
    const auto* fuse =
        phaoCharacter->GetObject().Get<eng::SkeletonAnimation>()->skeletonData->FindAnimation("FX");
    if (fuse->events.empty())
      kit::MissingPart(*this, "named event in the firecracker's 'FX' (where it goes off)");
    kit::Required(ruouDrag, *this, "ruouDrag");
    kit::Required(pointDogMoveOut, *this, "pointDogMoveOut");
    kit::Required(pointPlacePhao, *this, "pointPlacePhao");
    kit::Required(dropHumanObject, *this, "dropHumanObject");
    kit::Required(fxExplosion, *this, "fxExplosion");
  }

  void Start() override { posDogStart = dogCharacter->GetObject().LocalPosition().xy(); }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      nameHumanAction = "TungHungXuong";
      if (Playing()) {
        humanCharacter->SetActionCharacter("TungHungXuong", eng::Loop::Yes, Restart::No);
        PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip);
      }
      co_await eng::Wait(timeTungHungSangNem);

      if (isDropBomb) {
        StartReaction(HandleTrue());
        co_return;
      }
      if (isDropWine) co_await eng::WaitUntil([this] { return !isDropWine; });

      // the throw: nothing can be handed to him while the bone leaves his hand
      dropHumanObject->SetActive(false);
      nameHumanAction = "Happy";
      PlaySound(Clips().nemTaoDiAudioClip);
      co_await Completion(humanCharacter->SetActionCharacter("NemXuong", eng::Loop::No, Restart::Yes));

      dropHumanObject->SetActive(true);
      if (Playing()) humanCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::Yes);
      PlaySound(Clips().choSua1TiengAudioClip);
      PlaySound(Clips().choThoBangMiengKhiChayDiThaQuaPhaoVeAudioClip);
      dogCharacter->SetTimeScale(2);
      co_await RunOut();

      dogCharacter->SetDirectLeft();
      dogCharacter->SetActionCharacter("Move_Suong", eng::Loop::Yes, Restart::Yes);  // back with the bone
      co_await MoveLocalTo(dogCharacter->GetObject(), posDogStart, speedDog);

      co_await Completion(dogCharacter->SetActionCharacter("Nha_Suong", eng::Loop::No, Restart::Yes));

      nameHumanAction = "TungHungXuong";
      if (Playing()) humanCharacter->SetActionCharacter("TungHungXuong", eng::Loop::Yes, Restart::No);
      dogCharacter->SetActionCharacter("Sitdown", eng::Loop::Yes, Restart::Yes);
      co_await eng::Wait(timeWaitNext);

      if (isDropBomb) {
        StartReaction(HandleTrue());
        co_return;
      }
    }
  }

 private:
  // Neither the wine nor the firecracker has taken over his hands: the game of fetch sets his animation.
  bool Playing() const { return !isDropWine && !isDropBomb; }

  // The dog races off out of the garden to fetch.
  eng::Tween RunOut() {
    dogCharacter->SetDirectRight();
    dogCharacter->SetActionCharacter("Move", eng::Loop::Yes, Restart::Yes);
    return MoveLocalTo(dogCharacter->GetObject(), *pointDogMoveOut, speedDog);
  }

  // He drinks the wine, and goes back to what the game of fetch has reached.
  eng::Routine HandleFail() {
    SetInteractive(false);
    PlaySound(Clips().uongNuocAudioClip, 1, 0.5f);
    co_await Completion(humanCharacter->SetActionCharacter("UongRuou", eng::Loop::No, Restart::Yes));

    humanCharacter->SetActionCharacter(nameHumanAction, eng::Loop::Yes, Restart::Yes);
    PutBack(*ruouDrag);
    isDropWine = false;
    SetInteractive(true);
  }

  // He throws the firecracker, the dog fetches it, lays it at his feet and runs off, and it goes off.
  eng::Routine HandleTrue() {
    dogCharacter->SetTimeScale(2);
    dogCharacter->SetActionCharacter("Sitdown", eng::Loop::Yes, Restart::No);
    PlaySound(Clips().nemTaoDiAudioClip);
    humanCharacter->SetActionCharacter("NemPhao2", eng::Loop::No, Restart::Yes);
    humanCharacter->AddActionCharacter("Happy", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
    co_await eng::Wait(timeWaitNemPhao2);

    PlaySound(Clips().choSua1TiengAudioClip);
    PlaySound(Clips().choThoBangMiengKhiChayDiThaQuaPhaoVeAudioClip);
    co_await RunOut();

    dogCharacter->SetDirectLeft();
    dogCharacter->SetActionCharacter("Move_Phao", eng::Loop::Yes, Restart::Yes);  // back with the firecracker
    co_await MoveLocalTo(dogCharacter->GetObject(), posDogStart, speedDog);

    humanCharacter->SetActionCharacter("Scare", eng::Loop::Yes, Restart::Yes);
    co_await Completion(dogCharacter->SetActionCharacter("Nha_Phao", eng::Loop::No, Restart::Yes));

    // The firecracker lies at his feet; the dog, pleased with itself, runs off out of the garden.
    phaoCharacter->GetObject().SetActive(true);
    const eng::Handle<eng::Object> dog(dogCharacter->GetObject());
    RunOut().OnComplete([dog] {
      if (dog) dog->SetActive(false);
    });
    phaoCharacter->SetTimeScale(0.3f);
    eng::Flag fuseOut;
    if (const auto fuse = phaoCharacter->SetActionCharacter("FX", eng::Loop::No, Restart::Yes))
      fuse->OnEvent([set = fuseOut.Setter()](const eng::AnimationEvent&) { set(); });
    else
      fuseOut.Set();
    co_await fuseOut;

    phaoCharacter->GetObject().SetActive(false);
    fxExplosion->GetObject().SetLocalPosition(pointPlacePhao->LocalPosition().xy());
    fxExplosion->GetObject().SetActive(true);
    fxExplosion->Play();
    PlaySound(Clips().phaoNoOGanAudioClip);
    co_await Completion(humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes));

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level19>("Level19", [](auto& t) {
  t.Field("humanCharacter", &Level19::humanCharacter);
  t.Field("dogCharacter", &Level19::dogCharacter);
  t.Field("phaoCharacter", &Level19::phaoCharacter);
  t.Field("ruouDrag", &Level19::ruouDrag);
  t.Field("pointDogMoveOut", &Level19::pointDogMoveOut);
  t.Field("pointPlacePhao", &Level19::pointPlacePhao);
  t.Field("dropHumanObject", &Level19::dropHumanObject);
  t.Field("timeTungHungSangNem", &Level19::timeTungHungSangNem);
  t.Field("timeWaitNext", &Level19::timeWaitNext);
  t.Field("timeWaitNemPhao2", &Level19::timeWaitNemPhao2);
  t.Field("fxExplosion", &Level19::fxExplosion);
  t.Field("speedDog", &Level19::speedDog);
  t.Operation("CaseFail", &Level19::CaseFail);
  t.Operation("CaseTrue", &Level19::CaseTrue);
});
}  // namespace
