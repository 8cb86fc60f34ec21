#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "playtest/Target.h"

/// Plays the current world as a person would: in fixed steps, with nothing but a pointer and a keyboard.
/// Times are the player's seconds, whatever the time scale. What cannot be done throws `PlaytestFailure`.
class Driver {
public:
    static constexpr int kUsualFrameRate = 60;
    /// How long it waits for anything before it calls the game stuck.
    static constexpr float kPatience = 120;

    explicit Driver(int framesPerSecond = kUsualFrameRate)
        : frameSeconds_(1.0F / static_cast<float>(framesPerSecond)) {}

    Signal<> beforeFrame;
    /// After every frame. A listener may throw to end the run.
    Signal<> onFrame;

    void Step();
    void Wait(float seconds);
    void Until(const Target& target);
    /// `what` names the awaited thing in the failure.
    void Until(const std::function<bool()>& done, std::string_view what);

    bool Sees(const Target& target) const { return target.Locate().has_value(); }

    // A press goes through the real hit test, so a covered button stays unpressed.
    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    /// Comes to rest before it lets go, so that it flings nothing.
    void Drag(const Target& from, const Target& to);

    // The pieces of a gesture, to look at the game in the middle of one.
    void Press(const Target& target);
    void MoveTo(const Target& target);
    void Release();

    void TurnWheel(const Target& target, float notches);

    /// "\b" is the backspace key and "\n" is enter.
    void Type(std::string_view text);

    void Shot(const std::filesystem::path& file) const;

private:
    static Vec2 Find(const Target& target);
    int FramesIn(float seconds) const;
    void SlideTo(Vec2 place);

    float frameSeconds_;
};
