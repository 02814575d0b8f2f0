#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace App {
class SavingHelper;
class ServicesHelper;
} // namespace App
namespace App::Ads {
class AdsHelper;
}
namespace Library::Audio {
class MusicPlayer;
class SoundPlayer;
} // namespace Library::Audio
namespace Library::Data {
class DataHelper;
}

namespace Library::Common {

class SceneData;
class ThreadHelper;

// The persistent holder of the game's shared components: the first context to be created becomes
// the live one, takes the helpers on its own object, survives scene changes and keeps the screen
// awake; a context created while one lives removes its own object. The getters are null when the
// live context's object has no such component, or no context lives.
class Context : public engine::Component {
public:
    static Context* Instance();
    static Library::Audio::MusicPlayer* GetMusicPlayer();
    static Library::Audio::SoundPlayer* GetSoundPlayer();
    static App::ServicesHelper* GetServicesHelper();
    static App::SavingHelper* GetSavingHelper();
    static App::Ads::AdsHelper* GetAdsHelper();
    static Library::Data::DataHelper* GetDataHelper();
    static ThreadHelper* GetThreadHelper();
    static SceneData* GetSceneData();

    static inline bool GDPRAccepted = false;
    static inline bool GDPRGeoData = false;
    static inline bool BonusesTimersUpdated = false;

    // A second context, removing itself.
    bool Redundant() const { return _redundant; }

    virtual void OnSignedChanged(bool) {}

protected:
    void Awake() override;
    void Start() override;

private:
    bool _redundant = false;

    static inline engine::Ref<Context> instance;
    static inline engine::Ref<Library::Audio::MusicPlayer> _musicPlayer;
    static inline engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    static inline engine::Ref<App::ServicesHelper> _servicesHelper;
    static inline engine::Ref<App::SavingHelper> _savingHelper;
    static inline engine::Ref<App::Ads::AdsHelper> _adsHelper;
    static inline engine::Ref<Library::Data::DataHelper> _dataHelper;
    static inline engine::Ref<ThreadHelper> _threadHelper;
    static inline engine::Ref<SceneData> _sceneData;
};

} // namespace Library::Common
