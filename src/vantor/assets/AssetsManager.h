#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/World.h"

namespace Vantor::inline Common {

/// Loads assets by address, and groups of them by label, each group once a run.
class AssetsManager {
public:
    using Labels = std::vector<std::string>;

    /// `onComplete` gets null when the load failed, and is dropped when its owner is destroyed first:
    /// `LoadAssetAsync<Sprite>(address, {this, &Card::ShowIcon})`. An empty key is an error and completes nothing.
    template <class T>
    static void LoadAssetAsync(const std::string& key, Listener<const T*> onComplete) {
        if (CheckKey(key)) Service<AssetCatalogue>().Load<T>(key, std::move(onComplete));
    }

    /// Loads a `Template`; the caller owns the operation.
    static AssetLoad LoadAssetAsync(const std::string& key);

    /// Returns the loads that this call started: a label that was asked for before, as whatever type, is skipped.
    template <class T = void>
    static std::vector<AssetLoad> LoadAssetsAsync(const Labels& labels) {
        std::vector<AssetLoad> started;
        for (const std::string& label : labels) {
            if (HandleCache().contains(label)) continue;
            started.push_back(Service<AssetCatalogue>().LoadGroup<T>(label));
            HandleCache().emplace(label, started.back());
        }
        return started;
    }

    static void ReleaseAssets(const std::string& label);
    static void ReleaseAssets(const Labels& labels);
    static void ReleaseAssets(const AssetLoad& operation) { operation.Release(); }

    /// Wait for the operation's `IsDone`, then take its `Instance`.
    static AssetLoad InstantiateAsync(const std::string& key, Vec3 position, Quat rotation, Ref<SceneObject> parent);

private:
    static bool CheckKey(const std::string& key);
    static std::map<std::string, AssetLoad>& HandleCache() { return Service<AssetsManager>()._handleCache; }

    std::map<std::string, AssetLoad> _handleCache;  ///< By label.
};

}  // namespace Vantor::inline Common
