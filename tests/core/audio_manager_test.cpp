/*
 * Drives the audio manager through a small offline world and checks what players, mixer voices,
 * the sound trace and the error log show afterwards. Time moves only when a test calls Run, in
 * steps of a sixtieth of a second, so starts, delays, fades and clip ends fall at predictable
 * moments. The tests cover pooling, pausing, music fades, the stored mute switches, references
 * that outlive their sound, repeating calls and empty slots. Checks are placed clear of the
 * expected moment on either side, so a frame of rounding does not decide them.
 */
#include <gtest/gtest.h>

#include "audio_world.hpp"

namespace {

using audio_test::AudioWorld;

TEST(AudioManager, PoolsPlayersByKindAndHandsOutTheFirstStoppedOne) {
  AudioWorld w;
  AudioManager& audio = w.MakeManager();
  const AudioClipData& clips = audio.Clips();

  AudioPlayerRef a = audio.PlayOneShotReturnRef(clips.tucGianAudioClip, 1, 0);     // 0.5 s
  AudioPlayerRef b = audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 0.7f, 0);  // 1 s
  AudioPlayerRef loop = audio.PlayLoopSound(clips.tuoiCayAudioClip, 0.5f);
  ASSERT_TRUE(a && b && loop);
  // Bare pointers are kept because the references read empty once their sounds end, while the
  // players live on in the pool.
  AudioPlayer* first = a.get();
  AudioPlayer* second = b.get();
  EXPECT_NE(first, second) << "two one-shots in one frame take two players";
  EXPECT_EQ(first->GetObject().Name(), "SoundAudioPlayer");
  EXPECT_EQ(loop.get()->GetObject().Name(), "SoundLoopAudioPlayer");
  // The player's object hangs directly under the manager's own object.
  EXPECT_EQ(&first->GetObject().Parent()->Get<AudioManager>()->GetObject(), &audio.GetObject());
  ASSERT_EQ(w.sounds.size(), 3u);
  EXPECT_EQ(w.sounds[1].name, "sutBongAudioClip");
  // The expected volume is written as 0.7f, not 0.7: the JSON comparison is exact, and the float
  // widened to double differs from the double literal.
  EXPECT_EQ(w.sounds[1].fields, (nlohmann::json{{"volume", 0.7f}, {"delay", 0.f}, {"kind", "Sound"}}));
  EXPECT_EQ(w.sounds[2].fields["kind"], "SoundLoop");

  w.Run(0.3);
  EXPECT_TRUE(w.Sounding(*first) && w.Sounding(*second) && w.Sounding(*loop.get()));
  EXPECT_FLOAT_EQ(w.mixer.Volume(second->audioSource.Voice()), 0.7f);
  // This brings the clock to 1.3 s, past the ends of both the 0.5 s and the 1 s clip.
  w.Run(1.0);
  EXPECT_FALSE(a || b) << "a one-shot's player goes back to the pool when its clip has ended";
  EXPECT_EQ(first->stateAudio, StateAudio::Stop);
  EXPECT_FALSE(w.Sounding(*first));
  EXPECT_TRUE(w.Sounding(*loop.get())) << "a loop plays on until stopped";

  EXPECT_EQ(audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0).get(), first) << "the first stopped one";
  loop.Stop();
  // The first player is busy again with a 1 s clip, so the second is now the first stopped one of
  // its kind.
  EXPECT_EQ(audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0).get(), second);
  AudioPlayerRef third = audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0);
  EXPECT_EQ(third.get()->typeAudio, TypeAudio::Sound)
      << "a stopped loop player is not handed out for a one-shot";
  // Three players from the start, plus one made for `third` because both one-shot players were
  // busy and the only stopped player was a loop player.
  EXPECT_EQ(audio.listAudioPlayers.size(), 4u);
  audio.PlayLoopSound(clips.tuoiCayAudioClip, 1);
  EXPECT_EQ(audio.listAudioPlayers.size(), 4u) << "the stopped loop player is reused for a loop";
}

