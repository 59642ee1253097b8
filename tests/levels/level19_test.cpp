// Level 19's own logic beyond its screenplay: after a drink the man goes back to whatever the game of fetch
// has reached (tossing the bone, or cheering the dog on while it is out), a throw that falls due while he
// drinks waits for the drink, and a firecracker handed to him while the dog is out is thrown only once the
// dog has brought the bone back and sat down. The level's real figures play on a bare gameplay hub with short
// recipes in place of its sounds; the dog runs slowly, so that a drink ends while it is still out.
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level19
components:
  - Level19:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      dogCharacter: ~/Dog
      phaoCharacter: ~/Phao
      ruouDrag: ~/Wine
      pointDogMoveOut: ~/Out
      pointPlacePhao: ~/Blast
      dropHumanObject: ~/OnMan
      timeTungHungSangNem: 2
      timeWaitNext: 1.2
      timeWaitNemPhao2: 0.9
      fxExplosion: ~/Blast
      speedDog: 2.5
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Out}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/19/man.figure.yaml, animationName: TungHungXuong, loop: true}
      - Character: {}
  - name: Dog
    position: [1, 0, 0]
    scale: [-1, 1, 1]
    components:
      - SkeletonAnimation: {skeletonData: levels/19/dog.rig.yaml, animationName: Sitdown, loop: true}
      - Character: {isDirectRight: false}
  - name: Phao
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/19/phao.rig.yaml, animationName: FX, timeScale: 0}
      - Character: {}
  - name: Wine
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Out, position: [8, 0, 0]}
  - name: Blast
    active: false
    components: [{ParticleSystem: {}}]
  - name: OnMan
    components:
      - BoxCollider: {size: [2, 4]}
      - DropTarget: {}
)";

struct Level19Run : kit_test::LevelWorld {
  Level19Run()
      : LevelWorld({&AudioClipData::nhanVatCuoiKhiNhinKhoBauAudioClip, &AudioClipData::nemTaoDiAudioClip,
                    &AudioClipData::choSua1TiengAudioClip,
                    &AudioClipData::choThoBangMiengKhiChayDiThaQuaPhaoVeAudioClip,
                    &AudioClipData::uongNuocAudioClip, &AudioClipData::phaoNoOGanAudioClip}) {
    Open(kLevel);
  }
  Character& Man() { return Figure("Man"); }
  Character& Dog() { return Figure("Dog"); }
};

TEST(Level19, AfterADrinkHeGoesBackToWhatTheGameOfFetchHasReached) {
  struct Case {
    const char* when;        // the dog's animation at the moment the wine is handed over
    const char* goesBackTo;  // his animation once he has drunk
  };
  const Case cases[] = {
      {"Sitdown", "TungHungXuong"},  // the dog waits for the throw: he tosses the bone again
      {"Move", "Happy"},             // the dog is off fetching: he cheers it on again
  };
  for (const Case& c : cases) {
    Level19Run run;
    ASSERT_TRUE(run.RunUntil([&] { return run.Dog().animAction == c.when; })) << c.when;
    for (int i = 0; i < 12; ++i) run.Frame();
    run.Call("CaseFail");
    ASSERT_EQ(run.Man().animAction, "UongRuou") << c.when;
    ASSERT_TRUE(run.RunUntil([&] { return run.Man().animAction != "UongRuou"; })) << c.when;
    EXPECT_EQ(run.Man().animAction, c.goesBackTo) << c.when;
  }
}

TEST(Level19, AThrowThatFallsDueWhileHeDrinksWaitsForTheDrink) {
  Level19Run run;
  for (int i = 0; i < 30; ++i)
    run.Frame();  // he tosses the bone; the throw is due in 1.5 s, the drink takes 4
  run.Call("CaseFail");
  std::vector<std::string> man;
  ASSERT_TRUE(run.RunUntil([&] {
    if (man.empty() || man.back() != run.Man().animAction) man.push_back(run.Man().animAction);
    return run.Man().animAction == "NemXuong";
  }));
  const std::vector<std::string> drinkFirst = {"UongRuou", "TungHungXuong", "NemXuong"};
  EXPECT_EQ(man, drinkFirst);
}

TEST(Level19, AFirecrackerHandedOverWhileTheDogIsOutIsThrownOnceTheDogSits) {
  Level19Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Dog().animAction == "Move"; }));
  run.Call("CaseTrue");
  EXPECT_EQ(run.Man().animAction, "TungHung");
  // The firecracker's throw replaces the tossing (and queues his cheering behind it).
  std::vector<std::string> dog;
  ASSERT_TRUE(run.RunUntil([&] {
    if (dog.empty() || dog.back() != run.Dog().animAction) dog.push_back(run.Dog().animAction);
    return run.Man().animAction != "TungHung";
  }));
  const std::vector<std::string> fetchFinished = {"Move", "Move_Suong", "Nha_Suong", "Sitdown"};
  EXPECT_EQ(dog, fetchFinished);
  EXPECT_TRUE(run.RunUntil([&] { return run.Dog().animAction == "Move_Phao"; }))
      << "it fetches the firecracker";
}

}  // namespace
