/*
 * Turns the publisher kit's one-off "finished" callback into a state that can be polled through
 * `IsReady`, which stays false until the callback arrives.
 */
#include "vantor/sdk/SDKWrap.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/sdk/PublisherSdk.h"

namespace Vantor::inline Common {
namespace {

struct SdkState {
    bool isReady = false;
};

}  // namespace

void SDKWrap::Init() {
    Service<PublisherSdk>().SubscribeOnInitFinished(&OnSDKReadyCallback);
}

bool SDKWrap::IsReady() {
    return Service<SdkState>().isReady;
}

void SDKWrap::OnSDKReadyCallback(bool adConsent, bool trackingConsent) {
    // Readiness does not depend on the consents: it is set even when both are refused, and they
    // are just logged.
    Service<SdkState>().isReady = true;
    Log::Info("[SDKWrap] SDK 初始化完成 - 广告同意: {0}, 跟踪同意: {1}", ToText(adConsent), ToText(trackingConsent));
}

}  // namespace Vantor::inline Common
