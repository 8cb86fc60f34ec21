/*
 * Keeps templates in one shared map; registering a second one under the same name replaces the
 * first. Find looks names up without building a string.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/scene/World.h"

namespace {

struct ResourceTable {
    std::map<std::string, Template, std::less<>> byName;
};

}  // namespace

void Resources::Register(Template resource) {
    Service<ResourceTable>().byName[resource.Name()] = resource;
}

Template Resources::Find(std::string_view name) {
    const auto& byName = Service<ResourceTable>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? Template() : found->second;
}
