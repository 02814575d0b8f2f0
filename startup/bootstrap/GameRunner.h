#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/container/Injectable.h"

namespace CodeBase::Infrastructure {

class IDataService;

// Placed in a scene: asks for 60 frames per second, makes a bootstrapper where none exists (the
// project installer normally has), and stores the session time when the application pauses.
class GameRunner : public engine::Component, public engine::Injectable<GameRunner> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    std::string GameBootstrapper; // editor field: the bootstrapper's template

    void Construct(IDataService& dataService);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IDataService* _dataService = nullptr;
    int _pauseListener = 0;
};

} // namespace CodeBase::Infrastructure
