#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/DiContainer.h"
#include "engine/assets/Templates.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"

using namespace Library::Audio;
using Group = AudioMixerController::MasterMixerGroup;
using Channel = MusicPlayer::Channel;

namespace {

// The audio objects as the project installer makes them: from their templates, through the container.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() { Library::RegisterUiTemplates(engine::Templates::Get()); }
    void Make() {
        _mixer = &_container.BindTemplateNow<AudioMixerController>(AudioMixerController::TEMPLATE);
        _music = &_container.BindTemplateNow<MusicPlayer>(MusicPlayer::TEMPLATE);
        _sounds = &_container.BindTemplateNow<SoundPlayer>(SoundPlayer::TEMPLATE);
        _engine.Step();
    }

    engine::Engine _engine;
    engine::DiContainer _container;
    AudioMixerController* _mixer = nullptr;
    MusicPlayer* _music = nullptr;
    SoundPlayer* _sounds = nullptr;
};

} // namespace

TEST_F(AudioTest, TheMixerStartsWithTheStoredVolumesAsTheyAre) {
    engine::PlayerPrefs::SetFloat("music_volume", 0.6f);
    engine::PlayerPrefs::SetFloat("sfx_volume", -12.5f);
    Make();
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MUSIC), 0.6f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::SFX), -12.5f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::SFXCONST), -12.5f);
    EXPECT_FLOAT_EQ(_mixer->GetMixerGroupVolume(Group::MASTER), 0.0f);
    EXPECT_EQ(AudioMixerController::LevelName(Group::SFXCONST), "sfxconstLvl");

    EXPECT_EQ(_mixer->GetMixerGroup(Group::SFX), Group::SFX);
    EXPECT_EQ(_mixer->GetMixerGroup(Group::MUSIC), Group::MUSIC);
    EXPECT_EQ(_mixer->GetMixerGroup(Group::NONE), Group::MASTER);
    EXPECT_EQ(_mixer->GetMixerGroup(static_cast<Group>(9)), Group::MASTER);
}

TEST_F(AudioTest, SoundsPlayByClipNameUntilSwitchedOffAndTheSwitchIsKept) {
    Make();
    EXPECT_TRUE(_sounds->IsEnabled());
    EXPECT_TRUE(_sounds->PlaySound("click_01", Group::SFX, 0.8f));
    EXPECT_TRUE(_sounds->PlaySound("window_opn_01", Group::NONE, 0.5f));
    EXPECT_TRUE(_sounds->PlaySound("no_such_clip", Group::SFX, 1.0f)); // plays silence
    ASSERT_EQ(_sounds->Played().size(), 2u);
    EXPECT_EQ(_sounds->Played()[0].clipName, "click_01");
    EXPECT_EQ(_sounds->Played()[0].group, Group::SFX);
    EXPECT_FLOAT_EQ(_sounds->Played()[0].volume, 0.8f);
    EXPECT_EQ(_sounds->Played()[1].group, Group::MASTER);

    _sounds->SetEnabled(false);
    EXPECT_FALSE(_sounds->PlaySound("click_01", Group::SFX, 0.8f));
    EXPECT_EQ(_sounds->Played().size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundPlayer::PrefName, 1), 0);
    EXPECT_TRUE(_sounds->Enabled()); // the component itself stays enabled
}

TEST_F(AudioTest, StoredSwitchesOffAtStart) {
    engine::PlayerPrefs::SetInt(SoundPlayer::PrefName, 0);
    engine::PlayerPrefs::SetInt(MusicPlayer::PrefName, 0);
    Make();
    EXPECT_FALSE(_sounds->IsEnabled());
    EXPECT_FALSE(_sounds->PlaySound("click_01", Group::SFX, 0.8f));
    EXPECT_FALSE(_music->IsEnabled());
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    EXPECT_EQ(_music->Playing(Channel::Music), nullptr);
    ASSERT_NE(_music->GetChannelData(Channel::Music), nullptr); // the request is still kept
    EXPECT_EQ(_music->GetChannelData(Channel::Music)->MusicName, "music_menu_loop_01");
}

TEST_F(AudioTest, AChannelRestartsOnlyForAnotherTrackOrAVolumeChangeAboveATenThousandth) {
    Make();
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    _music->PlayMusic("amb_menu_loop_01", Group::SFXCONST, Channel::Ambient, 0.1f);
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45f);
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.45005f);
    EXPECT_EQ(_music->Played().size(), 2u);
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    ASSERT_EQ(_music->Played().size(), 4u);
    ASSERT_NE(_music->Playing(Channel::Music), nullptr);
    EXPECT_EQ(_music->Playing(Channel::Music)->clipName, "music_fight_loop_01");
    EXPECT_EQ(_music->Playing(Channel::Ambient)->group, Group::SFXCONST);

    _music->StopMusic(); // silent, but the requests stay: the same request does not restart
    EXPECT_EQ(_music->Playing(Channel::Music), nullptr);
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    EXPECT_EQ(_music->Played().size(), 4u);
    _music->StopChannel(Channel::Music); // forgets the request: the same one plays again
    EXPECT_EQ(_music->GetChannelData(Channel::Music), nullptr);
    _music->PlayMusic("music_fight_loop_01", Group::MUSIC, Channel::Music, 0.5f);
    EXPECT_EQ(_music->Played().size(), 5u);
}

TEST_F(AudioTest, TracksPlaySilentlyWithSoundOffAndWithinZeroToOne) {
    Make();
    _music->PlayMusic("music_menu_loop_01", Group::MUSIC, Channel::Music, 1.7f);
    EXPECT_FLOAT_EQ(_music->Playing(Channel::Music)->volume, 1.0f);
    engine::PlayerPrefs::SetInt("SOUND", 0);
    _music->PlayMusic("amb_menu_loop_01", Group::SFXCONST, Channel::Ambient, 0.1f);
    ASSERT_NE(_music->Playing(Channel::Ambient), nullptr);
    EXPECT_FLOAT_EQ(_music->Playing(Channel::Ambient)->volume, 0.0f);
    EXPECT_FLOAT_EQ(_music->GetChannelData(Channel::Ambient)->Volume, 0.1f);
}
