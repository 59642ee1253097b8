// Level 68: a steam train runs flat out through the country, whistling every few seconds, its stoker
// shovelling coal into the firebox. Hand him the scuttle of coal and he tips the lot in: the fire roars out
// at him and the chimney belches black smoke, and he goes back to his shovel. Put the cork in the chimney and
// the smoke comes back into the cab: he looks round, puzzled, clutches his throat and chokes to death.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kWhistleCall = "PlaySoundTauHu";
constexpr float kWhistleFirst = 0.5f;  // seconds from the start of the run to the first whistle
constexpr float kWhistlePeriod = 5;    // seconds between whistles
}  // namespace

class Level68 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the stoker, with his whole engine
  eng::Handle<ObjectDrag> thanDrag;          // the scuttle of coal (than), the wrong prop
  AudioPlayerRef tauHoaDiChuyenAudioPlayer;  // the train running (tau hoa di chuyen), looping

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    SetInteractive(false);
    Win();
    StartReaction(HandleTrue());
  }

  // The train's whistle (tau hoa hu), run by the repeating call.
  void PlaySoundTauHu() { PlaySound(Clips().tauHoaHuAudioClip); }

 protected:
  // A template that leaves out the stoker, one of his acts or the coal is a fault when the level is built,
  // not a stall after the drop.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Xuc_Than", "Keo_Than_Ong_Khoi", "Die", "Die_Loop"});
    kit::Required(thanDrag, *this, "thanDrag");
  }

  // The run of the train: its sounds stand in for the music until the level is left. They are the journey,
  // not the puzzle, so the routine waits only for the monster of the level before, never for an outcome: a
  // prop handed over early still has the train running under it. Each run takes a player of its own.
  eng::Routine ActionGame() override {
    if (!co_await PrologueBesideOutcomes()) co_return;
    co_await PauseMusicForTheLevel();
    tauHoaDiChuyenAudioPlayer = Audio().PlayLoopSound(Clips().tauHoaDiChuyenAudioClip, 1, 0);
    InvokeRepeating(
        kWhistleCall, [this] { PlaySoundTauHu(); }, kWhistleFirst, kWhistlePeriod);
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(tauHoaDiChuyenAudioPlayer);
    ResumeMusic();
    CancelInvoke(kWhistleCall);
  }

 private:
  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    co_await Completion(
        gameplayCharacter->SetActionCharacter("Keo_Than_Ong_Khoi", eng::Loop::No, Restart::Yes));

    PutBack(*thanDrag);
    gameplayCharacter->SetActionCharacter("Xuc_Than", eng::Loop::Yes, Restart::Yes);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    PlaySound(Clips().khoiTranVaoKhoangTauAudioClip);  // the smoke pours back into the cab
    const auto die = gameplayCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
    if (die)
      die->OnEvent([](const eng::AnimationEvent& e) {
        if (e.name == "om_co_ngat_khi") {  // he clutches his throat, choking
          PlaySound(Clips().omCoKhiNgatKhiAudioClip);
        } else if (e.name == "kho_hieu") {  // puzzled by the smoke
          PlaySound(Clips().khoHieuAudioClip);
        }
      });
    co_await Completion(die);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level68>("Level68", [](auto& t) {
  t.Field("gameplayCharacter", &Level68::gameplayCharacter);
  t.Field("thanDrag", &Level68::thanDrag);
  t.Operation("CaseFail", &Level68::CaseFail);
  t.Operation("CaseTrue", &Level68::CaseTrue);
  t.Operation("PlaySoundTauHu", &Level68::PlaySoundTauHu);
});
}  // namespace
