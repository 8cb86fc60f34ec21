/*
 * Queues what is fed and hands it over once a frame. `BeginFrame` takes the queues in the pointer
 * phase and then routes the pointer, so the router already sees this frame's state.
 */
#include "engine/ui/Input.h"

#include <utility>

#include "engine/render/ImmediateGui.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Utf8.h"

Input::Input() {
    World::Current().At(FramePhase::Pointer).Add(this, &Input::BeginFrame);
}

void Input::MovePointer(Vec2 position) {
    fedPointers_.push_back({position, LastFed().held});
}

void Input::PressPointer(Vec2 position) {
    fedPointers_.push_back({position, true});
}

void Input::ReleasePointer() {
    fedPointers_.push_back({LastFed().position, false});
}

void Input::TypeText(std::string_view utf8) {
    for (const char32_t character : DecodeUtf8(utf8)) fedKeystrokes_.emplace_back(character);
}

void Input::BeginFrame() {
    wasHeld_ = pointer_.held;
    // Moves are taken up to and including the first change of `held`: of a press and a release fed
    // together, the release waits for the next frame.
    auto next = fedPointers_.begin();
    while (next != fedPointers_.end() && pointer_.held == wasHeld_) pointer_ = *next++;
    fedPointers_.erase(fedPointers_.begin(), next);

    wheel_ = std::exchange(fedWheel_, 0);
    keystrokes_.swap(fedKeystrokes_);
    fedKeystrokes_.clear();

    router_.Route(*this);
    Service<ImmediateGui>().Update(pointer_.position, pointer_.held);
}
