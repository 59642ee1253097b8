// Level 78: a hunter shows off in a forest clearing, shooting the cones off a pine across it and laughing
// at every hit, while a dead tree, cracked at its foot, leans out over his head. Hand him the glass of water
// and, once his shot is over, he drinks it and goes on shooting. Set the glass in the dead tree's fork: he
// takes it for a new target, shoots it and splits the trunk, and the tree comes down on him. A glass set
// there while his shot is under way comes back: his rifle is up and the bang still rattles the fork, and he
// jerks the rifle at it and knocks the glass off with a spark, so that it bounces up off the fork and rocks
// all the way home, before he swings back onto the pine. While he reloads, rifle lowered, the fork is still
// and open, and a glass set there settles snugly in it with a glint.
#include <cmath>
#include <numbers>

#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
// The swing at the fork plays over his shot on a track of its own, so that the shot runs on underneath (its
// bang, its laugh and its end, which opens the fork again) and he is back on the pine after it.
constexpr int kOverShot = 1;
constexpr const char* kFendOff = "Xua_Duoi";
// The glass knocked out of the fork bounces up off it and rocks hard on its way home, so that it plainly
// bounced off. It shows again (and starts its hop) when its glide begins, 0.1 s after the drop; the hop takes
// about as long as the glide.
constexpr float kKnockedHop = 1.2f;     // units up at the top of the hop
constexpr float kKnockedRock = 50;      // degrees of its first swing
constexpr float kKnockedSwings = 1.5f;  // rocks to and fro a second
constexpr float kKnockedSeconds = 0.7f;
constexpr float kGlideStarts = 0.1f;
}  // namespace

class Level78 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the hunter, with the dead tree over him and the pine's cone
  eng::Handle<ObjectDrag> cocNuocDrag;       // the glass of water on the stump
  eng::Handle<eng::Object> cocNuocOnHand;    // the glass in his hand while he finishes his shot
  eng::Handle<eng::Object> ricochet;         // the spark where his barrel knocks a glass out of the fork
  eng::Handle<eng::Object> cocNuocPicture;   // the drawing of the glass, which hops and rocks when knocked
  bool isShooting = false;                   // from the bang of a shot to the end of its cycle

  void CaseFail() {
    cocNuocOnHand->SetActive(true);
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    if (isShooting) {  // mid-shot he will not have it: his barrel knocks the glass back out of the fork
      FendOff();
      ReturnWhileBusy(*cocNuocDrag);
      return;
    }
    StopActionGame();
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Ban_Sung", "Uong_Nuoc", "Chet", kFendOff});
    kit::Required(cocNuocDrag, *this, "cocNuocDrag");
    kit::Required(cocNuocOnHand, *this, "cocNuocOnHand");
    kit::Required(ricochet, *this, "ricochet");
    kit::Required(cocNuocPicture, *this, "cocNuocPicture");
    pictureRest_ = cocNuocPicture->LocalPosition();
  }

  eng::Routine ActionGame() override {
    // He stands frozen while the level waits to begin. The freeze comes after a first short wait, once his
    // figure is awake.
    co_await eng::Wait(0.05f);
    if (!GetObject().ActiveInHierarchy()) co_return;
    gameplayCharacter->SetTimeScale(0);
    if (!co_await Prologue()) co_return;
    gameplayCharacter->SetTimeScale(1);
    for (;;) {
      const auto shot = gameplayCharacter->SetActionCharacter("Ban_Sung", eng::Loop::No, Restart::Yes);
      if (shot) {
        shot->OnComplete([this] { isShooting = false; });
        shot->OnEvent([this](const eng::AnimationEvent& e) {
          if (e.name == "ban_sung") {
            isShooting = true;
            PlaySound(Clips().tiengSungAudioClip);
          } else if (e.name == "cay_gay") {  // the cone drops off the pine: he laughs
            PlaySound(Clips().nhanVatCuoiKhiNhinKhoBauAudioClip, 0.2f);
          }
        });
      }
      co_await Completion(shot);
    }
  }

 private:
  void FendOff() {
    gameplayCharacter->PlayOver(kOverShot, kFendOff, 0.15f);
    ricochet->SetActive(false);  // its sparks fly each time it is shown
    ricochet->SetActive(true);
    BounceOff();
  }

  // The glass's drawing hops and rocks over its glide home, and ends where it was drawn.
  void BounceOff() {
    eng::Object& picture = *cocNuocPicture;
    Tweens().Kill(picture);
    picture.SetLocalPosition(pictureRest_);
    picture.SetLocalRotation(0);
    const eng::Handle<eng::Object> h(picture);
    const eng::Vec3 rest = pictureRest_;
    Tweens()
        .Value<float>(0, 1, kKnockedSeconds,
                      [h, rest](float u) {
                        if (!h) return;
                        constexpr float kPi = std::numbers::pi_v<float>;
                        const float t = u * kKnockedSeconds;
                        h->SetLocalPosition({rest.x, rest.y + kKnockedHop * std::sin(u * kPi), rest.z});
                        h->SetLocalRotation(kKnockedRock * (1 - u * u) * std::sin(2 * kPi * kKnockedSwings * t));
                      })
        .Delay(kGlideStarts)
        .Target(picture);
  }

  // Whatever he does next has his arms to itself.
  void EndFendOff() { gameplayCharacter->EndOver(kOverShot, 0.1f); }

  eng::Vec3 pictureRest_;  // where the glass's drawing sits on it

  eng::Routine HandleCaseFail() {
    co_await eng::WaitWhile([this] { return isShooting; });  // he finishes his shot first
    cocNuocOnHand->SetActive(false);
    StopActionGame();
    SetInteractive(false);
    EndFendOff();

    const auto drink = gameplayCharacter->SetActionCharacter("Uong_Nuoc", eng::Loop::No, Restart::Yes);
    if (drink)
      drink->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "uong_nuoc") PlaySound(Clips().uongNuocAudioClip, 0.5f);
      });
    co_await Completion(drink);

    PutBack(*cocNuocDrag);
    StartActionGame();
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    gameplayCharacter->SetTimeScale(1);  // a win that stopped the idle routine while he stood frozen
    SetInteractive(false);
    EndFendOff();
    const auto fall = gameplayCharacter->SetActionCharacter("Chet", eng::Loop::No, Restart::Yes);
    if (fall)
      fall->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "cay_gay") {  // the split trunk gives way and comes down on him
          bloodHumanDieArray.at(0).SetActive();
          PlaySound(Clips().cayDoDeLenNhanVatAudioClip, 0.3f);
          PlaySound(Clips().laHetHoangHotAudioClip);
        } else if (e.name == "ban_sung") {  // his shot at the glass in the fork
          PlaySound(Clips().tiengSungAudioClip);
        }
      });
    co_await Completion(fall);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level78>("Level78", [](auto& t) {
  t.Field("gameplayCharacter", &Level78::gameplayCharacter);
  t.Field("cocNuocDrag", &Level78::cocNuocDrag);
  t.Field("cocNuocOnHand", &Level78::cocNuocOnHand);
  t.Field("ricochet", &Level78::ricochet);
  t.Field("cocNuocPicture", &Level78::cocNuocPicture);
  t.Operation("CaseFail", &Level78::CaseFail);
  t.Operation("CaseTrue", &Level78::CaseTrue);
});
}  // namespace
