#pragma once

/// As the settings popup shows it.
inline constexpr const char* kGameVersion = "1.0.0";
