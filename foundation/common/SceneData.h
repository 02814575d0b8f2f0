#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/SceneLoadedEvent.h"

namespace Library::Common {

// Hands strings and objects from one scene to the next: what is added in a scene is readable in the
// next scene, and only there. For engine objects store an engine::Ref, which empties when the object
// goes with its scene.
class SceneData : public engine::Component {
public:
    class Bundle {
    private:
        friend class SceneData;
        std::map<std::string, std::any> _arbitraryData;
        std::map<std::string, std::string> _stringData;
    };

    // Into the next scene's bundle; a key written twice keeps the last value.
    void AddString(const std::string& key, std::string value);
    void AddObject(const std::string& key, std::any value);
    // From this scene's bundle: the empty string, or an empty value, for a key that is not there.
    std::string GetString(const std::string& key) const;
    std::any GetObject(const std::string& key) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();

    Bundle _activeBundle;
    Bundle _nextBundle;
    engine::SceneLoadedEvent::Subscription _sceneLoaded;
};

} // namespace Library::Common
