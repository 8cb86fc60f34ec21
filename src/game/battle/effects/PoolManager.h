#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/ObjectPool.h"
#include "vantor/common/SingletonComponent.h"

/// The scene's named pools of units, projectiles and effects. Every object bears the name of the pool that made it.
class PoolManager : public Vantor::SingletonComponent<PoolManager> {
public:
    bool HasPool(std::string_view poolName) const { return pools_.contains(poolName); }
    /// The first pool of a name stays. `maxSize` is how many returned objects it keeps.
    void CreatePool(const std::string& poolName, const Template& source, int defaultCapacity, int maxSize);
    /// The same, once the template at that address has loaded.
    void CreatePool(std::string poolName, std::string templatePath, int defaultCapacity, int maxSize);

    /// An active object, used or new. Without such a pool, an error and none.
    Ref<SceneObject> Get(std::string_view poolName);
    /// Deactivates it. Throws for an object that is in the pool already.
    void Release(std::string_view poolName, SceneObject& object);

    /// Destroys the stored objects and forgets the pool.
    void ClearPool(std::string_view poolName);
    void ClearAllPools();

private:
    using Pool = ObjectPool<SceneObject>;

    Routine CreatePoolRoutine(std::string poolName, std::string templatePath, int defaultCapacity, int maxSize);
    SceneObject& CreatePooledObject(const std::string& poolName) const;
    Pool* FindOrComplain(std::string_view poolName);

    std::map<std::string, Pool, std::less<>> pools_;
    std::map<std::string, Template> templates_;
};
