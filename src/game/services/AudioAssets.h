#pragma once

#include <string>
#include <string_view>

class AssetCatalogue;

std::string AudioAddress(std::string_view name);

/// Serves every clip under its address and the label "audios".
void RegisterAudioClips(AssetCatalogue& catalogue);
