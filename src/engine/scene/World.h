#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/RefList.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Scheduler;

/// The points of a frame at which the engine's systems run, in their order. `World::Step` shows what lies between them.
enum class FramePhase {
    SceneLoad,
    Pointer,
    BeforePhysicsStep,
    PhysicsStep,
    Assets,
    Tweens,
    Feedbacks,
    Animators,
    Particles,
    Crowd,
    Cameras,
    Layout,
    Audio,
    Commit,
    Count
};

/// One run of the engine: its objects, its services and its frames. There is one at a time.
class World {
public:
    World();
    ~World();

    static World& Current() { return *current_; }

    /// Runs one frame, all but its drawing.
    void Step(float realSeconds);
    /// Where a system asks to be run, usually in its constructor.
    Signal<>& At(FramePhase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    /// The nameless parents of the scene's objects, and of those that outlast scene loads.
    SceneObject& SceneRoot() { return *scene_; }
    SceneObject& KeptRoot() { return *kept_; }

    RoutineHandle StartTask(Task task);

    /// See `Service`.
    template <class T>
    T& GetService() {
        static T* instance = nullptr;
        if (!instance) {
            instance = new T();
            services_.push_back([] { delete std::exchange(instance, nullptr); });
        }
        return *instance;
    }

private:
    friend class Component;
    friend class SceneDirector;
    friend class SceneObject;

    void UnloadScene();
    void BuildScene(const Template& scene);
    static std::unique_ptr<SceneObject> MakeRoot(bool awake);
    void Enlist(Component& component);
    void Delist(Component& component);

    void Run(FramePhase phase);
    void RunStartHooks();
    void RunFrameHooks(Component::FrameHook hook);
    void RunPhysicsSteps();
    void CollectGarbage();

    static inline World* current_ = nullptr;

    std::array<Signal<>, static_cast<std::size_t>(FramePhase::Count)> phases_;
    std::vector<void (*)()> services_;  ///< What deletes each, oldest first.
    std::unique_ptr<Scheduler> routines_;
    std::unique_ptr<Scheduler> tasks_;

    std::unique_ptr<SceneObject> scene_;
    std::unique_ptr<SceneObject> kept_;
    std::unique_ptr<SceneObject> specimens_;
    std::vector<Ref<Component>> unstarted_;
    std::array<RefList<Component>, Component::kFrameHookCount> hooked_;
    std::vector<Ref<SceneObject>> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;  ///< Destroyed, but perhaps still on the call stack.
    double physicsBacklog_ = 0;
};

/// The run's one `T`, made on first use and deleted with the world, after all scene objects and newest first.
/// State that lasts for the whole run lives here rather than in a static, so that every run starts clean.
template <class T>
T& Service() {
    return World::Current().GetService<T>();
}

/// Every `T` on an object of the scene or on one that outlasts it.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    auto all = World::Current().SceneRoot().GetAllInChildren<T>(search);
    World::Current().KeptRoot().ForEachInChildren<T>([&](T& kept) { all.emplace_back(kept); }, search);
    return all;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const auto found = World::Current().SceneRoot().GetInChildren<T>(search);
    return found ? found : World::Current().KeptRoot().GetInChildren<T>(search);
}
