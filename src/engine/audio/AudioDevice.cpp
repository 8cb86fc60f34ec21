/*
 * Opens an OpenAL device for the speakers or as a loopback, and gives it a context through Start.
 * BufferOf decodes a clip once and caches its buffer under the clip's address, so the clip must
 * stay where it is. Buffer calls act on the current context, which Start sets.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggReader.h"
#include "engine/core/Log.h"
#include "engine/core/QuietLibraries.h"

namespace {

/// Keeps a fight of twelve against six just under full scale; the limiter is there for anything louder.
constexpr float kMasterGain = 0.8F;

ALCdevice* DeviceOf(void* context) {
    return alcGetContextsDevice(static_cast<ALCcontext*>(context));
}

ALCdevice* FindSpeakers() {
    const QuietLibraries quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto speakers = Start(FindSpeakers(), {});
    if (!speakers) Log::Warning("There is no sound device, so the game plays in silence");
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<AudioDevice> AudioDevice::Start(void* device, std::vector<int> attributes) {
    // Takes over the handle: it is closed here if no context can be made, otherwise by the
    // destructor.
    if (!device) return nullptr;
    // The attributes are pairs that end at the 0, so these must come last.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes.data());
    if (!context) {
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Turns off attenuation by distance.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
    return std::unique_ptr<AudioDevice>(new AudioDevice(context));
}

AudioDevice::~AudioDevice() {
    // Buffers go while their context is current, and the device is looked up before that context
    // is destroyed.
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    ALCdevice* device = DeviceOf(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(device);
}

std::vector<float> AudioDevice::Record(float seconds) {
    // Half a second gives 22050 frames, so 44100 floats.
    const int frames = static_cast<int>(seconds * kLoopbackRate);
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(DeviceOf(context_), mix.data(), frames);
    return mix;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    if (!buffers_.contains(&clip)) {
        OggReader reader(clip.path);
        // Decoding comes before the map is touched, so a throw here leaves no entry with buffer 0.
        const std::vector<int16_t> samples = reader.ReadAll();
        alGenBuffers(1, &buffers_[&clip]);
        Upload(buffers_[&clip], reader, samples);
    }
    return buffers_[&clip];
}

void AudioDevice::Upload(unsigned buffer, const OggReader& source, std::span<const int16_t> samples) {
    const ALenum format = source.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // OpenAL copies the samples, so they need only last through this call.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), source.SampleRate());
}
