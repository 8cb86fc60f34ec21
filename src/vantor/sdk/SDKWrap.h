#pragma once

namespace Vantor::inline Common {

/// Waits for the publisher's kit to finish starting up. The loading page holds the first scene until then.
class SDKWrap {
public:
    SDKWrap() = delete;

    /// Once per run.
    static void Init();
    static bool IsReady();
    static void OnSDKReadyCallback(bool adConsent, bool trackingConsent);
};

}  // namespace Vantor::inline Common
