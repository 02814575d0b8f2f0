#pragma once
#include "engine/Component.h"
#include "sdk/cloud/CloudKeyValueStore.h"

namespace App {

// Logs the cloud key-value store's events while enabled.
class ServicesHelper : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sdk::CloudKeyValueStore::ListenerId _synchronized = 0;
    sdk::CloudKeyValueStore::ListenerId _userChanged = 0;
    sdk::CloudKeyValueStore::ListenerId _dataChanged = 0;
};

} // namespace App