TEST(AudioManager, PauseHoldsADelayAndAnEndOfClipWait) {
  AudioWorld w;
  AudioManager& audio = w.MakeManager();
  const AudioClipData& clips = audio.Clips();

  AudioPlayerRef delayed = audio.PlayOneShotReturnRef(clips.tucGianAudioClip, 1, 1.0f);
  AudioPlayer& player = *delayed.get();
  // Half of the 1 s delay passes before the pause. The 2 s spent paused do not count, so after
  // UnPause the clip is silent at 0.9 s of delay time and sounding at 1.1 s.
  w.Run(0.5);
  audio.Pause(TypeAudio::Sound);
  EXPECT_EQ(delayed.State(), StateAudio::Pause);
  w.Run(2);
  EXPECT_FALSE(w.Sounding(player)) << "the delay holds while paused";
  EXPECT_NE(audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0).get(), &player)
      << "a paused player is not handed out";
  audio.UnPause(TypeAudio::Sound);
  w.Run(0.4);
  EXPECT_FALSE(w.Sounding(player)) << "half of the delay was left";
  w.Run(0.2);
  EXPECT_TRUE(w.Sounding(player));
  // Now 1.7 s of unpaused time have passed: 1 s of delay and 0.5 s of clip are over.
  w.Run(0.6);
  EXPECT_FALSE(delayed) << "then the clip plays out and the player is free";

  AudioPlayerRef playing = audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0);  // 1 s
  // The same arithmetic for a clip already sounding: 0.5 s before the pause and 0.4 s after it
  // make 0.9 s of a 1 s clip, and the last 0.3 s carry it past the end.
  w.Run(0.5);
  audio.Pause(TypeAudio::Sound);
  EXPECT_EQ(w.mixer.State(playing.get()->audioSource.Voice()), eng::VoiceState::Paused);
  w.Run(3);
  audio.UnPause(TypeAudio::Sound);
  w.Run(0.4);
  EXPECT_TRUE(playing && w.Sounding(*playing.get())) << "the end-of-clip wait held too";
  w.Run(0.3);
  EXPECT_FALSE(playing);
}

TEST(AudioManager, PlayMusicFadeLeavesTheTrackPlayingAloneAndSwitchesThroughAFade) {
  AudioWorld w;
  AudioManager& audio = w.MakeManager();
  const AudioClipData& clips = audio.Clips();
  auto& tweens = w.world.Get<eng::TweenSystem>();

  audio.PlayMusicFade(clips.audioMusicMain, 1, 0.5f);
  ASSERT_TRUE(audio.musicAudioPlayer);
  AudioPlayer& music = *audio.musicAudioPlayer;
  EXPECT_TRUE(audio.listAudioPlayers.empty()) << "the music player is not pooled";
  EXPECT_EQ(music.GetObject().Name(), "MusicAudioPlayer");
  EXPECT_EQ(&audio.GetAudioPlayer(TypeAudio::Music), &music);
  w.Run(0.6);
  EXPECT_EQ(music.Clip().Recipe(), "tuneA");
  EXPECT_TRUE(w.Sounding(music));
  EXPECT_FLOAT_EQ(music.volume(), 0.8f) << "music plays at 0.8 of the volume asked for";
  // The voice is remembered because a restart of the track would show as a new voice even though
  // the recipe stayed the same.
  const eng::VoiceId firstVoice = music.audioSource.Voice();

  audio.PlayMusicFade(clips.audioMusicMain, 1, 0.5f);
  EXPECT_FALSE(tweens.IsTweening("FadeMusic")) << "the track already playing is left alone";
  w.Run(0.3);
  EXPECT_EQ(music.audioSource.Voice(), firstVoice);

  audio.PlayMusicFade(clips.audioMusicGameplay, 1, 0.5f);
  // The requested 0.5 s splits into halves: the old track fades for 0.25 s before the switch. This
  // check falls at about 0.12 s, the next one at about 0.27 s.
  w.Run(0.12);
  EXPECT_EQ(music.Clip().Recipe(), "tuneA") << "the old track fades out first";
  EXPECT_GT(music.volume(), 0.f);
  EXPECT_LT(music.volume(), 0.8f);
  EXPECT_FLOAT_EQ(w.mixer.Volume(firstVoice), music.volume()) << "the fade reaches the voice";
  w.Run(0.15);
  EXPECT_EQ(music.Clip().Recipe(), "tuneB") << "a quarter of a second later the new one starts";
  EXPECT_EQ(w.mixer.State(firstVoice), eng::VoiceState::Stopped);
  EXPECT_TRUE(w.Sounding(music));
  EXPECT_FLOAT_EQ(music.volume(), 0.8f) << "at once at full music volume";
  w.Run(0.5);
  EXPECT_FLOAT_EQ(music.volume(), 0.8f) << "and held there";
  EXPECT_FALSE(tweens.IsTweening("FadeMusic"));
  EXPECT_EQ(w.sounds.back().name, "audioMusicGameplay");
  EXPECT_EQ(w.sounds.back().fields["kind"], "Music");
}

