// Level 43: a princess sits by a pond with a frog prince. Again and again the frog leaps up out of the water
// onto the stone beside her; she wonders, kisses it, starts as it leaps back in, and laughs. Give her the
// apple and she looks at it, puzzled, and tosses it away. Pour the potion into the pond and the water turns
// a bubbling magenta; once the kiss under way is over, the frog comes back up out of it as a beast and bites
// her.
#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/touch/collider.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr int kFrogUnderWater = -1;     // the frog's sorting order below the water
constexpr float kWaitAfterBite = 1.5f;  // from the end of her fall to the end of the level
}  // namespace

class Level43 : public LevelScript {
 public:
  eng::Handle<Character> girlCharacter;
  eng::Handle<Character> echCharacter;          // the frog (ech)
  eng::Handle<Character> loNuocCharacter;       // the potion flask that pours (lo nuoc), hidden at start
  eng::Handle<Character> quaiVatCharacter;      // the beast (quai vat), hidden at start
  eng::Handle<Character> waterCharacter;        // the pond water, which splashes and changes colour
  eng::Handle<eng::ParticleSystem> fxBlood;     // burst on the beast's bites
  eng::Handle<eng::Collider> chaiNuocCollider;  // the potion bottle's (chai nuoc) collider
  eng::Handle<ObjectDrag> taoDrag;              // the apple (tao)
  float timeDelayNextAction = 0;                // pause between two kiss cycles, and before the first
  bool isKissing = false;  // a kiss cycle runs, from the frog's leap up to the pause after her laugh
  bool hasDoiMau = false;  // the pond has changed colour (doi mau)

  // The potion poured into the pond. A kiss under way is left to finish.
  void CaseTrue() {
    chaiNuocCollider->SetEnabled(false);
    if (!isKissing) StopActionGame();
    Win();
    StartReaction(HandleTrue());
  }

  // The apple handed to her.
  void CaseFail() {
    Lose();
    StartReaction(HandleFail());
    StopActionGame();
    // The cycle that was stopped took its kiss with it: a kiss flag left standing would hold the potion's
    // reaction back for a cycle that never comes.
    isKissing = false;
  }

  // The potion handed to her instead of poured (the template bounces its picture home to the blanket). She
  // can only be handed things while she laughs between two kisses; then she fends it off and laughs on, and
  // the next kiss cycle takes her from wherever the refusal has got to.
  void RefusePotion() {
    if (isWined || girlCharacter->animAction != "Happy") return;
    girlCharacter->SetActionCharacter("Refuse", eng::Loop::No, Restart::Yes);
    girlCharacter->AddActionCharacter("Happy", eng::Loop::Yes, 0, Restart::Yes, 0.12f);
  }

