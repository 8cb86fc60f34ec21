/*
 * Lends scene objects from pools kept by name, and keeps beside each pool the template that its
 * new objects are made from. A pool is made at once from a template, or by a routine that waits
 * for the template to load and then takes the same path. `Get` and `Release` look the pool up and
 * log an error when it is missing. The two maps must change together, since a pool finds its
 * template by name.
 */
#include "game/battle/effects/PoolManager.h"

#include <memory>
#include <optional>

#include "vantor/assets/AssetsManager.h"
#include "vantor/common/LayerRootManager.h"

void PoolManager::CreatePool(const std::string& poolName, const Template& source, int defaultCapacity, int maxSize) {
    if (HasPool(poolName)) return;
    // Stored before the pool, whose `make` looks it up by name with `at` and would throw if it
    // were missing.
    templates_[poolName] = source;
    pools_.emplace(poolName, Pool::Rules{.make = [=, this]() -> SceneObject& { return CreatePooledObject(poolName); },
                                         .onTake = [](SceneObject& object) { object.SetActive(true); },
                                         .onReturn = [](SceneObject& object) { object.SetActive(false); },
                                         .onDiscard = [](SceneObject& object) { object.Destroy(); },
                                         .defaultCapacity = defaultCapacity,
                                         .maxSize = maxSize});
}

void PoolManager::CreatePool(std::string poolName, std::string templatePath, int defaultCapacity, int maxSize) {
    StartRoutine(CreatePoolRoutine(std::move(poolName), std::move(templatePath), defaultCapacity, maxSize));
}

Routine PoolManager::CreatePoolRoutine(std::string poolName, std::string templatePath, int defaultCapacity,
                                       int maxSize) {
    if (HasPool(poolName)) {
        Log::Warning("Pool {} already exists!", poolName);
        co_return;
    }
    // Shared, since the load may complete after this routine has been stopped.
    const auto loaded = std::make_shared<std::optional<const Template*>>();
    // The optional tells waiting from done: empty means still loading, while a null pointer inside
    // it means that the load failed.
    Vantor::AssetsManager::LoadAssetAsync<Template>(templatePath,
                                                    [loaded](const Template* source) { *loaded = source; });
    while (!loaded->has_value()) co_await NextFrame();

    if (const Template* source = **loaded) {
        // A pool of this name may have been made during the wait. It is cleared, or `CreatePool`
        // would keep it and ignore the loaded template.
        ClearPool(poolName);
        CreatePool(poolName, *source, defaultCapacity, maxSize);
        Log::Info("对象池 {} 创建成功", poolName);
    } else {
        Log::Error("无法加载预制: {}", templatePath);
    }
}

SceneObject& PoolManager::CreatePooledObject(const std::string& poolName) const {
    const Ref<SceneObject> poolRoot = Vantor::LayerRootManager::Instance().ObjectPoolParentTrans;
    // The name is the way back: `ParticleCase::DisableCase` passes it to `Release` to find the
    // pool.
    return Instantiate(templates_.at(poolName), poolRoot).SetName(poolName);
}

PoolManager::Pool* PoolManager::FindOrComplain(std::string_view poolName) {
    const auto found = pools_.find(poolName);
    if (found != pools_.end()) return &found->second;
    Log::Error("Pool {} does not exist!", poolName);
    return nullptr;
}

Ref<SceneObject> PoolManager::Get(std::string_view poolName) {
    Pool* pool = FindOrComplain(poolName);
    return pool ? &pool->Get() : nullptr;
}

void PoolManager::Release(std::string_view poolName, SceneObject& object) {
    if (Pool* pool = FindOrComplain(poolName)) pool->Release(object);
}

void PoolManager::ClearPool(std::string_view poolName) {
    const auto found = pools_.find(poolName);
    if (found == pools_.end()) return;
    found->second.Clear();
    // This goes first, because the key it reads belongs to the entry that the next line erases.
    templates_.erase(found->first);
    pools_.erase(found);
}

void PoolManager::ClearAllPools() {
    for (auto& [name, pool] : pools_) pool.Clear();
    pools_.clear();
    templates_.clear();
}
