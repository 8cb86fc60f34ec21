#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file into interleaved 16-bit samples. A missing or damaged file throws.
class OggReader {
public:
    explicit OggReader(const std::string& path);
    ~OggReader();

    int Channels() const;
    int SampleRate() const;
    /// Fills `samples` and returns how many it wrote, which is fewer only at the end of a file that does not loop.
    size_t Read(std::span<int16_t> samples, bool loop);
    std::vector<int16_t> ReadAll();

private:
    std::string path_;
    std::unique_ptr<OggVorbis_File> file_;
};
