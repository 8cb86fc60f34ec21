/*
 * Decodes through vorbisfile, which keeps the position in the file between calls. The constructor
 * opens the file or throws, Read goes on from where the last call stopped, and ReadAll sizes a
 * vector from the file's total and trims it to what Read delivered.
 */
#include "engine/audio/OggReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSigned = 1;
constexpr int kWholeFile = -1;

}  // namespace

OggReader::OggReader(const std::string& path) : path_(path), file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) != 0) throw std::runtime_error("Cannot read the sound " + path);
}

OggReader::~OggReader() {
    ov_clear(file_.get());
}

int OggReader::Channels() const {
    return file_->vi->channels;
}

int OggReader::SampleRate() const {
    return int(file_->vi->rate);
}

size_t OggReader::Read(std::span<int16_t> samples, bool loop) {
    size_t count = 0;
    // One ov_read may deliver less than was asked for, so the loop goes on until the span is full.
    while (count < samples.size()) {
        const auto rest = std::as_writable_bytes(samples.subspan(count));
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), int(rest.size()), kBigEndian,
                                   sizeof(int16_t), kSigned, nullptr);
        if (bytes < 0) throw std::runtime_error("The sound " + path_ + " is damaged");
        count += size_t(bytes) / sizeof(int16_t);
        if (bytes > 0) continue;
        // Zero bytes mean the end. Position 0 there means that the file holds no samples, and
        // rewinding it would loop forever.
        const bool isEmpty = ov_pcm_tell(file_.get()) == 0;
        if (!loop || isEmpty || ov_pcm_seek(file_.get(), 0) != 0) break;
    }
    return count;
}

std::vector<int16_t> OggReader::ReadAll() {
    std::vector<int16_t> samples(size_t(ov_pcm_total(file_.get(), kWholeFile) * Channels()));
    samples.resize(Read(samples, false));
    return samples;
}
