#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Asset<AudioClip>("AudioClip");
    TypeRegistry::Record<AudioMixerGroupSetup>("AudioMixerGroupSetup");
    TypeRegistry::Asset<AudioMixer>("AudioMixer");
    TypeRegistry::Component<AudioSource>("AudioSource");
    TypeRegistry::Component<AudioListener>("AudioListener");
}

}  // namespace Engine
