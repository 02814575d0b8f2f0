#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// A group of a mixer that sources are routed to.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : _mixer(mixer), _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }

private:
    AudioMixer& _mixer;
    std::string _name;
};

// A mixer asset: named groups and exposed float parameters (group levels, filter frequencies).
// Every change of a parameter is logged at debug level: "[Audio] <mixer>.<parameter> = <value>".
class AudioMixer {
public:
    // Groups by name; parameters with their start values.
    AudioMixer(std::string name, const std::vector<std::string>& groups, std::map<std::string, float> parameters);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }
    // The group of that name, or null.
    AudioMixerGroup* FindGroup(const std::string& name) const;

    // False (and nothing changes) when the mixer exposes no parameter of that name.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, float> _parameters;
};

} // namespace engine
