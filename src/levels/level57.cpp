// Level 57: a hiker stands bent double at the foot of a rocky slope, out of breath, while a pigeon on the
// dead tree over him pecks at berries, chirps and lets its droppings fall past him. Up the slope a great
// boulder is held back by a single small stone. Throw the loose stone from the path at the bird and it flies
// off, lets one go on his head, and he only flaps and recovers. Throw the stone that holds the boulder and
// the same happens - but the boulder, free now, rocks as he pants, and at his cry of disgust rolls down over
// him. Drop that stone at his feet instead and he sees what is missing and jams it back in a hurry.
#include "core/level_script.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
using eng::Loop;

constexpr const char* kChirpCall = "PlaySoundChimHot";
constexpr float kChirpFirst = 0.5f;  // seconds from the idle routine to the first chirp
// The stones, told apart by name where the bird or the man is given one.
constexpr const char* kLeftStone = "ObjectDragDaTrai";   // the chock under the boulder
constexpr const char* kRightStone = "ObjectDragDaPhai";  // the loose stone on the path
}  // namespace

class Level57 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;        // the hiker, with the boulder up the slope behind him
  eng::Handle<Character> birdCharacter;            // the pigeon on the dead tree
  eng::Handle<ObjectDrag> daLeftDrag;              // the left stone (da trai): the chock of the boulder
  eng::Handle<ObjectDrag> daRightDrag;             // the right stone (da phai), lying loose on the path
  eng::Handle<eng::Object> daOnGroundObject;       // the chock lying at his feet where it was dropped
  eng::Handle<eng::SpriteRenderer> daDropSR;       // a thrown stone falling back from the tree
  eng::Handle<eng::SpriteRenderer> cutChimSR;      // a bird dropping (cut chim) falling past him
  eng::Handle<eng::SpriteRenderer> cutChimFlySR;   // the dropping let go in flight, onto his head
  eng::Handle<eng::Object> pointCutChimStartIdle;  // under the bird on its branch
  eng::Handle<eng::Object> pointCutChimEndIdle;    // on the path beside him
  eng::Handle<eng::Object> pointDaDropStart;       // where a thrown stone hits the tree
  eng::Handle<eng::Object> pointDaDropEnd;         // where it lands
  float durationCutChimIdle = 0;                   // seconds of a dropping's fall
  float durationDaDrop = 0;                        // seconds of a thrown stone's fall
  float speedBird = 0;                             // units a second of the bird's flight
  float timeDelayBirdJug = 0;                      // seconds between chirps
  eng::Handle<eng::Object> pointChimIa;            // over his head, where the bird relieves itself (chim ia)
  eng::Handle<eng::Object> pointChimOut;           // off over the ridge, where the bird flies away to
  eng::Handle<eng::Object> pointCutChimChimIa;     // under the bird there
  eng::Handle<eng::Object> pointCutChimOnHeadHuman;  // the top of his head
  eng::Vec2 posbirdStart;                            // the bird's place on its branch
  AudioPlayerRef thoDocAudioPlayer;                  // his panting (tho doc)
  bool soundBirdJugPlaying = false;                  // the chirp is scheduled

  // The bird's drop target hands over the stone it was given.
  void DropBird(eng::Object& objectDrag, int /*finger*/) {
    // The stone that bounces off the tree is the one thrown.
    if (auto* look = objectDrag.Get<eng::SpriteRenderer>(); look && daDropSR) daDropSR->sprite = look->sprite;
    if (objectDrag.Name() == kLeftStone) {
      Throw(objectDrag);
      CaseTrue();
    } else if (objectDrag.Name() == kRightStone) {
      Throw(objectDrag);
      CaseFailDaPhaiPlaceBird();
    }
  }

  // The man's drop target: only the chock matters to him (the loose stone glides back by itself).
  void DropHuman(eng::Object& objectDrag) {
    if (objectDrag.Name() != kLeftStone) return;
    Throw(objectDrag);
    CaseFail();
  }

  void CaseTrue() {
    StopActionGame();
    Win();
    StartReaction(HandleTrue());
  }

  void CaseFailDaPhaiPlaceBird() {
    StopActionGame();
    Lose();
    StartReaction(HandleFailDaPhaiPlaceBird());
  }

  void CaseFail() {
    StopActionGame();
    daOnGroundObject->SetActive(true);
    Lose();
    StartReaction(HandleFail());
  }

  // The bird's chirp (chim hot), on the repeating call only.
  void PlaySoundChimHot() { PlaySound(Clips().chimHotAudioClip); }

  // One dropping falls past him, rests a moment on the path and fades; `callback` (may be empty) when done.
  void DropCutChim(std::function<void()> callback) {
    Fall(*cutChimSR, *pointCutChimStartIdle, *pointCutChimEndIdle, durationCutChimIdle, Settle::Yes,
         std::move(callback));
  }

 protected:
  // A template without the two figures and their acts, the stones or the falling things is a fault when the
  // level is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Breathe", "Breathe_1", "Insert", "Alarm_Loop", "Breathe_RungDa", "Die"});
    kit::RequireActs(birdCharacter, *this, "birdCharacter", {"Eat", "Fly"});
    kit::Required(daLeftDrag, *this, "daLeftDrag");
    kit::Required(daRightDrag, *this, "daRightDrag");
    kit::Required(daOnGroundObject, *this, "daOnGroundObject");
    kit::Required(daDropSR, *this, "daDropSR");
    kit::Required(cutChimSR, *this, "cutChimSR");
    kit::Required(cutChimFlySR, *this, "cutChimFlySR");
    for (const auto* point :
         {&pointCutChimStartIdle, &pointCutChimEndIdle, &pointDaDropStart, &pointDaDropEnd, &pointChimIa,
          &pointChimOut, &pointCutChimChimIa, &pointCutChimOnHeadHuman})
      kit::Required(*point, *this, "a point of the bird's flight or of a fall");
  }

  void Start() override {
    LevelScript::Start();
    posbirdStart = birdCharacter->GetObject().LocalPosition().xy();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    PlayOrResume(thoDocAudioPlayer, Clips().thoDocAudioClip);
    if (!soundBirdJugPlaying) {
      soundBirdJugPlaying = true;
      InvokeRepeating(
          kChirpCall, [this] { PlaySoundChimHot(); }, kChirpFirst, timeDelayBirdJug);
    }
    birdCharacter->SetActionCharacter("Eat", Loop::Yes, Restart::Yes);
    birdCharacter->GetObject().SetLocalPosition({posbirdStart, 0});
    for (;;) {
      eng::Flag fallen;
      DropCutChim(fallen.Setter());
      co_await fallen;
      co_await eng::Wait(0.5f);
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(thoDocAudioPlayer);
  }

 private:
  enum class Settle { No, Yes };
  // One fall: the sprite is shown at `from` and drops to `to` in `duration` s, linear; where it settles it
  // lies there 0.5 s and fades out in 0.5 s. Then `done` (may be empty) and the sprite is hidden. The fall
  // runs on by itself when the routine that started it is stopped.
  void Fall(eng::SpriteRenderer& sprite, const eng::Object& from, const eng::Object& to, float duration,
            Settle settle, std::function<void()> done) {
    eng::Object& falling = sprite.GetObject();
    falling.SetActive(true);
    falling.SetLocalPosition({from.LocalPosition().xy(), 0});
    auto fall = Tweens().Sequence();
    fall.Append(FadeSprite(sprite, 1, 0))
        .Append(Tweens().MoveLocal(falling, {to.LocalPosition().xy(), 0}, duration).Ease(eng::Ease::Linear));
    if (settle == Settle::Yes) fall.AppendInterval(0.5f).Append(FadeSprite(sprite, 0, 0.5f));
    const eng::Handle<eng::Object> h(falling);
    fall.AppendCallback([h, done = std::move(done)] {
          if (done) done();
          if (h) h->SetActive(false);
        })
        .Target(falling);
  }

  // An opacity tween of a sprite that may be gone first (the level left mid-fall).
  eng::Tween FadeSprite(eng::SpriteRenderer& sprite, float to, float duration) {
    const eng::Handle<eng::SpriteRenderer> h(sprite);
    return Tweens()
        .Fade([h] { return h ? float(h->color.a) : 0.f; },
              [h](float a) {
                if (h) h->color.a = a;
              },
              to, duration)
        .Target(sprite);
  }

  // A stone given to the bird or to the man leaves the player's hand for good; its reset brings it back.
  static void Throw(eng::Object& stone) {
    if (auto* drag = stone.Get<ObjectDrag>()) {
      drag->DontMoveBack();
      drag->SetInActive();
    }
  }

  // The stone hits the tree and falls back to the path; its fall runs on by itself.
  eng::Routine StoneFall() {
    SetInteractive(false);
    Fall(*daDropSR, *pointDaDropStart, *pointDaDropEnd, durationDaDrop, Settle::Yes, {});
    co_await eng::Wait(0.1f);
  }

  // The startled bird stops chirping and flies from its branch to over his head.
  eng::Routine BirdLeaves() {
    soundBirdJugPlaying = false;
    CancelInvoke(kChirpCall);
    birdCharacter->SetActionCharacter("Fly", Loop::Yes, Restart::Yes);
    eng::Object& bird = birdCharacter->GetObject();
    bird.SetLocalPosition({posbirdStart, 0});
    co_await MoveLocalTo(bird, *pointChimIa, speedBird);
  }

  // The bird flies on and away as its dropping falls onto his head. The flags are set on the bird's
  // arrival and on the dropping's.
  void BirdDrops(const eng::Flag& birdAway, const eng::Flag& onHead) {
    MoveLocalTo(birdCharacter->GetObject(), *pointChimOut, speedBird).OnComplete(birdAway.Setter());
    Fall(*cutChimFlySR, *pointCutChimChimIa, *pointCutChimOnHeadHuman, durationCutChimIdle, Settle::No,
         onHead.Setter());
  }

  eng::Routine HandleTrue() {
    co_await StoneFall();
    co_await BirdLeaves();
    eng::Flag birdAway, onHead;
    BirdDrops(birdAway, onHead);
    // The boulder, free of its chock, starts to rock as he pants on.
    StopLoop(thoDocAudioPlayer);
    gameplayCharacter->SetActionCharacter("Breathe_RungDa", Loop::Yes, Restart::Yes);
    co_await onHead;

    PlaySound(Clips().hoangHotAudioClip);
    const auto die = gameplayCharacter->SetActionCharacter("Die", Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "de") {  // the boulder rolls over him
          PlaySound(Clips().daLanQuaNguoiAudioClip);
        } else if (e.name == "mau_chay") {
          bloodHumanDieArray.at(0).SetActive();
        }
      });
    co_await Completion(die);

    ShowItemCollectEndLevel1();
    CompleteLevel();
  }

  eng::Routine HandleFailDaPhaiPlaceBird() {
    co_await StoneFall();
    co_await BirdLeaves();
    eng::Flag birdAway, onHead;
    BirdDrops(birdAway, onHead);
    co_await onHead;

    StopLoop(thoDocAudioPlayer);
    gameplayCharacter->SetActionCharacter("Alarm_Loop", Loop::Yes, Restart::Yes);
    PlaySound(Clips().hoangHotAudioClip);
    co_await birdAway;

    gameplayCharacter->SetActionCharacter("Breathe", Loop::Yes, Restart::Yes);
    PutBack(*daRightDrag);
    StartActionGame();
    SetInteractive(true);
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    StopLoop(thoDocAudioPlayer);
    PlaySound(Clips().hoangHotAudioClip, 1, 0.2f);
    const auto insert = gameplayCharacter->SetActionCharacter("Insert", Loop::No, Restart::Yes);
    if (insert)
      insert->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "day_da") daOnGroundObject->SetActive(false);  // he picks the chock up
      });
    co_await Completion(insert);

    PutBack(*daLeftDrag);
    co_await gameplayCharacter->SetActionCharacter("Breathe_1", Loop::No, Restart::Yes);
    gameplayCharacter->SetActionCharacter("Breathe", Loop::Yes, Restart::Yes);
    StartActionGame();
    SetInteractive(true);
  }
};