TEST(AudioManager, TheStoredSwitchesMuteNewPlayersAndMutingLeavesStateAndVolumeAlone) {
  struct Case {
    const char* stored;  // "stateSoundFX" as saved, or null when never saved
    bool on;
  };
  // Of the stored values tried, only 1 means on; a setting never saved also counts as on, while 2
  // counts as off.
  for (const Case c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "not saved");
    AudioWorld w;
    // Stored before the manager is made, so that it finds the value when it wakes.
    if (c.stored) w.prefs->SetInt("stateSoundFX", std::stoi(c.stored));
    AudioManager& audio = w.MakeManager();
    EXPECT_EQ(audio.stateSoundFX, c.on);
    EXPECT_TRUE(audio.stateMusic);
    AudioPlayerRef loop = audio.PlayLoopSound(audio.Clips().tuoiCayAudioClip, 0.5f);
    w.Run(0.1);
    EXPECT_EQ(w.mixer.IsMuted(loop.get()->audioSource.Voice()), !c.on) << "a new player starts as switched";
  }

  // Both switches start off here, then are turned one at a time to show that sounds and music are
  // muted independently.
  AudioWorld w;
  w.prefs->SetInt("stateSoundFX", 0);
  w.prefs->SetInt("stateMusic", 0);
  AudioManager& audio = w.MakeManager();
  AudioPlayerRef loop = audio.PlayLoopSound(audio.Clips().tuoiCayAudioClip, 0.5f);
  audio.PlayMusicFade(audio.Clips().audioMusicMain, 1, 0.5f);
  w.Run(0.4);
  AudioPlayer& music = *audio.musicAudioPlayer;
  EXPECT_TRUE(w.mixer.IsMuted(music.audioSource.Voice()));
  audio.StateSounds(true);
  const eng::VoiceId voice = loop.get()->audioSource.Voice();
  EXPECT_FALSE(w.mixer.IsMuted(voice)) << "turning sounds on unmutes every pooled player";
  EXPECT_TRUE(w.mixer.IsMuted(music.audioSource.Voice())) << "but not the music";
  EXPECT_EQ(loop.State(), StateAudio::Playing);
  // The volume asked for survives the muted spell, so unmuting needs nothing restored.
  EXPECT_FLOAT_EQ(w.mixer.Volume(voice), 0.5f);
  audio.StateMusic(true);
  EXPECT_FALSE(w.mixer.IsMuted(music.audioSource.Voice()));
  audio.StateSounds(false);
  EXPECT_TRUE(w.mixer.IsMuted(voice));
  EXPECT_TRUE(w.Sounding(*loop.get())) << "a muted player plays on";
}

TEST(AudioManager, AStaleStopOrDelayedStepNeverReachesTheNextSoundOfAPooledPlayer) {
  AudioWorld w;
  AudioManager& audio = w.MakeManager();
  const AudioClipData& clips = audio.Clips();
  auto& tweens = w.world.Get<eng::TweenSystem>();

  // A level stops its loop but keeps the reference; the pool gives the player to the next loop.
  AudioPlayerRef old = audio.PlayLoopSound(clips.tuoiCayAudioClip, 1);
  AudioPlayer* player = old.get();
  w.Run(0.1);
  old.Stop();
  EXPECT_FALSE(old) << "a stopped play reads empty, so play-or-resume starts it again";
  AudioPlayerRef now = audio.PlayLoopSound(clips.tuoiCayAudioClip, 1);
  ASSERT_EQ(now.get(), player);
  // The old reference still belongs to a player that now plays another loop; its Stop and Pause
  // must affect only its own finished play.
  old.Stop();
  old.Pause();
  w.Run(0.1);
  EXPECT_EQ(now.State(), StateAudio::Playing);
  EXPECT_TRUE(w.Sounding(*player));
  now.Stop();

  // A level stops a one-shot after a while, by which time it has ended and its player plays something else.
  AudioPlayerRef kept = audio.PlayOneShotReturnRef(clips.tucGianAudioClip, 1, 0);  // 0.5 s
  AudioPlayer* keptPlayer = kept.get();
  // The callback copies the reference, not the player pointer, which is what lets a late stop
  // recognise that its sound is over.
  tweens.Sequence().AppendInterval(1.0f).AppendCallback([kept] { kept.Stop(); });
  w.Run(0.7);
  // Starts at 0.7 s on the player freed at 0.5 s. The delayed stop fires at 1 s, the check comes
  // at 1.2 s, and this clip would end by itself at 1.7 s.
  AudioPlayerRef next = audio.PlayOneShotReturnRef(clips.sutBongAudioClip, 1, 0);  // 1 s
  ASSERT_EQ(next.get(), keptPlayer);
  w.Run(0.5);
  EXPECT_EQ(next.State(), StateAudio::Playing) << "the delayed stop of the first sound missed the second";
  EXPECT_TRUE(w.Sounding(*keptPlayer));

  // One player told three times: the earlier plays' own delayed steps do nothing to the last.
  w.Run(1);
  // The second just run let the last one-shot end, so a stopped player is handed out here.
  AudioPlayer& direct = audio.GetAudioPlayer(TypeAudio::Sound);
  direct.PlayOneShot(clips.sutBongAudioClip, 1, 1.0f);  // would start at 1 s
  direct.PlayOneShot(clips.tucGianAudioClip, 1, 0);     // would stop the player at 0.5 s
  w.Run(0.3);
  direct.PlayOneShot(clips.sutBongAudioClip, 1, 0);  // plays to 1.3 s
  w.Run(0.1);
  // Taken at 0.4 s, when the third play is already sounding, to compare after the stale steps have
  // come due.
  const eng::VoiceId voice = direct.audioSource.Voice();
  // Reaches 1.2 s: past the second play's end at 0.5 s and the first play's start at 1 s, but
  // short of the third play's end at 1.3 s.
  w.Run(0.8);
  EXPECT_EQ(direct.stateAudio, StateAudio::Playing) << "the second play's end did not cut the third";
  EXPECT_EQ(direct.audioSource.Voice(), voice) << "the first play's delay started nothing";
  EXPECT_TRUE(w.Sounding(direct));
  w.Run(0.3);
  EXPECT_EQ(direct.stateAudio, StateAudio::Stop);
}

