#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace Vantor::inline Common {

/// The base of a scene's manager: one `T` at a time, found in the scene or made on first use.
/// An override of either hook calls the base first.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        if (!instance_) instance_ = FindOrMake();
        return *instance_;
    }
    static bool IsInitialized() { return static_cast<bool>(instance_); }
    static void Create() { Instance(); }

protected:
    void OnCreate() override {
        if (instance_ && instance_.Get() != this) {
            Object().Destroy();
        } else {
            instance_ = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (instance_ && &instance_->Object() == &Object()) instance_ = nullptr;
    }

private:
    static T& FindOrMake() {
        const auto found = FindAll<T>();
        if (found.size() > 1) Log::Error("场景中存在的单例数量 >1 :{}", TypeName<T>());
        return found.empty() ? SceneObject::Create(TypeName<T>()).template Add<T>() : *found.front();
    }

    static inline Ref<T> instance_;
};

}  // namespace Vantor::inline Common
