#pragma once

#include "engine/core/Listener.h"

/// Stands in for a publisher's kit: `Service<PublisherSdk>()`. Its notices go to the analytics log.
class PublisherSdk {
public:
    /// Hears the player's consent to advertising and to tracking. The stand-in asks for neither.
    using InitListener = Listener<bool, bool>;

    /// The listener is called once, a frame from now.
    void SubscribeOnInitFinished(InitListener listener);

    // Each leaves one line, with the level as its value.
    void GameStarted(int level);
    void GameFinished(bool levelComplete, float score, int level);
};
