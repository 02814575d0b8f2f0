/*
 * Keeps two bundles: the Add methods write the next one, the Get methods read the active one. A
 * scene load moves the next bundle into the active place, which drops the values of the scene
 * before.
 */
#include "foundation/common/SceneData.h"

namespace Library::Common {

void SceneData::AddString(const std::string& key, std::string value) {
    _nextBundle._stringData[key] = std::move(value);
}

void SceneData::AddObject(const std::string& key, std::any value) {
    _nextBundle._arbitraryData[key] = std::move(value);
}

std::string SceneData::GetString(const std::string& key) const {
    auto found = _activeBundle._stringData.find(key);
    return found == _activeBundle._stringData.end() ? std::string() : found->second;
}

std::any SceneData::GetObject(const std::string& key) const {
    auto found = _activeBundle._arbitraryData.find(key);
    return found == _activeBundle._arbitraryData.end() ? std::any() : found->second;
}

void SceneData::OnEnable() {
    // Values added before enabling are lost here.
    _activeBundle = Bundle();
    _nextBundle = Bundle();
    _sceneLoaded = engine::SceneLoadedEvent::Subscribe([this](engine::Scene&) { OnSceneLoaded(); });
}

// The subscription's lambda holds a bare `this`, so it must not outlast this object.
void SceneData::OnDisable() { _sceneLoaded.Reset(); }

void SceneData::OnSceneLoaded() {
    _activeBundle = std::move(_nextBundle);
    // A moved-from map has no guaranteed content, so a fresh bundle makes it empty.
    _nextBundle = Bundle();
}

} // namespace Library::Common
