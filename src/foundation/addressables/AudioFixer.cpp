#include "foundation/addressables/AudioFixer.h"

#include "foundation/addressables/AddressableLog.h"
#include "foundation/addressables/AudioMaster.h"

namespace Addressable {

void AudioFixer::Describe(Engine::Schema<AudioFixer>& type) {
    type.Field("_source", &AudioFixer::_source).Field("_group", &AudioFixer::_group);
}

void AudioFixer::Awake() {
    // The audio master wakes first in the title scene and lives on; a scene opened without it
    // (a test, a tool) keeps its sounds where they were rather than failing to build.
    AudioMaster* master = AudioMaster::Instance.Get();
    Engine::AudioSource* source = _source.Get();
    if (!master || !source) {
        WriteLog(master ? "An audio fixer has no source" : "No audio master: a sound keeps its mixer group");
        return;
    }
    if (_group == MixerGroups::SFX)
        source->SetOutputAudioMixerGroup(master->MixerSFX());
    else if (_group == MixerGroups::BGM)
        source->SetOutputAudioMixerGroup(master->MixerBGM());
}

}  // namespace Addressable
