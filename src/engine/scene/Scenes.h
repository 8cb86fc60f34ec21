#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

/// A scene on its way in. Copies name the same load; a default one names none.
class SceneLoad {
public:
    /// What a held load reports once it is ready.
    static constexpr float kReadyProgress = 0.9F;

    explicit operator bool() const { return state_ != nullptr; }
    /// 0 in the frame of the request, then `kReadyProgress`, and 1 once the scene is in.
    float Progress() const { return state_ ? state_->progress : 0; }
    bool IsDone() const { return Progress() == 1; }
    /// Lets a held scene in at the start of the next frame. Nothing happens when a later load has replaced this one.
    void Activate() const {
        if (state_) state_->held = false;
    }

private:
    friend class SceneDirector;

    struct State {
        Template scene;
        bool held = false;
        float progress = 0;
    };

    std::shared_ptr<State> state_;
};

/// A scene is a template whose root's children are the scene's top objects. Loading an unknown one throws.
namespace Scenes {

void Register(Template scene);
bool IsRegistered(std::string_view name);

/// Replaces the scene at the start of the next frame. Any load replaces one that is still pending.
SceneLoad Load(std::string_view name);
/// Gets ready, but runs no hook until `SceneLoad::Activate`.
SceneLoad LoadHeld(std::string_view name);

/// Empty before the first load.
const std::string& ActiveName();
/// After the old scene is gone and before the new one is built.
Signal<>& OnUnloaded();

}  // namespace Scenes
