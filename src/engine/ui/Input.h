#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/pointer/PointerRouter.h"

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// An editing key, or a character that was typed or pasted.
using Keystroke = std::variant<Key, char32_t>;

/// The one pointer, the wheel and the keyboard as they are in this frame, whatever lies under the pointer.
/// A mouse acts as a finger. Positions are screen pixels from the bottom left. Reach it as `Service<Input>()`.
class Input {
public:
    Input();

    Vec2 PointerPosition() const { return pointer_.position; }
    bool PointerHeld() const { return pointer_.held; }
    bool PointerPressed() const { return pointer_.held && !wasHeld_; }   ///< It went down in this frame.
    bool PointerReleased() const { return !pointer_.held && wasHeld_; }  ///< It came up in this frame.
    float Wheel() const { return wheel_; }                               ///< Notches, positive away from the player.
    std::span<const Keystroke> Keystrokes() const { return keystrokes_; }

    /// True while a text field is being edited: the host then opens the keyboard.
    bool WantsText() const { return wantsText_; }
    void SetWantsText(bool wanted) { wantsText_ = wanted; }

    // What the host or a test feeds shows from the next frame on. A frame takes at most one press or release,
    // so the quickest tap is still seen going down and coming up.
    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer();  ///< Also for a lost focus; harmless when nothing is held.
    void TurnWheel(float notches) { fedWheel_ += notches; }
    void PressKey(Key key) { fedKeystrokes_.emplace_back(key); }
    void TypeText(std::string_view utf8);  ///< Typed or pasted.

private:
    struct Pointer {
        Vec2 position{};
        bool held = false;
    };

    void BeginFrame();
    Pointer LastFed() const { return fedPointers_.empty() ? pointer_ : fedPointers_.back(); }

    PointerRouter router_;
    Pointer pointer_;
    bool wasHeld_ = false;
    bool wantsText_ = false;
    float wheel_ = 0;
    std::vector<Keystroke> keystrokes_;

    std::vector<Pointer> fedPointers_;
    float fedWheel_ = 0;
    std::vector<Keystroke> fedKeystrokes_;
};
