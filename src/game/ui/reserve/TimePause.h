#pragma once

#include <optional>
#include <utility>

#include "engine/core/Time.h"

/// Stops game time for a page, and gives back the scale that it found. A second `Begin` or `End` changes nothing.
class TimePause {
public:
    void Begin() {
        if (!m_oldTimeScale) m_oldTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    void End() {
        if (const auto scale = std::exchange(m_oldTimeScale, std::nullopt)) Time::SetScale(*scale);
    }

private:
    std::optional<float> m_oldTimeScale;
};
