#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Addressable {

/// Routes an audio source to the audio master's "SFX" or "BGM" group when it wakes.
class AudioFixer : public Engine::Component {
public:
    enum class MixerGroups { SFX = 0, BGM = 1 };
    static void Describe(Engine::Schema<AudioFixer>& type);

private:
    void Awake() override;

    Engine::Ref<Engine::AudioSource> _source;
    MixerGroups _group = MixerGroups::SFX;
};

}  // namespace Addressable

template <>
struct Engine::EnumNames<Addressable::AudioFixer::MixerGroups> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{{"SFX", 0}, {"BGM", 1}};
        return names;
    }
};
