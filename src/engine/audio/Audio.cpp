/*
 * Owns the OpenAL device and context, and keeps the clip buffers, sources and listeners that share
 * them in one State. Opening makes the context, BufferFor uploads a clip when it is first asked
 * for, and Update, hooked to the end of the frame by the first source, places the listener and
 * then refreshes the sources. With no context the lists and the listener position are still kept
 * up, while the OpenAL work is skipped. Close takes everything down in dependency order and allows
 * a later open.
 */
#include "engine/audio/Audio.h"

#include <AL/alext.h>

#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool triedOpen = false;  ///< The default device was asked for (or silence chosen).
    uint32_t epoch = 0;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;  ///< Enabled listeners; the last one hears.
    std::weak_ptr<int> frameHook;               ///< Alive while the world holds our end-of-frame hook.
    glm::vec3 listenerPosition{0};              ///< Where the listener stood at the last update.
};

State& Get() {
    static State state;
    return state;
}

LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

// Expects s.device to be open and takes charge of it: on failure the device is closed too, so
// device and context are either both set or both null.
bool MakeContext(State& s, const ALCint* attributes) {
    s.context = alcCreateContext(s.device, attributes);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.device = nullptr;
        s.context = nullptr;
        return false;
    }
    // Distance fading is computed per source (it follows the source's roll-off); the device only pans.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    // Each new context gets a new number, so a holder of OpenAL names can tell that they came from
    // an earlier context.
    ++s.epoch;
    return true;
}

// The hook's lambda owns the token and State only watches it. While the world keeps the hook,
// further sources add no second one; once the world drops it, the token expires and the next
// source to register hooks in again.
void JoinFrame() {
    auto& s = Get();
    if (!s.frameHook.expired()) return;
    auto token = std::make_shared<int>(0);
    s.frameHook = token;
    World::Get().Phases().endOfFrame.push_back([token] { Audio::Update(); });
}

}  // namespace

namespace AudioDevice {

bool Active() { return Get().context != nullptr; }
uint32_t Epoch() { return Get().epoch; }

// Tries once: after a failed open or OpenSilent, triedOpen stays set and later calls do nothing
// until Close clears it.
void EnsureOpen() {
    if (!Get().triedOpen) Audio::Open();
}

// Returns 0, OpenAL's "no buffer", when there is no context or the clip is empty. Otherwise the
// clip's address is the key, and later calls share the one upload.
ALuint BufferFor(const AudioClip& clip) {
    auto& s = Get();
    if (!s.context || clip.Frames() == 0) return 0;
    auto found = s.buffers.find(&clip);
    if (found != s.buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // A streamed clip comes whole only when it is played as a one-shot.
    std::vector<int16_t> samples = clip.Samples();
    // The size is in bytes: one second of stereo at 48000 Hz is 48000 * 2 * 2 = 192000.
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), clip.SampleRate());
    s.buffers[&clip] = buffer;
    return buffer;
}

void ForgetClip(const AudioClip* clip) {
    auto& s = Get();
    auto found = s.buffers.find(clip);
    if (found == s.buffers.end()) return;
    if (s.context) alDeleteBuffers(1, &found->second);
    s.buffers.erase(found);
}

void RegisterSource(AudioSource& source) {
    Get().sources.emplace_back(source);
    JoinFrame();
}

void AddListener(AudioListener& listener) { Get().listeners.emplace_back(listener); }
void RemoveListener(AudioListener& listener) { std::erase(Get().listeners, Ref<AudioListener>(listener)); }

Object* ListenerObject() {
    auto& listeners = Get().listeners;
    // Searches from the newest listener back, passing over those whose object is gone but which
    // Update has not yet removed.
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (auto* listener = it->Get()) return &listener->GetObject();
    // Without a listener of its own the scene is heard from its main camera.
    Camera* camera = Camera::Main();
    return camera ? &camera->GetObject() : nullptr;
}

glm::vec3 ListenerPosition() { return Get().listenerPosition; }

}  // namespace AudioDevice

bool Audio::Open() {
    auto& s = Get();
    s.triedOpen = true;
    if (s.context) return true;
    s.device = alcOpenDevice(nullptr);
    if (!s.device) {
        Log::Info("no sound device: playing silently");
        return false;
    }
    s.loopback = false;
    return MakeContext(s, nullptr);
}

bool Audio::OpenLoopback(int sampleRate) {
    // Close clears triedOpen, so it has to come before the flag is set. With the flag set, a
    // failure below leaves the output silent, and EnsureOpen does not open the default device
    // instead.
    Close();
    auto& s = Get();
    s.triedOpen = true;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !renderSamples) return false;
    s.device = openLoopback(nullptr);
    if (!s.device) return false;
    s.loopback = true;
    // Name and value pairs, ended by 0. HRTF and the limiter are turned off so that neither alters
    // the mixed samples.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    return MakeContext(s, attributes);
}

void Audio::OpenSilent() {
    Close();
    Get().triedOpen = true;
}

void Audio::Close() {
    auto& s = Get();
    if (!s.context) {
        s.triedOpen = false;
        return;
    }
    // Voices go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context then has to go before its device, which cannot be closed while it has one.
    for (auto& ref : s.sources)
        if (auto* source = ref.Get()) source->ReleaseVoices();
    for (auto& [clip, buffer] : s.buffers) alDeleteBuffers(1, &buffer);
    s.buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.loopback = false;
    s.triedOpen = false;
}

bool Audio::HasDevice() { return Get().context != nullptr; }

std::vector<float> Audio::Render(size_t frames) {
    auto& s = Get();
    if (!s.loopback || !s.context) return {};
    // Two floats per frame: 480 frames give 960 values, 10 ms at 48000 Hz.
    std::vector<float> samples(frames * 2);
    renderSamples(s.device, samples.data(), ALCsizei(frames));
    return samples;
}

void Audio::Update() {
    auto& s = Get();
    std::erase_if(s.sources, [](const Ref<AudioSource>& ref) { return !ref.IsAlive(); });
    std::erase_if(s.listeners, [](const Ref<AudioListener>& ref) { return !ref.IsAlive(); });
    Object* listener = AudioDevice::ListenerObject();
    // Kept up to date without a context as well, and before the sources refresh, so
    // ListenerPosition() gives them this frame's place. It is the origin when there is neither
    // listener nor camera.
    s.listenerPosition = listener ? listener->Position() : glm::vec3(0);
    if (s.context) {
        glm::vec3 at = AudioDevice::ToAl(glm::vec3(0, 0, 1)), up(0, 1, 0);
        if (listener) {
            at = AudioDevice::ToAl(listener->Forward());
            up = AudioDevice::ToAl(listener->Up());
        }
        glm::vec3 alPosition = AudioDevice::ToAl(s.listenerPosition);
        // OpenAL takes the forward vector first, then up, as six floats in a row.
        const float orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
        alListenerfv(AL_POSITION, &alPosition.x);
        alListenerfv(AL_ORIENTATION, orientation);
    }
    auto sources = s.sources;  // a refresh may stop a source, never add one
    // Each reference is looked up only when its turn comes, so a source destroyed by an earlier
    // refresh is skipped. Unscaled time keeps sound going at its own pace whatever the time scale.
    for (auto& ref : sources)
        if (auto* source = ref.Get()) source->Refresh(Time::UnscaledDeltaTime());
}

// Enabling appends to the list, so the listener enabled last is the one heard; disabling it hands
// hearing back to the one before.
void AudioListener::OnEnable() { AudioDevice::AddListener(*this); }
void AudioListener::OnDisable() { AudioDevice::RemoveListener(*this); }

}  // namespace Engine
