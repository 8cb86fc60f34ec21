#pragma once

/// What the home scene's two bars cover of every tab.
namespace HomeLayout {

inline constexpr float kTopBarHeight = 150;
inline constexpr float kTabBarHeight = 190;
inline constexpr float kSelectedTabRise = 30;

}  // namespace HomeLayout
