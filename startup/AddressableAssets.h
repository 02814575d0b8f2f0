#pragma once

namespace CodeBase::Infrastructure::AssetManagement {

// The game's addressable content, once per engine at start-up: the settings records the settings
// loader finds by kind ("settings/<Name>"), the particle templates, and the "AddressableManager"
// template (its loader rows are editor data in templates/AddressableManager.json).
void RegisterAddressableAssets();

inline constexpr const char* ADDRESSABLE_MANAGER_TEMPLATE = "AddressableManager";

} // namespace CodeBase::Infrastructure::AssetManagement
