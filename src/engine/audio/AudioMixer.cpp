/*
 * Turns serialized group setups into a tree of live groups and maps volume parameters onto them.
 * The tree is built on first use: Groups and ByParameter call Build, and the volume accessors and
 * path search go through those two. Volumes set at run time live in the built groups, not in the
 * setups.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/host/Log.h"

namespace Engine {

// Amplitude decibels, 20 per factor of ten: 0 dB gives 1, -20 dB gives 0.1.
float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20.f); }

std::string AudioMixerGroup::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

float AudioMixerGroup::Gain() const {
    float gain = DecibelsToGain(_volumeDb);
    return _parent ? gain * _parent->Gain() : gain;
}

void AudioMixerGroupSetup::Describe(Schema<AudioMixerGroupSetup>& type) {
    type.Field("name", &AudioMixerGroupSetup::name)
        .Field("parent", &AudioMixerGroupSetup::parent)
        .Field("volumeParameter", &AudioMixerGroupSetup::volumeParameter);
}

AudioMixer::AudioMixer()
    : _groups{
          {"Master", "", "MasterVolume"}, {"BGM", "Master", "BGMVolume"}, {"SFX", "Master", "SFXVolume"}} {}

void AudioMixer::Describe(Schema<AudioMixer>& type) { type.Field("_groups", &AudioMixer::_groups); }

void AudioMixer::Build() const {
    if (_isBuilt) return;
    _isBuilt = true;
    _built.clear();
    // A parent is looked up only among groups already built, so it must stand earlier in the list.
    // That also rules out cycles, on which Path and Gain would recurse without end.
    for (auto& setup : _groups) {
        std::shared_ptr<AudioMixerGroup> parent;
        if (!setup.parent.empty()) {
            for (auto& group : _built)
                if (group->Name() == setup.parent) parent = group;
            if (!parent)
                Log::Error(
                    fmt::format("mixer group '{}' names an unknown parent '{}'", setup.name, setup.parent));
        }
        // A group with an unknown parent is still added, as a top group, so that _built[i] matches
        // _groups[i]; ByParameter relies on that.
        _built.push_back(std::make_shared<AudioMixerGroup>(setup.name, parent));
    }
}

const std::vector<std::shared_ptr<AudioMixerGroup>>& AudioMixer::Groups() const {
    Build();
    return _built;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::ByParameter(std::string_view parameter) const {
    Build();
    for (size_t i = 0; i < _groups.size(); ++i)
        if (!_groups[i].volumeParameter.empty() && _groups[i].volumeParameter == parameter) return _built[i];
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto group = ByParameter(parameter);
    if (group) group->SetVolumeDb(decibels);
    return group != nullptr;
}

// Leaves decibels untouched when it returns false.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto group = ByParameter(parameter);
    if (group) decibels = group->VolumeDb();
    return group != nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (auto& group : Groups())
        if (group->Path().find(subPath) != std::string::npos) found.push_back(group);
    return found;
}

}  // namespace Engine
