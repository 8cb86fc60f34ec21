#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class SceneObject;

/// A request to the `AssetCatalogue`. Copies name the same one; a default or released one names none.
class AssetLoad {
public:
    explicit operator bool() const { return state_ && !state_->released; }

    /// Also true when it names no load, so that nothing waits for ever.
    bool IsDone() const { return !*this || state_->done; }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : 0; }

    /// What was loaded as a `T`, in the catalogue's order.
    template <class T>
    std::vector<const T*> Results() const {
        std::vector<const T*> results;
        if (!*this) return results;
        for (const std::any& asset : state_->assets) {
            if (const auto* result = std::any_cast<const T*>(&asset)) results.push_back(*result);
        }
        return results;
    }

    /// What an instantiation made; empty before it is done, and when it failed.
    Ref<SceneObject> Instance() const { return state_ ? state_->instance : Ref<SceneObject>(); }

    /// Gives the request up. Assets that are already loaded stay valid to the end of the run.
    void Release() const {
        if (state_) state_->released = true;
    }

private:
    friend class AssetCatalogue;

    struct State {
        bool done = false;
        bool released = false;
        std::vector<std::any> assets;
        Ref<SceneObject> instance;
    };

    std::shared_ptr<State> state_;
};
