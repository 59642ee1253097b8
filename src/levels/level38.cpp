// Level 38: a young wizard practises in his tower room. He reads a spell out of the book in his hand and the
// book's letter leaps out of the magic circle as a creature of its own; his next spell, without the book, only
// stirs the circle into a summoning with nothing in it. Hand him another book: the A that comes out cheers,
// the E laughs, but the F is all fangs - it roars, springs at him and bites.
#include <functional>

#include "core/level_script.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

class Level38 : public LevelScript {
 public:
  // The book in the wizard's hand.
  enum class BookOnHand { A = 0, F = 1, E = 2 };

  eng::Handle<eng::Object> bookAObject, bookEObject, bookFObject;  // the book of each letter in his hand
  eng::Handle<ObjectDrag> bookADrag, bookEDrag, bookFDrag;         // the books on the shelf
  eng::Handle<Character> humanCharacter;                           // the wizard
  eng::Handle<Character> humanCloneCharacter;  // the empty summoning, from the spell without a book
  eng::Handle<Character> bookACharacter, bookECharacter, bookFCharacter;  // the letter creatures
  eng::Handle<eng::ParticleSystem> magicFX;                               // the flying spell
  eng::Handle<eng::ParticleSystem> smokeFX;                               // the puff where it lands
  eng::Handle<eng::Object> pointSpawnMagicFX;
  eng::Handle<eng::Object> pointTargetMagicFX;
  float speedMagicFX = 6;
  float timeDelayNextAction = 1.5f;            // how long he holds his book between two spells
  eng::Handle<eng::Object> pointFMoveToHuman;  // where the F stops to bite him
  float speedFMove = 4;

  BookOnHand bookOnHand = BookOnHand::E;
  bool isChangingMagic = false;  // from the start of a spell until he holds his book again
  bool isDropBook = false;       // a book was handed since the cycle last looked, after a book spell

  // The books dropped on him. The new book is in his hand at once; what it summons shows at the next spell.
  void DropBookA() {
    isDropBook = true;
    Lose();
    bookOnHand = BookOnHand::A;
    ChangeBook(BookOnHand::A);
  }
  void DropBookE() {
    isDropBook = true;
    Lose();
    bookOnHand = BookOnHand::E;
    ChangeBook(BookOnHand::E);
  }
  void DropBookF() {
    SetInteractive(false);
    isDropBook = true;
    Win();
    bookOnHand = BookOnHand::F;
    ChangeBook(BookOnHand::F);
  }