namespace {
const bool registered = RegisterLevel<Level57>("Level57", [](auto& t) {
  t.Field("gameplayCharacter", &Level57::gameplayCharacter);
  t.Field("birdCharacter", &Level57::birdCharacter);
  t.Field("daLeftDrag", &Level57::daLeftDrag);
  t.Field("daRightDrag", &Level57::daRightDrag);
  t.Field("daOnGroundObject", &Level57::daOnGroundObject);
  t.Field("daDropSR", &Level57::daDropSR);
  t.Field("cutChimSR", &Level57::cutChimSR);
  t.Field("cutChimFlySR", &Level57::cutChimFlySR);
  t.Field("pointCutChimStartIdle", &Level57::pointCutChimStartIdle);
  t.Field("pointCutChimEndIdle", &Level57::pointCutChimEndIdle);
  t.Field("pointDaDropStart", &Level57::pointDaDropStart);
  t.Field("pointDaDropEnd", &Level57::pointDaDropEnd);
  t.Field("durationCutChimIdle", &Level57::durationCutChimIdle);
  t.Field("durationDaDrop", &Level57::durationDaDrop);
  t.Field("speedBird", &Level57::speedBird);
  t.Field("timeDelayBirdJug", &Level57::timeDelayBirdJug);
  t.Field("pointChimIa", &Level57::pointChimIa);
  t.Field("pointChimOut", &Level57::pointChimOut);
  t.Field("pointCutChimChimIa", &Level57::pointCutChimChimIa);
  t.Field("pointCutChimOnHeadHuman", &Level57::pointCutChimOnHeadHuman);
  t.Operation("DropBird", &Level57::DropBird);
  t.Operation("DropHuman", &Level57::DropHuman);
  t.Operation("CaseTrue", &Level57::CaseTrue);
  t.Operation("CaseFailDaPhaiPlaceBird", &Level57::CaseFailDaPhaiPlaceBird);
  t.Operation("CaseFail", &Level57::CaseFail);
  t.Operation("PlaySoundChimHot", &Level57::PlaySoundChimHot);
});
}  // namespace
