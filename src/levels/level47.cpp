// Level 47: a night in the woods. A camper dozes in her chair by the fire, a squirrel sits on the oak's
// branch above, an owl hoots on and on, and something with glowing eyes hides in the bush under the oak. Give
// the squirrel the chestnut and it hops down onto her head to eat it; the long hairy arm comes out of the
// bush for the chestnut, misses the squirrel, catches her scarf and hauls her out of her chair and over the
// fire, and the scarf slips off and drops her in.
#include "core/level_script.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "kit/character.hpp"
#include "kit/content_fault.hpp"

class Level47 : public LevelScript {
 public:
  eng::Handle<Character> gameplayCharacter;  // the whole camp: the camper, the squirrel, the owl, the lurker
  float timeDelayCuKeu = 0;                  // the pause after each hoot of the owl (cu keu)
  AudioPlayerRef luaChayAudioPlayer;         // the fire she has fallen into (lua chay), looping

  // The chestnut handed to the squirrel. The owl hoots on regardless.
  void CaseTrue() {
    Win();
    StartReaction(HandleTrue());
  }

 protected:
  // A template that leaves out the figure, or a figure without the act the win plays, is a fault as the level
  // is first shown, not a stall after the drop.
  void Awake() override {
    LevelScript::Awake();
    kit::RequireActs(gameplayCharacter, *this, "gameplayCharacter", {"CamHatDe"});
  }

  // The night: no music, only the owl. The owl keeps hooting after the win too, through the end items and the
  // monster, so the routine waits only for the monster of the level before, never for the outcome.
  eng::Routine ActionGame() override {
    if (!co_await PrologueBesideOutcomes()) co_return;
    co_await PauseMusicForTheLevel();
    co_await eng::Wait(0.5f);
    for (;;) {
      PlaySound(Clips().tiengCuKeuAudioClip);
      co_await eng::Wait(timeDelayCuKeu);
    }
  }

  void OnDisable() override {
    LevelScript::OnDisable();
    StopIfPlaying(luaChayAudioPlayer);
    ResumeMusic();
  }

 private:
  eng::Routine HandleTrue() {
    SetInteractive(false);
    PlaySound(Clips().conSocCamHatDeAudioClip);
    const auto act = gameplayCharacter->SetActionCharacter("CamHatDe", eng::Loop::No, Restart::Yes);
    if (act)
      act->OnEvent([this](const eng::AnimationEvent& e) {
        if (e.name == "RoiVaoDongLua") {  // she drops into the fire (roi vao dong lua)
          PlayOrResume(luaChayAudioPlayer, Clips().luaChayAudioClip, 0.6f);
        } else if (e.name == "Keo") {  // the hand hauls her off by her scarf (keo)
          PlaySound(Clips().nhanVatNuaLaHetKhiBiKeoDayAudioClip);
          PlaySound(Clips().quaiVatKeu1TiengAudioClip);
        }
      });
    co_await Completion(act);

    // She is left as the act ends, sitting in the embers.
    CompleteLevel();
    ShowItemCollectEndLevel1();
  }
};

namespace {
const bool registered = RegisterLevel<Level47>("Level47", [](auto& t) {
  t.Field("gameplayCharacter", &Level47::gameplayCharacter);
  t.Field("timeDelayCuKeu", &Level47::timeDelayCuKeu);
  t.Operation("CaseTrue", &Level47::CaseTrue);
});
}  // namespace
