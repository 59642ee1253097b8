// Level 64: a brawler slugs it out with a bruiser in a back alley, jab after cross. Hand him the bat or the
// brick and he only lays into the bruiser harder with it, blow after blow, for as long as you let him. Hand
// him the book and he lowers his fists to read it, rapt - and the bruiser pounds him flat.
#include <cstdint>

#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

// What the brawler holds.
enum class State64 : std::uint8_t {
  TayKhong,     // empty hands (tay khong)
  GayBongChay,  // the baseball bat (gay bong chay)
  Gach,         // the brick (gach)
  Sach,         // the book (sach)
};

class Level64 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;     // the brawler, with the bruiser he fights
  eng::Handle<ObjectDrag> gayBongChayDrag;      // the baseball bat
  eng::Handle<ObjectDrag> gachDrag;             // the brick
  eng::Handle<eng::ParticleSystem> bloodFX;     // the blood of every blow he lands
  eng::Handle<eng::ParticleSystem> bloodEndFX;  // his own blood, as the bruiser pounds him
  State64 state64 = State64::TayKhong;

  // The bat: he swings it at the bruiser, again and again. A brick he held goes back to its place.
  void CaseFailGayBongChay() {
    if (state64 == State64::Gach) PutBack(*gachDrag);
    state64 = State64::GayBongChay;
    Lose();
    Attack("Vut_GayBongChay", "DapGay", Clips().camGayDanhAudioClip);
  }

  // The brick: he smashes it down on the bruiser's head, again and again. A bat he held goes back.
  void CaseFailGach() {
    if (state64 == State64::GayBongChay) PutBack(*gayBongChayDrag);
    state64 = State64::Gach;
    Lose();
    Attack("Dap_Gach", "DapGach", Clips().camDaDapAudioClip);
  }

  // The book: it has no field, its drop only reaches this. Whatever he held goes back first.
  void CaseTrue() {
    if (state64 == State64::GayBongChay) PutBack(*gayBongChayDrag);
    if (state64 == State64::Gach) PutBack(*gachDrag);
    state64 = State64::Sach;
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter",
                     {"Idle", "Vut_GayBongChay", "Dap_Gach", "CamSach", "Die_Loop"});
    kit::Required(gayBongChayDrag, *this, "gayBongChayDrag");
    kit::Required(gachDrag, *this, "gachDrag");
    kit::Required(bloodFX, *this, "bloodFX");
    kit::Required(bloodEndFX, *this, "bloodEndFX");
  }

  // The fist fight loops by itself; the routine ends once it is going.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    Attack("Idle", "Dam", Clips().damNhauAudioClip);
  }

 private:
  // Loops an attack on him from its start, with blood and its sound at every blow. The handler belongs to
  // this one entry: once another attack replaces it, its blows are no longer heard.
  void Attack(const char* animation, const char* blow, const eng::AudioClipRef& sound) {
    const auto entry = gameplayCharacter->SetActionCharacter(animation, eng::Loop::Yes, Restart::Yes);
    if (!entry) return;
    entry->OnEvent([this, blow, sound](const eng::AnimationEvent& e) {
      if (e.name != blow) return;
      bloodFX->Play();
      PlaySound(sound);
    });
  }

  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().nhanVatNoiLucDocSachAudioClip);  // the wisdom of the book swelling in him
    const auto read = gameplayCharacter->SetActionCharacter("CamSach", eng::Loop::No, Restart::Yes);
    if (read) read->OnEvent([this](const eng::AnimationEvent&) { bloodEndFX->Play(); });
    co_await Completion(read);

    gameplayCharacter->SetActionCharacter("Die_Loop", eng::Loop::Yes, Restart::Yes);
    ShowItemCollectEndLevel1();
    CompleteLevel();
  }
};

namespace {
const bool registered = RegisterLevel<Level64>("Level64", [](auto& t) {
  t.Field("gameplayCharacter", &Level64::gameplayCharacter);
  t.Field("gayBongChayDrag", &Level64::gayBongChayDrag);
  t.Field("gachDrag", &Level64::gachDrag);
  t.Field("bloodFX", &Level64::bloodFX);
  t.Field("bloodEndFX", &Level64::bloodEndFX);
  t.Operation("CaseFailGayBongChay", &Level64::CaseFailGayBongChay);
  t.Operation("CaseFailGach", &Level64::CaseFailGach);
  t.Operation("CaseTrue", &Level64::CaseTrue);
});
}  // namespace
