#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct AudioClip;
class OggReader;

/// An open OpenAL device, with a limiter on its output, and the clips that were decoded for it.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The system's default output; null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Record` asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A loopback device's next stretch of the mix: left and right in turn, full scale at ±1.
    std::vector<float> Record(float seconds);

    /// The OpenAL buffer that holds the whole clip, decoded on first use.
    unsigned BufferOf(const AudioClip& clip);
    static void Upload(unsigned buffer, const OggReader& source, std::span<const int16_t> samples);

private:
    explicit AudioDevice(void* context) : context_(context) {}
    static std::unique_ptr<AudioDevice> Start(void* device, std::vector<int> attributes);

    void* context_;  ///< Untyped, like `device` above: OpenAL's versions disagree on the names behind its handles.
    std::unordered_map<const AudioClip*, unsigned> buffers_;
};
