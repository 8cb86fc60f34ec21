/*
 * Switches scenes through one director, which holds the registered templates and at most one
 * pending load. A request only records the load; the director's handler in the scene-load phase
 * marks it ready and, unless it is held, tears down the old scene and builds the new one. The
 * handle given to the caller shares its state with the pending load, so that state carries
 * progress out and the release of a hold in.
 */
#include "engine/scene/Scenes.h"

#include <malloc.h>

#include <map>
#include <stdexcept>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

class SceneDirector {
public:
    std::map<std::string, Template, std::less<>> scenes;
    std::string activeName;
    Signal<> onUnloaded;

    SceneDirector() { World::Current().At(FramePhase::SceneLoad).Add(this, &SceneDirector::Advance); }

    SceneLoad Request(std::string_view name, bool held) {
        const auto found = scenes.find(name);
        if (found == scenes.end()) throw std::out_of_range("there is no scene named " + std::string(name));
        pending_.state_ = std::make_shared<SceneLoad::State>(SceneLoad::State{found->second, held});
        return pending_;
    }

private:
    void Advance() {
        if (!pending_) return;
        pending_.state_->progress = SceneLoad::kReadyProgress;
        // The pending load is emptied before the scene is entered, so a request made by a hook
        // during the switch stays pending for the next frame. The exchanged pointer keeps the
        // state alive until `Enter` returns.
        if (!pending_.state_->held) Enter(*std::exchange(pending_.state_, nullptr));
    }

    void Enter(SceneLoad::State& load) {
        World::Current().UnloadScene();
        EmitGuarded(nullptr, onUnloaded);
        activeName = load.scene.Name();
        World::Current().BuildScene(load.scene);
        load.progress = 1;
        malloc_trim(0);  // Or the process would stay as large as its largest scene ever was.
    }

    SceneLoad pending_;
};

void Scenes::Register(Template scene) {
    Service<SceneDirector>().scenes[scene.Name()] = scene;
}

bool Scenes::IsRegistered(std::string_view name) {
    return Service<SceneDirector>().scenes.contains(name);
}

SceneLoad Scenes::Load(std::string_view name) {
    return Service<SceneDirector>().Request(name, false);
}

SceneLoad Scenes::LoadHeld(std::string_view name) {
    return Service<SceneDirector>().Request(name, true);
}

const std::string& Scenes::ActiveName() {
    return Service<SceneDirector>().activeName;
}

Signal<>& Scenes::OnUnloaded() {
    return Service<SceneDirector>().onUnloaded;
}
