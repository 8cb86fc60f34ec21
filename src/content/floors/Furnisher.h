#pragma once

#include <utility>

#include "engine/scene/Component.h"

/// Fills its object only for as long as that is shown. A room uses one of its styles, and only while the squad is on
/// its floor, so a tall building takes little more time and memory than a low one.
class Furnisher : public Component {
public:
    explicit Furnisher(Template contents) : contents_(std::move(contents)) {}

private:
    void OnEnable() override {
        if (built_) built_->DestroyNow();  // Hidden and shown again within a frame.
        built_ = Instantiate(contents_, Object());
    }

    void OnDisable() override {
        if (built_) built_->Destroy();
    }

    Template contents_;
    Ref<SceneObject> built_;
};
