#pragma once

/// The two scenes that are loaded by name. Only the home scene's name may contain "Main".
namespace SceneNames {

inline constexpr const char* kHome = "2_Main";
inline constexpr const char* kRaid = "3_Game";

bool IsHomeActive();

}  // namespace SceneNames