// A stand-in for a level's script: its idle cycle chirps every second.
struct Chirper : eng::Component {
  void Begin() {
    InvokeRepeating(
        "PlaySoundChirp",
        [] {
          // The manager is looked up at each chirp, so the repeating call holds no pointer to it.
          AudioManager& audio = *AudioManager::Instance();
          audio.PlayOneShot(audio.Clips().tucGianAudioClip, 1, 0);
        },
        0.5f, 1.0f);
  }
};

TEST(AudioManager, ALevelsRepeatingSoundEndsWhenTheLevelIsDeactivated) {
  AudioWorld w;
  w.MakeManager();
  eng::Object& level = w.world.CreateObject("Level5");
  Chirper& bird = w.world.CreateObject("Bird", &level).Add<Chirper>();
  bird.Begin();
  // Stops between the third chirp and the fourth, which would come at 3.5 s.
  w.Run(2.7);
  EXPECT_EQ(w.sounds.size(), 3u) << "at 0.5, 1.5 and 2.5 s";

  // The level is the bird's parent, so this also shows that deactivating a parent cancels the
  // repeating calls of its children.
  level.SetActive(false);
  w.Run(3);
  EXPECT_EQ(w.sounds.size(), 3u);
  EXPECT_FALSE(bird.IsInvoking("PlaySoundChirp"));
  level.SetActive(true);
  w.Run(3);
  EXPECT_EQ(w.sounds.size(), 3u) << "showing the level again does not bring the call back by itself";
}

TEST(AudioManager, AnEmptySlotPlaysNothingAndSaysWhichSlotItIs) {
  AudioWorld w;
  AudioManager& audio = w.MakeManager();
  const AudioClipData& clips = audio.Clips();
  // Guards the test's premise: the test world fills only five slots, and this one must not be
  // among them.
  ASSERT_TRUE(clips.blaBlaAudioClip.empty());
  audio.PlayOneShot(clips.blaBlaAudioClip, 1, 0);
  EXPECT_FALSE(audio.PlayLoopSound(clips.tiengMuaAudioClip, 1));
  audio.PlayMusicFade(clips.audioMusicSpin, 1, 0.5f);
  // Played on the player itself, past the manager, so the empty slot has to be caught at that
  // level as well.
  audio.GetAudioPlayer(TypeAudio::Sound).PlayOneShot(clips.taDaAudioClip, 1, 0);
  w.Run(0.5);
  EXPECT_TRUE(w.sounds.empty());
  EXPECT_FALSE(audio.musicAudioPlayer);
  // One error for each of the four attempts, in the order made; the first and last are checked for
  // their slot names.
  ASSERT_EQ(w.errors.size(), 4u);
  EXPECT_NE(w.errors[0].find("blaBlaAudioClip"), std::string::npos) << w.errors[0];
  EXPECT_NE(w.errors[3].find("taDaAudioClip"), std::string::npos) << w.errors[3];
  EXPECT_EQ(audio.GetAudioPlayer(TypeAudio::Sound).stateAudio, StateAudio::Stop);
}

}  // namespace
