#pragma once

#include <string_view>

/// Builds the analytics design events of a match, and sends and logs every event.
class AnalyticsWrap {
public:
    AnalyticsWrap() = delete;

    // The analytics service sets itself up and the game has no remote settings, so these two have nothing to do.
    static void Init() {}
    static void OnRemoteConfigsUpdated() {}

    /// Reports the play time and the match's duration, and the trophies too unless `progress` names a floor.
    static void DesignEvent(int buildingLv, std::string_view progress, int difficulty);
    /// Reports the level of each card in the deck.
    static void DesignEvent_Card(int buildingLv, std::string_view progress, int difficulty);
    static void DesignEvent(std::string_view eventName, int value);
};
