/*
 * Builds a clip's address from its name in one place, so that clips registered here and sounds
 * played by name share the same address.
 */
#include "game/services/AudioAssets.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/NumberText.h"

std::string AudioAddress(std::string_view name) {
    return Formatted("Assets/Arts/Audios/{}.ogg", name);
}

void RegisterAudioClips(AssetCatalogue& catalogue) {
    for (const AudioClip& clip : AudioClip::All()) {
        catalogue.Add<AudioClip>(AudioAddress(clip.name), {"audios"}, [&clip] { return &clip; });
    }
}