 protected:
  // A template that leaves out a part, or a figure without an act the script plays, is a fault as the level
  // is built, not a stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(girlCharacter, *this, "girlCharacter",
                     {"Happy", "Thought", "Kiss", "Startle", "Die", "Ask", "Jettison", "Refuse"});
    kit::RequireActs(echCharacter, *this, "echCharacter",
                     {"Idle", "Nhay_Duoi_Len", "Nhay_Tren_Xuong", "Nhay_Tren_Xuong_Cam"});
    kit::RequireActs(loNuocCharacter, *this, "loNuocCharacter", {"Do_Start", "Do_Loop"});
    kit::RequireActs(quaiVatCharacter, *this, "quaiVatCharacter", {"Attack"});
    kit::RequireActs(waterCharacter, *this, "waterCharacter",
                     {"Ech_Nhay_Len", "Ech_Nhay_Xuong", "Idle_Water_BT", "Nc_Doi_Mau", "Idle_Water_DM"});
    kit::Required(fxBlood, *this, "fxBlood");
    kit::Required(chaiNuocCollider, *this, "chaiNuocCollider");
    kit::Required(taoDrag, *this, "taoDrag");
  }

  void Start() override {
    LevelScript::Start();
    echCharacter->SortLayer(kFrogUnderWater);
    const auto attack = quaiVatCharacter->SetActionCharacter("Attack", eng::Loop::No, Restart::Yes);
    if (attack)
      attack->OnEvent([blood = fxBlood](const eng::AnimationEvent&) {
        if (blood) blood->Play();
      });
    quaiVatCharacter->SetInActive(0);
    loNuocCharacter->SetInActive(0);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    ResumeMusic();
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    co_await PauseMusicForTheLevel();
    // The potion can be poured at any moment, kiss or no kiss.
    controllInteractiveInGame->RemoveItemPickInteractive(*chaiNuocCollider, false);
    PlaySound(Clips().nhanVatNuCuoi66AudioClip);
    girlCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::No);
    co_await eng::Wait(timeDelayNextAction);

    for (;;) {
      isKissing = true;
      SetInteractive(false);

      // The frog leaps up out of the water onto the stone.
      PlaySound(Clips().tiengEchKeuAudioClip, 1, 0.5f);
      const eng::Flag leapt =
          Completion(echCharacter->SetActionCharacter("Nhay_Duoi_Len", eng::Loop::No, Restart::Yes));
      if (!hasDoiMau) Splash("Ech_Nhay_Len");
      co_await eng::Wait(0.05f);
      echCharacter->SortDefaultLayer();
      co_await leapt;

      echCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
      co_await girlCharacter->SetActionCharacter("Thought", eng::Loop::No, Restart::Yes);

      const auto kiss = girlCharacter->SetActionCharacter("Kiss", eng::Loop::No, Restart::Yes);
      if (kiss)
        kiss->OnEvent([this](const eng::AnimationEvent& e) {
          if (e.name == "nhac_ech") echCharacter->SortLayer(kFrogUnderWater);
          if (e.name == "kiss") PlaySound(Clips().tiengHonAudioClip);
        });
      co_await Completion(kiss);

      // It leaps back into the pond, into the brew once the colour has changed.
      PlaySound(Clips().nhanVatNuNgacNhienAudioClip);
      const eng::Flag startled =
          Completion(girlCharacter->SetActionCharacter("Startle", eng::Loop::No, Restart::Yes));
      echCharacter->SetActionCharacter(hasDoiMau ? "Nhay_Tren_Xuong_Cam" : "Nhay_Tren_Xuong", eng::Loop::No,
                                       Restart::Yes);
      if (!hasDoiMau) Splash("Ech_Nhay_Xuong");
      co_await eng::Wait(0.05f);
      echCharacter->SortDefaultLayer();
      co_await startled;

      PlaySound(Clips().nhanVatNuCuoi66AudioClip);
      girlCharacter->SetActionCharacter("Happy", eng::Loop::Yes, Restart::Yes);
      SetInteractiveUnlessWon();
      co_await eng::Wait(timeDelayNextAction);

      isKissing = false;
      if (hasDoiMau) co_return;
    }
  }

 private:
  // The water splashes round the frog, then lies still again.
  void Splash(const char* animation) {
    waterCharacter->SetActionCharacter(animation, eng::Loop::No, Restart::Yes);
    waterCharacter->AddActionCharacter("Idle_Water_BT", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    loNuocCharacter->SetActive(0);
    co_await loNuocCharacter->SetActionCharacter("Do_Start", eng::Loop::No, Restart::Yes);

    hasDoiMau = true;
    loNuocCharacter->SetActionCharacter("Do_Loop", eng::Loop::Yes, Restart::Yes);
    co_await waterCharacter->SetActionCharacter("Nc_Doi_Mau", eng::Loop::No, Restart::Yes);

    waterCharacter->SetActionCharacter("Idle_Water_DM", eng::Loop::Yes, Restart::Yes);
    co_await eng::WaitUntil([this] { return !isKissing; });

    // Up comes the beast.
    StopActionGame();
    quaiVatCharacter->SetActive(0);
    Audio().Stop(TypeAudio::Sound);
    const eng::Flag bitten =
        Completion(girlCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes));
    PlaySound(Clips().laHetKhiBiCanAudioClip);
    co_await bitten;

    co_await eng::Wait(kWaitAfterBite);
    quaiVatCharacter->SetTimeScale(0);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }

  eng::Routine HandleFail() {
    SetInteractive(false);
    Audio().Stop(TypeAudio::Sound);
    PlaySound(Clips().nhanVatNuKhoHieuAudioClip);
    co_await girlCharacter->SetActionCharacter("Ask", eng::Loop::No, Restart::Yes);

    PlaySound(Clips().nemTaoDiAudioClip, 1, 0.5f);
    co_await girlCharacter->SetActionCharacter("Jettison", eng::Loop::No, Restart::Yes);

    StartActionGame();
    PutBack(*taoDrag);
    SetInteractiveUnlessWon();
  }
};

namespace {
const bool registered = RegisterLevel<Level43>("Level43", [](auto& t) {
  t.Field("girlCharacter", &Level43::girlCharacter);
  t.Field("echCharacter", &Level43::echCharacter);
  t.Field("loNuocCharacter", &Level43::loNuocCharacter);
  t.Field("quaiVatCharacter", &Level43::quaiVatCharacter);
  t.Field("waterCharacter", &Level43::waterCharacter);
  t.Field("fxBlood", &Level43::fxBlood);
  t.Field("chaiNuocCollider", &Level43::chaiNuocCollider);
  t.Field("taoDrag", &Level43::taoDrag);
  t.Field("timeDelayNextAction", &Level43::timeDelayNextAction);
  t.Operation("CaseTrue", &Level43::CaseTrue);
  t.Operation("CaseFail", &Level43::CaseFail);
  t.Operation("RefusePotion", &Level43::RefusePotion);
});
}  // namespace
