#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Schema.h"

namespace Engine {

/// One bus of a mixer. Its volume is in decibels; a source routed to it sounds at the product
/// of the gains of the group and of every group above it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : _name(std::move(name)), _parent(std::move(parent)) {}

    const std::string& Name() const { return _name; }
    /// Names from the top group down, joined by '/', e.g. "Master/SFX".
    std::string Path() const;
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }
    float VolumeDb() const { return _volumeDb; }
    void SetVolumeDb(float decibels) { _volumeDb = decibels; }
    /// Linear gain of this group and those above it.
    float Gain() const;

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volumeDb = 0;
};

/// How content lays out one group of a mixer.
struct AudioMixerGroupSetup {
    std::string name;
    std::string parent;           ///< Empty for the top group.
    std::string volumeParameter;  ///< The exposed parameter that sets its volume; may be empty.
    static void Describe(Schema<AudioMixerGroupSetup>& type);
};

/// A tree of groups whose volumes are exposed as named parameters in decibels. A new mixer has
/// "Master" with "BGM" and "SFX" below it, exposed as "MasterVolume", "BGMVolume" and "SFXVolume".
class AudioMixer {
public:
    AudioMixer();
    static void Describe(Schema<AudioMixer>& type);

    /// False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    /// Groups whose path contains the text, in layout order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const;

private:
    void Build() const;
    std::shared_ptr<AudioMixerGroup> ByParameter(std::string_view parameter) const;

    std::vector<AudioMixerGroupSetup> _groups;
    mutable std::vector<std::shared_ptr<AudioMixerGroup>> _built;
    mutable bool _isBuilt = false;
};

/// Decibels to a linear gain.
float DecibelsToGain(float decibels);

}  // namespace Engine
