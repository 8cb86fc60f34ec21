/*
 * Plays through an OpenAL source, fed either by one buffer that Load attaches or by a queue of
 * pieces that Stream fills from the reader. Update takes back the pieces already heard, refills
 * them and queues them again at the end. Load or Stream must come before Start.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggReader.h"

namespace {

constexpr float kSpeakerSine = 0.5F;  ///< Stereo speakers stand 30 degrees to each side.

}  // namespace

Voice::Voice() {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one. A loaded buffer is not deleted here.
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(kPieces, pieces_.data());
}

void Voice::Load(unsigned buffer, bool loop) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop);
}

void Voice::Stream(std::unique_ptr<OggReader> reader, bool loop) {
    stream_ = std::move(reader);
    // The reader does the looping; AL_LOOPING would repeat the pieces in the queue.
    loop_ = loop;
    alGenBuffers(kPieces, pieces_.data());
    for (const unsigned piece : pieces_) QueuePiece(piece);
}

void Voice::SetMix(float gain, float pan, float pitch) {
    const float right = pan * kSpeakerSine;
    // Pan 1 gives (0.5, 0, -0.87), 30 degrees to the right. The length stays 1, so pan does not
    // change the distance.
    alSource3f(source_, AL_POSITION, right, 0, -std::sqrt(1 - right * right));
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
}

void Voice::Start() {
    alSourcePlay(source_);
}

bool Voice::Update() {
    const bool isPlaying = Read(AL_SOURCE_STATE) == AL_PLAYING;
    if (!stream_) return isPlaying;

    for (int heard = Read(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        unsigned piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        QueuePiece(piece);
    }
    const bool hasMore = Read(AL_BUFFERS_QUEUED) > 0;
    if (hasMore && !isPlaying) Start();  // It ran dry while no frames came.
    return hasMore;
}

void Voice::QueuePiece(unsigned buffer) {
    std::array<int16_t, kPieceSamples> samples;
    const size_t count = stream_->Read(samples, loop_);
    // At the end of the file the piece stays out of the queue, which then runs empty and so ends
    // the stream.
    if (count == 0) return;
    AudioDevice::Upload(buffer, *stream_, std::span(samples).first(count));
    alSourceQueueBuffers(source_, 1, &buffer);
}

int Voice::Read(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}
