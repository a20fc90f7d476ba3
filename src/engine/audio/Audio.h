#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

/// The sound output. Without a sound card the game plays on silently: sources keep their
/// play state and timing, nothing is heard. A loopback device renders samples for tests.
class Audio {
public:
    /// Opens the default output device unless one is open; false when there is none.
    static bool Open();
    /// Opens a loopback device that mixes interleaved stereo floats at the sample rate.
    static bool OpenLoopback(int sampleRate = DefaultSampleRate);
    /// Plays silently from now on, as without a sound card.
    static void OpenSilent();
    static void Close();
    static bool HasDevice();
    /// Mixes frames of the loopback device (left and right interleaved); empty otherwise.
    static std::vector<float> Render(size_t frames);
    /// Applies volumes, groups, pitch and positions of every source and the listener.
    /// Joined to the end of each frame once a source exists.
    static void Update();

    static constexpr int DefaultSampleRate = 48000;
};

/// Registers the audio components and assets with the type registry.
void RegisterAudioTypes();

}  // namespace Engine
