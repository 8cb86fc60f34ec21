#pragma once

#include <string_view>

#include "engine/scene/Template.h"

/// Templates that are built into the program and found by name at once, with no load to wait for.
namespace Resources {

void Register(Template resource);
/// An empty template when there is none of that name.
Template Find(std::string_view name);

}  // namespace Resources
