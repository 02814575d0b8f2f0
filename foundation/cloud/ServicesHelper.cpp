/*
 * Subscribes three logging listeners to the cloud key-value store on enabling and removes them on
 * disabling. The ids kept in between tie the two together: without the removal, each new enabling
 * would add another set and repeat the log lines.
 */
#include "foundation/cloud/ServicesHelper.h"

#include "engine/Log.h"

namespace App {

void ServicesHelper::OnEnable() {
    auto& cloud = sdk::CloudKeyValueStore::Get();
    // The listeners capture nothing, so they do not depend on this object's lifetime.
    _synchronized = cloud.AddSynchronizeListener([](const sdk::SynchronizeResult& result) {
        engine::Log::Info("Received synchronize finish callback.");
        engine::Log::Info(std::string("Status: ") + (result.success ? "True" : "False"));
    });
    _userChanged = cloud.AddUserChangeListener([](sdk::CloudAccountStatus status) {
        engine::Log::Info("[ServicesHelper] : user change : account status = " + engine::EnumName(status));
    });
    _dataChanged = cloud.AddSavedDataChangeListener(
        [] { engine::Log::Info("[ServicesHelper] : saving data change : status = success"); });
}

void ServicesHelper::OnDisable() {
    auto& cloud = sdk::CloudKeyValueStore::Get();
    cloud.RemoveListener(_synchronized);
    cloud.RemoveListener(_userChanged);
    cloud.RemoveListener(_dataChanged);
}

} // namespace App
