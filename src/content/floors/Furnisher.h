#pragma once

#include <utility>

#include "engine/scene/Component.h"

/// Fills its object when that is first shown. A room uses one of its styles, and only once the squad is on its floor,
/// so most of a building's furniture is never built.
class Furnisher : public Component {
public:
    explicit Furnisher(Template contents) : contents_(std::move(contents)) {}

private:
    void OnCreate() override { Instantiate(contents_, Object()); }

    Template contents_;
};
