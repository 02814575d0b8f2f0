/*
 * Exercises the mixer, the music player and the sound player together, built from their templates
 * by a container inside a running engine. A test first stores the preferences it needs and then
 * calls Make(), because the components take them up as they start. Requests then go through
 * PlaySound and PlayMusic, and the results are read back from the sources, the mixer's parameters,
 * the lists of played clips and the log. Running the engine for a set number of seconds carries
 * fades and clips past their ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/container/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/ButtonClickSound.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"

using namespace Library::Audio;
using Group = AudioMixerController::MasterMixerGroup;
using Channel = MusicPlayer::Channel;

namespace {

// The audio objects as the project installer makes them: from their templates, through the container.
class AudioTest : public ::testing::Test {
protected:
    // The templates must be registered before Make() asks the container for them.
    AudioTest() { Library::RegisterUiTemplates(engine::Templates::Get()); }
    // Kept out of the constructor so that a test can write PlayerPrefs first. The closing Step()
    // gives the new components their first frame.
    void Make() {
        _mixer = &_container.BindTemplateNow<AudioMixerController>(AudioMixerController::TEMPLATE);
        _music = &_container.BindTemplateNow<MusicPlayer>(MusicPlayer::TEMPLATE);
        _sounds = &_container.BindTemplateNow<SoundPlayer>(SoundPlayer::TEMPLATE);
        _engine.Step();
    }
    // Gives a null pointer while sounds are switched off, so tests that switch them off must not
    // use the result.
    engine::AudioSource* Play(const std::string& name = "click_01") {
        return _sounds->PlaySound(name, Group::SFX, 0.8f);
    }

    // Declared before the container, so it is built first and destroyed last; the objects the
    // container makes live inside a running engine.
    engine::Engine _engine;
    engine::DiContainer _container;
    AudioMixerController* _mixer = nullptr;
    MusicPlayer* _music = nullptr;
    SoundPlayer* _sounds = nullptr;
};

} // namespace

TEST_F(AudioTest, TheMixerStartsWithTheStoredVolumesAsTheyAreAndRoutesByGroup) {
    engine::PlayerPrefs::SetFloat("music_volume", 0.6f);
    // One stored value serves two groups: SFX and SFXCONST both read -12.5 below. Neither number
    // is converted or clamped on the way to the mixer, so 0.6 stays 0.6.
    engine::PlayerPrefs::SetFloat("sfx_volume", -12.5f);
    Make();
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MUSIC), 0.6f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::SFX), -12.5f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::SFXCONST), -12.5f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MASTER), 0.0f);
    EXPECT_EQ(AudioMixerController::LevelName(Group::SFXCONST), "sfxconstLvl");

    EXPECT_EQ(_mixer->GetMixerGroup(Group::SFX)->Name(), "SFX");
    EXPECT_EQ(_mixer->GetMixerGroup(Group::SFXCONST)->Name(), "SFXConst");
    EXPECT_EQ(_mixer->GetMixerGroup(Group::MUSIC)->Name(), "Music");
    EXPECT_EQ(_mixer->GetMixerGroup(Group::NONE)->Name(), "Master");
    // A value outside the enumeration falls back to Master, just as NONE does.
    EXPECT_EQ(_mixer->GetMixerGroup(static_cast<Group>(9))->Name(), "Master");
}

TEST_F(AudioTest, SlowMutesAndTheLowPassTweenTheMixersParameters) {
    engine::PlayerPrefs::SetFloat("music_volume", 0.6f);
    Make();
    _mixer->SetSlowMuteMixerGroup(Group::MUSIC, 1);
    // The mute remembers the level it started from, and the unmute below returns to that 0.6
    // rather than to a fixed level.
    EXPECT_FLOAT_EQ(_mixer->SlowMuteStartVolume(), 0.6f);
    // Runs a little past the one-second fade, so the final value is read and not one from the
    // middle of the tween; the other waits in this test leave a similar margin.
    _engine.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MUSIC), -80.0f);
    _mixer->SetSlowUnMuteMixerGroup(Group::MUSIC, 0.5f);
    _engine.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MUSIC), 0.6f);

    float lowpass = 0;
    _mixer->SetSlowLowpassCutoffFreq();
    _engine.RunSeconds(3.1f);
    ASSERT_TRUE(_mixer->_masterAudioMixer->GetFloat(AudioMixerController::LOWPASS, lowpass));
    EXPECT_FLOAT_EQ(lowpass, 300.0f);
    _mixer->UnetSlowLowpassCutoffFreq();
    _engine.RunSeconds(7.1f);
    // The way back takes longer than the way down: 7.1 seconds are allowed here against 3.1 above.
    _mixer->_masterAudioMixer->GetFloat(AudioMixerController::LOWPASS, lowpass);
    EXPECT_FLOAT_EQ(lowpass, 22000.0f);
}

TEST_F(AudioTest, ASoundTakesTheNewestFreeSourceAndThe31stCutsOffTheOldest) {
    Make();
    ASSERT_EQ(_sounds->Sources().size(), 30u);
    std::vector<engine::AudioSource*> started;
    for (int i = 0; i < 30; ++i) started.push_back(Play());
    // The list is kept in order of last use: each start moves its source to the front. After 30
    // plays the first one started has therefore sunk to the back.
    EXPECT_EQ(_sounds->Sources().front(), started.back());
    EXPECT_EQ(_sounds->Sources().back(), started.front());
    for (auto* source : started) EXPECT_TRUE(source->IsPlaying());

    // With no source free, the one at the back is cut off and given the new clip, group and
    // volume, then moved to the front. The different clip name shows that the source really was
    // reused.
    engine::AudioSource* cut = Play("window_opn_01");
    EXPECT_EQ(cut, started.front()); // every source busy: the one started first
    EXPECT_EQ(cut->Clip()->name, "window_opn_01");
    EXPECT_EQ(cut->OutputAudioMixerGroup()->Name(), "SFX");
    EXPECT_FLOAT_EQ(cut->Volume(), 0.8f);
    EXPECT_EQ(_sounds->Sources().front(), cut);

    _engine.RunSeconds(0.5f); // every click (0.2 s) and the window sound (0.4 s) have ended
    EXPECT_FALSE(cut->IsPlaying());
    // The search for a free source goes from the front, so the source used last is found first
    // although all 30 are free.
    EXPECT_EQ(Play(), cut); // the most recently used free source
}

TEST_F(AudioTest, ALoopingSourceIsTakenOnlyWhenEverySourceIsBusyAndThenLoopsNoMore) {
    Make();
    engine::AudioSource* looping = Play();
    looping->SetLoop(true);
    _engine.RunSeconds(0.5f); // the loop goes on, the click would have ended
    EXPECT_TRUE(looping->IsPlaying());
    // The loop counts as busy, so these 29 plays use up the other sources and push the loop to the
    // back of the list.
    for (int i = 0; i < 29; ++i) EXPECT_NE(Play(), looping);
    // 29 clicks and the loop: all busy, the loop is the oldest.
    engine::AudioSource* taken = Play();
    EXPECT_EQ(taken, looping);
    // The flag has to be cleared on reuse, or the click that took over the source would repeat for
    // ever.
    EXPECT_FALSE(taken->Loop());

    // This source holds one of the clicks just started, and no engine time passes before the
    // checks, so its silence must come from StopLoops() and not from the clip ending.
    _sounds->Sources()[3]->SetLoop(true);
    _sounds->StopLoops();
    EXPECT_FALSE(_sounds->Sources()[3]->Loop());
    EXPECT_FALSE(_sounds->Sources()[3]->IsPlaying());
    _sounds->StopPlayingSounds();
    for (auto* source : _sounds->Sources()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnUnknownNamePlaysSilenceAndSwitchedOffNothingPlays) {
    Make();
    // An unknown clip still yields a source, so callers need no null check for a misspelt name;
    // nothing is recorded as played.
    engine::AudioSource* silent = Play("no_such_clip");
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_TRUE(_sounds->Played().empty());

    // A loop would not end by itself, so the silence below proves that switching off stops running
    // sounds as well as refusing new ones.
    Play()->SetLoop(true);
    _sounds->SetEnabled(false);
    EXPECT_EQ(Play(), nullptr);
    // The default of 1 differs from the expected 0, so this passes only if the switch was really
    // stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundPlayer::PrefName, 1), 0);
    for (auto* source : _sounds->Sources()) EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(_sounds->Enabled()); // the component itself stays enabled
}

TEST_F(AudioTest, StoredSwitchesOffAtStart) {
    // Both switches are stored before Make(), since the players read them when they start.
    engine::PlayerPrefs::SetInt(SoundPlayer::PrefName, 0);
    engine::PlayerPrefs::SetInt(MusicPlayer::PrefName, 0);
    Make();
    EXPECT_FALSE(_sounds->IsEnabled());
    EXPECT_EQ(Play(), nullptr);
    EXPECT_FALSE(_music->IsEnabled());
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    EXPECT_FALSE(_music->Source(Channel::Music)->IsPlaying());
    ASSERT_NE(_music->GetChannelData(Channel::Music), nullptr); // the request is still kept
    EXPECT_EQ(_music->GetChannelData(Channel::Music)->MusicName, "music_menu_loop_01");
}

TEST_F(AudioTest, AChannelRestartsOnlyForAnotherTrackOrAVolumeChangeAboveATenThousandth) {
    Make();
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    _music->PlayMusic("amb_menu_loop_01", Group::SFXCONST, Channel::Ambient, 0.1f);
    engine::AudioSource* music = _music->Source(Channel::Music);
    EXPECT_TRUE(music->Loop());
    _engine.RunSeconds(2);
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    // The change is 0.00005, below the 0.0001 limit, so it counts as the same request. The later
    // step from 0.45 to 0.5 is above it and restarts the track.
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45005f);
    // One entry for the music and one for the ambient track; the two repeated requests added none.
    EXPECT_EQ(_music->Played().size(), 2u);
    EXPECT_GT(music->Time(), 1.9f); // not restarted
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    EXPECT_FLOAT_EQ(music->Time(), 0.0f);
    // Same volume, other track: the name alone is enough to restart, which makes the fourth entry.
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    ASSERT_EQ(_music->Played().size(), 4u);
    EXPECT_EQ(music->Clip()->name, "music_fight_loop_01");
    EXPECT_EQ(_music->Source(Channel::Ambient)->OutputAudioMixerGroup()->Name(), "SFXConst");

    _music->StopMusic(); // silent, but the requests stay: the same request does not restart
    EXPECT_FALSE(music->IsPlaying());
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    EXPECT_EQ(_music->Played().size(), 4u);
    _music->StopChannel(Channel::Music); // forgets the request: the same one plays again
    EXPECT_EQ(_music->GetChannelData(Channel::Music), nullptr);
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    EXPECT_EQ(_music->Played().size(), 5u);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, TracksPlaySilentlyWithSoundOffAndWithinZeroToOne) {
    Make();
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 1.7f);
    // The request for 1.7 is cut down to the upper limit of 1.
    EXPECT_FLOAT_EQ(_music->Source(Channel::Music)->Volume(), 1.0f);
    // Changed after Make(), so the player must look at this switch when a track is requested and
    // not just at start.
    engine::PlayerPrefs::SetInt("SOUND", 0);
    _music->PlayMusic("amb_menu_loop_01", Group::SFXCONST, Channel::Ambient, 0.1f);
    EXPECT_TRUE(_music->Source(Channel::Ambient)->IsPlaying());
    EXPECT_FLOAT_EQ(_music->Source(Channel::Ambient)->Volume(), 0.0f);
    // The channel keeps the volume that was asked for, 0.1, although the source plays at 0.
    EXPECT_FLOAT_EQ(_music->GetChannelData(Channel::Ambient)->Volume, 0.1f);
}

TEST_F(AudioTest, EveryPlayStopAndLevelIsLoggedAtDebugLevel) {
    // Switched on before Make(), because the mixer's starting levels are logged while the objects
    // are being set up.
    engine::Log::SetDebug(true);
    engine::Log::Capture log;
    Make();
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    Play();
    _music->StopMusic();
    // The switch is shared by the whole process, so it is put back before later tests run.
    engine::Log::SetDebug(false);
    EXPECT_TRUE(log.Contains("[Audio] MasterMixer.musicLvl = 0"));
    EXPECT_TRUE(log.Contains("[Audio] MusicPlayer(Clone) plays music_menu_loop_01 on Music at 0.45, looping"));
    EXPECT_TRUE(log.Contains("[Audio] SoundPlayer(Clone) plays click_01 on SFX at 0.8"));
    EXPECT_TRUE(log.Contains("[Audio] MusicPlayer(Clone) stops music_menu_loop_01"));
    // Covers whatever was logged since the capture began, so a warning during setup fails the test
    // too.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.type, engine::LogType::Debug) << entry.text;
}

TEST_F(AudioTest, TheAudioObjectsSurviveSceneLoads) {
    Make();
    _engine.Scenes().Register("Other", 5, [](engine::Scene&) {});
    _engine.Scenes().LoadSceneAsync("Other");
    // The frames let the asynchronous load finish; objects that belonged to the old scene would be
    // gone by then.
    _engine.RunFrames(2);
    EXPECT_FALSE(_sounds->IsDestroyed());
    EXPECT_FALSE(_music->IsDestroyed());
    EXPECT_FALSE(_mixer->IsDestroyed());
}

TEST_F(AudioTest, AClickSoundPlaysOnButtonClicksAndToggleChangesWhileEnabled) {
    Make();
    auto* buttonObject = engine::GameObject::Create("Button");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* click = buttonObject->AddComponent<ButtonClickSound>();
    // AddComponent does not go through the container, so the sound player is passed in by hand.
    click->Construct(*_sounds);
    auto* toggleObject = engine::GameObject::Create("Toggle");
    auto* toggle = toggleObject->AddComponent<engine::Toggle>();
    toggleObject->AddComponent<ButtonClickSound>()->Construct(*_sounds);

    button->OnClick().Invoke();
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // One click and two toggle changes, on and then off, make three sounds; turning a toggle off
    // counts as well.
    ASSERT_EQ(_sounds->Played().size(), 3u);
    EXPECT_EQ(_sounds->Played()[0].clipName, "click_01");
    EXPECT_FLOAT_EQ(_sounds->Played()[0].volume, 0.8f);
    EXPECT_EQ(_sounds->Played()[0].group, "SFX");
    // Disabling the click sound leaves the button working: its event is still raised below, but
    // the count stays at 3.
    click->SetEnabled(false);
    button->OnClick().Invoke();
    EXPECT_EQ(_sounds->Played().size(), 3u);
}