 protected:
  // A template that leaves out a part, or a figure without an act the level plays, fails at the level's first
  // showing rather than halfway through a spell.
  void Awake() override {
    LevelScript::Awake();
    for (const auto* part : {&bookAObject, &bookEObject, &bookFObject, &pointSpawnMagicFX,
                             &pointTargetMagicFX, &pointFMoveToHuman})
      if (!*part) kit::MissingPart(*this, "a hand book or a point");
    kit::Required(bookADrag, *this, "bookADrag");
    kit::Required(bookEDrag, *this, "bookEDrag");
    kit::Required(bookFDrag, *this, "bookFDrag");
    kit::Required(magicFX, *this, "magicFX");
    kit::Required(smokeFX, *this, "smokeFX");
    kit::RequireActs(humanCharacter, *this, "humanCharacter",
                     {"PhuPhep", "Idle_CamSach", "Scare", "Die", "Die_Loop"});
    kit::Required(humanCloneCharacter, *this, "humanCloneCharacter");
    kit::Required(bookACharacter, *this, "bookACharacter");
    kit::Required(bookECharacter, *this, "bookECharacter");
    kit::RequireActs(bookFCharacter, *this, "bookFCharacter", {"Run", "Attack", "Idle"});
    if (bloodHumanDieArray.empty()) kit::MissingPart(*this, "bloodHumanDieArray");
  }

  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    for (;;) {
      // The book spell: the book he holds as he starts is the one that speaks, whatever he is handed later.
      const BookOnHand book = bookOnHand;
      co_await CastSpell([this, book] { TurnStateBookCharacter(book); });
      if (book == BookOnHand::F) {
        StartReaction(HandleCaseTrue());
        co_return;
      }
      co_await HoldBook();
      if (isDropBook) {
        isDropBook = false;
        continue;
      }

      // The spell without a book: the empty summoning.
      co_await CastSpell([this] { TurnStateCloneCharacter(); });
      co_await HoldBook();
    }
  }

 private:
  // He casts once; every event of the cast sends a spell flying, and each that lands does `landed`.
  eng::Flag CastSpell(std::function<void()> landed) {
    isChangingMagic = true;
    const auto cast = humanCharacter->SetActionCharacter("PhuPhep", eng::Loop::No, Restart::Yes);
    if (cast) cast->OnEvent([this, landed](const eng::AnimationEvent&) { MoveMagicFX(landed); });
    return Completion(cast);
  }

  eng::Routine HoldBook() {
    humanCharacter->SetActionCharacter("Idle_CamSach", eng::Loop::Yes, Restart::Yes);
    isChangingMagic = false;
    co_await eng::Wait(timeDelayNextAction);
  }

  void ChangeBook(BookOnHand book) {
    const std::pair<BookOnHand, std::pair<eng::Object*, ObjectDrag*>> books[] = {
        {BookOnHand::A, {bookAObject.get(), bookADrag.get()}},
        {BookOnHand::E, {bookEObject.get(), bookEDrag.get()}},
        {BookOnHand::F, {bookFObject.get(), bookFDrag.get()}},
    };
    for (const auto& [letter, parts] : books) {
      parts.first->SetActive(letter == book);
      parts.second->GetObject().SetActive(letter != book);
    }
  }

  void MoveMagicFX(std::function<void()> callbackFinish) {
    PlaySound(Clips().vungGayPhepVaBienHinhAudioClip);  // the wand swung, and the change
    eng::Object& spell = magicFX->GetObject();
    spell.SetLocalPosition({pointSpawnMagicFX->LocalPosition().xy(), 0});
    magicFX->Play();
    MoveLocalTo(spell, *pointTargetMagicFX, speedMagicFX)
        .OnComplete([callbackFinish, magic = magicFX, smoke = smokeFX] {
          if (callbackFinish) callbackFinish();
          if (magic) {
            magic->Stop();
            magic->Clear();
          }
          if (smoke) smoke->Play();
        });
  }

  void TurnStateBookCharacter(BookOnHand book) {
    humanCloneCharacter->GetObject().SetActive(false);
    bookACharacter->GetObject().SetActive(book == BookOnHand::A);
    bookECharacter->GetObject().SetActive(book == BookOnHand::E);
    bookFCharacter->GetObject().SetActive(book == BookOnHand::F);
    if (book == BookOnHand::E) PlaySound(Clips().chuECuoiAudioClip, 1, 0.5f);     // the E laughs
    if (book == BookOnHand::A) PlaySound(Clips().chuASiuuAudioClip, 0.7f, 0.5f);  // the A cheers
  }

  void TurnStateCloneCharacter() {
    humanCloneCharacter->GetObject().SetActive(true);
    for (const auto* creature : {&bookACharacter, &bookECharacter, &bookFCharacter})
      (*creature)->GetObject().SetActive(false);
  }

  eng::Routine HandleCaseTrue() {
    humanCharacter->SetActionCharacter("Scare", eng::Loop::Yes, Restart::Yes);
    bookFCharacter->SetActionCharacter("Run", eng::Loop::Yes, Restart::Yes);
    co_await MoveLocalTo(bookFCharacter->GetObject(), *pointFMoveToHuman, speedFMove);

    PlaySound(Clips().chuFCanAudioClip);  // the F bites
    const auto attack = bookFCharacter->SetActionCharacter("Attack", eng::Loop::No, Restart::Yes);
    if (attack)
      attack->OnEvent([this](const eng::AnimationEvent&) {
        humanCharacter->SetActionCharacter("Die", eng::Loop::No, Restart::Yes);
        humanCharacter->AddActionCharacter("Die_Loop", eng::Loop::Yes, 0, Restart::Yes, 0.2f);
        bloodHumanDieArray.at(0).SetActive();
        for (const auto* book : {&bookAObject, &bookEObject, &bookFObject}) (*book)->SetActive(false);
      });
    co_await Completion(attack);

    bookFCharacter->SetActionCharacter("Idle", eng::Loop::Yes, Restart::Yes);
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level38>("Level38", [](auto& t) {
  t.Field("bookAObject", &Level38::bookAObject);
  t.Field("bookEObject", &Level38::bookEObject);
  t.Field("bookFObject", &Level38::bookFObject);
  t.Field("bookADrag", &Level38::bookADrag);
  t.Field("bookEDrag", &Level38::bookEDrag);
  t.Field("bookFDrag", &Level38::bookFDrag);
  t.Field("humanCharacter", &Level38::humanCharacter);
  t.Field("humanCloneCharacter", &Level38::humanCloneCharacter);
  t.Field("bookACharacter", &Level38::bookACharacter);
  t.Field("bookECharacter", &Level38::bookECharacter);
  t.Field("bookFCharacter", &Level38::bookFCharacter);
  t.Field("magicFX", &Level38::magicFX);
  t.Field("smokeFX", &Level38::smokeFX);
  t.Field("pointSpawnMagicFX", &Level38::pointSpawnMagicFX);
  t.Field("pointTargetMagicFX", &Level38::pointTargetMagicFX);
  t.Field("speedMagicFX", &Level38::speedMagicFX);
  t.Field("timeDelayNextAction", &Level38::timeDelayNextAction);
  t.Field("pointFMoveToHuman", &Level38::pointFMoveToHuman);
  t.Field("speedFMove", &Level38::speedFMove);
  t.Operation("DropBookA", &Level38::DropBookA);
  t.Operation("DropBookE", &Level38::DropBookE);
  t.Operation("DropBookF", &Level38::DropBookF);
});
}  // namespace
