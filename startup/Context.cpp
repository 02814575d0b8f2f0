/*
 * Keeps one live context and hands out the components found on its object. Awake decides whether
 * this context becomes the live one and fills the static references; the getters then only read
 * them, so they give null before the first Awake.
 */
#include "startup/Context.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/cloud/SavingHelper.h"
#include "foundation/cloud/ServicesHelper.h"
#include "foundation/common/SceneData.h"
#include "foundation/data/DataHelper.h"
#include "foundation/runtime/ThreadHelper.h"
#include "services/ads/AdsHelper.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"

namespace Library::Common {

Context* Context::Instance() { return instance.Get(); }
Library::Audio::MusicPlayer* Context::GetMusicPlayer() { return _musicPlayer.Get(); }
Library::Audio::SoundPlayer* Context::GetSoundPlayer() { return _soundPlayer.Get(); }
App::ServicesHelper* Context::GetServicesHelper() { return _servicesHelper.Get(); }
App::SavingHelper* Context::GetSavingHelper() { return _savingHelper.Get(); }
App::Ads::AdsHelper* Context::GetAdsHelper() { return _adsHelper.Get(); }
Library::Data::DataHelper* Context::GetDataHelper() { return _dataHelper.Get(); }
ThreadHelper* Context::GetThreadHelper() { return _threadHelper.Get(); }
SceneData* Context::GetSceneData() { return _sceneData.Get(); }

// A second context returns before touching the statics, so the live context's references and its
// GDPRAccepted stay as they were.
void Context::Awake() {
    if (instance && instance.Get() != this) {
        _redundant = true;
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _redundant = false;
    instance = this;
    // Consent starts as not accepted with each new live context; the other two public flags are
    // not reset here.
    GDPRAccepted = false;
    // The helpers are looked up once, so one added to the object after this point is not seen by
    // its getter. A missing one overwrites the reference with null, which drops what an earlier
    // context had left there.
    _musicPlayer = GetComponent<Library::Audio::MusicPlayer>();
    _soundPlayer = GetComponent<Library::Audio::SoundPlayer>();
    _servicesHelper = GetComponent<App::ServicesHelper>();
    _savingHelper = GetComponent<App::SavingHelper>();
    _adsHelper = GetComponent<App::Ads::AdsHelper>();
    _dataHelper = GetComponent<Library::Data::DataHelper>();
    _threadHelper = GetComponent<ThreadHelper>();
    _sceneData = GetComponent<SceneData>();
    engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
}

// Turns off the device's sleep timeout, so the screen does not go dark while the player only
// watches.
void Context::Start() { engine::Application::SetSleepTimeout(engine::Application::SLEEP_NEVER); }

} // namespace Library::Common
