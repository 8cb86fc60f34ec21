#pragma once

#include <span>
#include <string>
#include <string_view>

/// A sound file that the build made. It is decoded only when played, and lasts for the whole process.
struct AudioClip {
    std::string name;  ///< Its score's, such as "hit".
    std::string path;

    static std::span<const AudioClip> All();
    /// Null when there is none of that name.
    static const AudioClip* Find(std::string_view name);
};
