#pragma once

#include <array>
#include <memory>

class OggReader;

/// One OpenAL source. It must not outlive its device.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    /// Readies a clip that is decoded whole.
    void Load(unsigned buffer, bool loop);
    /// Readies a file that is decoded piece by piece, a little ahead of what is heard.
    void Stream(std::unique_ptr<OggReader> reader, bool loop);
    /// `pan` runs from -1, left, to 1, right.
    void SetMix(float gain, float pan, float pitch);
    void Start();
    /// Keeps a stream fed. False once the sound is over.
    bool Update();

private:
    /// Together 1.5 s of stereo, which outlasts the long frame of a scene load.
    static constexpr int kPieces = 16;
    static constexpr size_t kPieceSamples = 8192;

    void QueuePiece(unsigned buffer);
    int Read(int property) const;

    unsigned source_ = 0;
    std::unique_ptr<OggReader> stream_;
    std::array<unsigned, kPieces> pieces_{};
    bool loop_ = false;
};
