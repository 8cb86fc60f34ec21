#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// Stands in for an analytics service: `Service<AnalyticsSdk>()`. It uses no network, and appends
/// `name<TAB>value` lines to "analytics.log". Until `Open` it keeps nothing.
class AnalyticsSdk {
public:
    /// A log that would grow past this many bytes loses its older half first.
    static constexpr std::uintmax_t kLargestLog = 256 * 1024;

    void Open(const std::filesystem::path& folder) { file_ = folder / "analytics.log"; }

    /// A line that cannot be written is dropped: no event is worth stopping the game for.
    void DesignEvent(std::string_view name, int value);

private:
    void DropOlderHalf() const;

    std::filesystem::path file_;
};
