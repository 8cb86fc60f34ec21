/*
 * Forwards single loads and instantiations to the AssetCatalogue service, and releases label
 * groups through the handle cache that LoadAssetsAsync fills.
 */
#include "vantor/assets/AssetsManager.h"

#include "engine/core/Log.h"

namespace Vantor::inline Common {

AssetLoad AssetsManager::LoadAssetAsync(const std::string& key) {
    return CheckKey(key) ? Service<AssetCatalogue>().Load<Template>(key) : AssetLoad();
}

void AssetsManager::ReleaseAssets(const std::string& label) {
    // Taking the entry out of the cache lets LoadAssetsAsync load the label again later; a label
    // that is not in the cache is passed over without a message.
    if (const auto cached = HandleCache().extract(label)) ReleaseAssets(cached.mapped());
}

void AssetsManager::ReleaseAssets(const Labels& labels) {
    for (const std::string& label : labels) {
        if (!label.empty()) ReleaseAssets(label);
    }
}

AssetLoad AssetsManager::InstantiateAsync(const std::string& key, Vec3 position, Quat rotation,
                                          Ref<SceneObject> parent) {
    return Service<AssetCatalogue>().Instantiate(key, position, rotation, parent);
}

bool AssetsManager::CheckKey(const std::string& key) {
    if (key.empty()) Log::Error("[AddressableManager] 资源键值不能为空");
    return !key.empty();
}

}  // namespace Vantor::inline Common
