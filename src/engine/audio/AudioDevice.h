#pragma once
// Engine-internal: the OpenAL state shared by the audio types.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

class AudioClip;
class AudioListener;
class Object;
class AudioSource;

namespace AudioDevice {

/// True while a device and its context are current.
bool Active();
/// Counts device openings, so that sound ids of a closed device are known to be stale.
uint32_t Epoch();
/// Opens the default device the first time sound is needed; later calls do nothing.
void EnsureOpen();
/// The buffer holding a clip's samples, made on first use; 0 without a device.
ALuint BufferFor(const AudioClip& clip);
void ForgetClip(const AudioClip* clip);
void RegisterSource(AudioSource& source);
void AddListener(AudioListener& listener);
void RemoveListener(AudioListener& listener);
/// The object the world is heard from: the latest enabled listener, else the main camera.
Object* ListenerObject();
/// World position of the listener.
glm::vec3 ListenerPosition();
/// Our world is left-handed (z goes into the screen); OpenAL's is right-handed.
inline glm::vec3 ToAl(glm::vec3 p) { return {p.x, p.y, -p.z}; }

}  // namespace AudioDevice
}  // namespace Engine
