/*
 * Builds a mixer's groups and serves its parameters, whose names are fixed at construction because
 * setting an unknown one adds nothing.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Log.h"
#include "engine/text/NumberFormat.h"

namespace engine {

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groups,
                       std::map<std::string, float> parameters)
    : _name(std::move(name)), _parameters(std::move(parameters)) {
    // Each group refers back to this mixer and has its own allocation, so pointers from FindGroup
    // stay valid while the mixer lives.
    for (const auto& group : groups) _groups.push_back(std::make_unique<AudioMixerGroup>(*this, group));
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    // If two groups share a name, the one listed first is found.
    for (const auto& group : _groups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto found = _parameters.find(name);
    if (found == _parameters.end()) return false;
    found->second = value;
    Log::Debug("[Audio] " + _name + "." + name + " = " + ToString(value));
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto found = _parameters.find(name);
    if (found == _parameters.end()) return false;
    // Written only on success; for an unknown name the caller's variable keeps its value.
    value = found->second;
    return true;
}

} // namespace engine
