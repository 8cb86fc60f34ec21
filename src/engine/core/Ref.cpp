/*
 * Gives each live `Referable` a slot in one shared table, which handles look up by index and
 * generation. Freed slots form a list threaded through `nextFree`, where 0 ends it. Nothing here
 * locks.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace {

constinit detail::RefSlot emptySlot{};
constinit std::uint32_t firstFree = 0;

std::uint32_t AddSlot() {
    // Never freed: a static Referable may outlive any static table.
    static auto& slots = *new std::vector<detail::RefSlot>(1);
    slots.push_back({});
    // Growing may move the table, so the shared pointer is refreshed each time.
    detail::refSlots = slots.data();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace

constinit detail::RefSlot* detail::refSlots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw EmptyRefError("used an empty reference to " + TypeName(type));
}

Referable::Referable() {
    const std::uint32_t index = firstFree != 0 ? firstFree : AddSlot();
    detail::RefSlot& slot = detail::refSlots[index];
    firstFree = slot.nextFree;
    slot.target = this;
    handle_ = {index, slot.generation};
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    // Makes the destructor harmless after an early call; the slot may already serve another
    // object.
    if (!IsAlive()) return;
    // The raised generation outdates old handles: those holding 4 find 5 and read null, even once
    // the slot is reused.
    detail::refSlots[handle_.slot] = {nullptr, handle_.generation + 1, firstFree};
    firstFree = handle_.slot;
    handle_ = {};
}
