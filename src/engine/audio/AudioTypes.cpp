/*
 * Makes the audio types known to the type registry and gives Assets the loader that turns a clip's
 * key into a baked WAVE file.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Asset<AudioClip>("AudioClip");
    TypeRegistry::Record<AudioMixerGroupSetup>("AudioMixerGroupSetup");
    TypeRegistry::Asset<AudioMixer>("AudioMixer");
    TypeRegistry::Component<AudioSource>("AudioSource");
    TypeRegistry::Component<AudioListener>("AudioListener");
    // Sounds are baked from their sources into WAVE files under the same key.
    Assets::RegisterLoader(typeid(AudioClip), [](const std::string& key) -> std::shared_ptr<void> {
        std::string error;
        // The key "sfx/hit" is read from "sfx/hit.wav" under the baked root; a null clip means
        // failure, and the text in error becomes the exception's message.
        auto clip = AudioClip::FromFile((Content::BakedRoot() / (key + ".wav")).string(), &error);
        if (!clip) throw MissingAsset(error);
        return clip;
    });
}

}  // namespace Engine
