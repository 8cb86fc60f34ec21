#include "playtest/Driver.h"

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/host/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "playtest/PlaytestFailure.h"

namespace {

constexpr float kTapSeconds = 0.05F;
constexpr float kSlideSeconds = 0.25F;
constexpr float kRestSeconds = 0.15F;
/// As fractions of the screen: far enough to start a drag.
constexpr Vec2 kFirstPull{0, 0.05F};

}  // namespace

void Driver::Step() {
    beforeFrame.Emit();
    World::Current().Step(frameSeconds_);
    onFrame.Emit();
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

void Driver::Until(const Target& target) {
    Until([&] { return Sees(target); }, target.Wording());
}

void Driver::Until(const std::function<bool()>& done, std::string_view what) {
    for (int left = FramesIn(kPatience); !done(); --left) {
        if (left == 0) throw PlaytestFailure(fmt::format("no progress in {} s of waiting for {}", kPatience, what));
        Step();
    }
}

void Driver::Tap(const Target& target) {
    Hold(target, kTapSeconds);
}

void Driver::Hold(const Target& target, float seconds) {
    Press(target);
    Wait(seconds - frameSeconds_);
    Release();
}

void Driver::Drag(const Target& from, const Target& to) {
    Press(from);
    // Some things, such as a bin, appear only once a drag is under way.
    if (!Sees(to)) SlideTo(Service<Input>().PointerPosition() + kFirstPull * Screen::Size());
    MoveTo(to);
    Release();
}

void Driver::Press(const Target& target) {
    Service<Input>().PressPointer(Find(target));
    Step();
}

void Driver::MoveTo(const Target& target) {
    SlideTo(Find(target));
}

void Driver::Release() {
    Service<Input>().ReleasePointer();
    Step();
}

void Driver::TurnWheel(const Target& target, float notches) {
    Service<Input>().MovePointer(Find(target));
    Service<Input>().TurnWheel(notches);
    Step();
}

void Driver::Type(std::string_view text) {
    auto& input = Service<Input>();
    for (auto key = text.find_first_of("\b\n"); key != std::string_view::npos; key = text.find_first_of("\b\n")) {
        input.TypeText(text.substr(0, key));
        input.PressKey(text[key] == '\b' ? Key::Backspace : Key::Enter);
        text.remove_prefix(key + 1);
    }
    input.TypeText(text);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) const {
    Screenshot::Save(file);
}

Vec2 Driver::Find(const Target& target) {
    if (const auto place = target.Locate()) return *place;
    throw PlaytestFailure(target.Wording() + " is not on the screen");
}

int Driver::FramesIn(float seconds) const {
    return std::max(RoundToInt(seconds / frameSeconds_), 0);
}

void Driver::SlideTo(Vec2 place) {
    const Vec2 start = Service<Input>().PointerPosition();
    const int frames = std::max(FramesIn(kSlideSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Service<Input>().MovePointer(glm::mix(start, place, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Wait(kRestSeconds);
}
