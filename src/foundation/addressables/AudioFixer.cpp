#include "foundation/addressables/AudioFixer.h"

#include "foundation/addressables/AudioMaster.h"

namespace Addressable {

void AudioFixer::Describe(Engine::Schema<AudioFixer>& type) {
    type.Field("_source", &AudioFixer::_source).Field("_group", &AudioFixer::_group);
}

void AudioFixer::Awake() {
    // An audio master must have woken earlier; an absent one is reported like any absent reference.
    AudioMaster& master = *AudioMaster::Instance;
    if (_group == MixerGroups::SFX)
        _source->SetOutputAudioMixerGroup(master.MixerSFX());
    else if (_group == MixerGroups::BGM)
        _source->SetOutputAudioMixerGroup(master.MixerBGM());
}

}  // namespace Addressable
