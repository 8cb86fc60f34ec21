#pragma once

/// The bars that frame every tab of the home scene.
namespace HomeLayout {

inline constexpr float kTopBarHeight = 150;
inline constexpr float kTabBarHeight = 190;

}  // namespace HomeLayout
