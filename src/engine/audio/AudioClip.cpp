/*
 * Lists the .ogg files once and answers later lookups from that list, sorted because a directory
 * has no set order. Find's pointers stay valid since the list never changes.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetPaths.h"

namespace {

std::vector<AudioClip> ListClips() {
    std::vector<AudioClip> clips;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(AssetPaths::Built() / "sounds")) {
        if (file.extension() == ".ogg") clips.push_back({file.stem(), file});
    }
    std::ranges::sort(clips, {}, &AudioClip::name);
    return clips;
}

}  // namespace

std::span<const AudioClip> AudioClip::All() {
    // If listing throws, the next call tries again.
    static const std::vector<AudioClip> clips = ListClips();
    return clips;
}

const AudioClip* AudioClip::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &AudioClip::name);
    return found == All().end() ? nullptr : &*found;
}
