// Level 79: a showman dances alone on a small theatre stage, the audience in the dark before him. Hand him
// the big drum and he pounds out a number that brings the house down: applause, and he dances on. Hand him
// the comb and he croons into it like a microphone: the hall boos, the tomatoes fly, he hides his face, and
// a stone from the back row knocks him flat.
#include "core/level_script.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/object_drag.hpp"

namespace {
constexpr const char* kApplauseId = "KhanGiaVoTay";  // the sequence that holds the applause
constexpr float kBooDelay = 0.3f;                    // seconds from the first note to the first boo
}  // namespace

class Level79 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the showman
  eng::Handle<ObjectDrag> trongDrag;         // the big drum (trong), the wrong prop
  // The applause now held (khan gia vo tay): from a drum number until the applause's own length has passed.
  // The reference reaches the player only for that one play, so the late release never touches whatever
  // sound the pool has handed the player to since.
  AudioPlayerRef khanGiaVoTayAudioPlayer;

  void CaseFail() {
    Lose();
    StartReaction(HandleCaseFail());
  }

  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // He dances from the start, so the level has no idle routine.
  bool HasActionGame() const override { return false; }

  // A template without the showman, one of his acts or the drum is a fault when the level is built, not a
  // stall later.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"Nhay", "Danh_Trong", "Hat"});
    kit::Required(trongDrag, *this, "trongDrag");
  }

 private:
  // The clip's own length, for a hold that lasts exactly as long as the sound.
  float LengthOf(const eng::AudioClipRef& clip) {
    const eng::ClipRef resolved = clip.Resolve(GetWorld().Service<eng::AudioLibrary>());
    return resolved ? float(resolved->Seconds()) : 0.f;
  }

  eng::Routine HandleCaseFail() {
    SetInteractive(false);
    PlaySound(Clips().danhTrongAudioClip);
    // A second number while the first applause still rings: the first one's release is dropped and that
    // applause runs out by itself; the new one is held and released one clip length from now.
    Tweens().Complete(kApplauseId, eng::Callbacks::Skip);
    khanGiaVoTayAudioPlayer = Audio().PlayOneShotReturnRef(Clips().khanGiaVoTayAudioClip, 1, 0);
    Tweens()
        .Sequence()
        .AppendInterval(LengthOf(Clips().khanGiaVoTayAudioClip))
        .AppendCallback([self = eng::Handle<Level79>(*this)] {
          if (!self) return;
          self->khanGiaVoTayAudioPlayer.Stop();
          self->khanGiaVoTayAudioPlayer.reset();
        })
        .Id(kApplauseId);

    co_await gameplayCharacter->SetActionCharacter("Danh_Trong", eng::Loop::No, Restart::Yes);
    PutBack(*trongDrag);
    gameplayCharacter->SetActionCharacter("Nhay", eng::Loop::Yes, Restart::No);
    SetInteractive(true);
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().nhanVatCamLuocHatAudioClip);
    const auto song = gameplayCharacter->SetActionCharacter("Hat", eng::Loop::No, Restart::Yes);
    PlaySound(Clips().khanGiaLaOAudioClip, 1, kBooDelay);
    if (song)
      song->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "da_trung_nguoi") {  // the stone hits him on the head
          bloodHumanDieArray.at(0).SetActive();
          PlaySound(Clips().quaDuaRoiTrungDauAudioClip);
        } else if (e.name == "che_mat") {  // he hides his face
          PlaySound(Clips().hoangMangCheDauAudioClip);
        } else if (e.name == "nem_ca_chua") {  // out come the tomatoes: no more clapping
          if (khanGiaVoTayAudioPlayer) khanGiaVoTayAudioPlayer.Stop();
        } else if (e.name == "ca_chua_trung_nguoi") {  // a tomato splats on him
          PlaySound(Clips().nemCaChuaAudioClip);
        }
      });
    co_await Completion(song);

    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level79>("Level79", [](auto& t) {
  t.Field("gameplayCharacter", &Level79::gameplayCharacter);
  t.Field("trongDrag", &Level79::trongDrag);
  t.Operation("CaseFail", &Level79::CaseFail);
  t.Operation("CaseTrue", &Level79::CaseTrue);
});
}  // namespace
