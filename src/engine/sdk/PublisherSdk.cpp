/*
 * Writes a game's start and finish to the analytics log as events, and answers a subscriber about
 * consent from a task one frame later.
 */
#include "engine/sdk/PublisherSdk.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace {

// Taking the listener by value keeps it in the coroutine's frame across the wait.
Task ReportReady(PublisherSdk::InitListener listener) {
    co_await NextFrame();
    listener(false, false);
}

}  // namespace

void PublisherSdk::SubscribeOnInitFinished(InitListener listener) {
    StartTask(ReportReady(std::move(listener)));
}

void PublisherSdk::GameStarted(int level) {
    Service<AnalyticsSdk>().DesignEvent("game_started", level);
}

void PublisherSdk::GameFinished(bool levelComplete, float score, int level) {
    Log::Info("[PublisherSdk] Level {} {} with a score of {}", level, levelComplete ? "won" : "not won", score);
    Service<AnalyticsSdk>().DesignEvent("game_finished", level);
}
