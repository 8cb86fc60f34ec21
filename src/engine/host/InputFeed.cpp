/*
 * Translates SDL events into calls on the `Input` service. The constructor measures the window in
 * points and in drawable pixels, and `ToScreen` uses both, with the fit, to place the pointer in
 * the picture. The sizes are read just once, so a resized window needs a new feed.
 */
#include "engine/host/InputFeed.h"

#include <SDL.h>
#include <memory>
#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/Input.h"

namespace {

std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Editing keys are passed on whether or not text is wanted; the clipboard is read only when it is.
void TakeKey(Input& input, const SDL_Keysym& key) {
    if (const auto editingKey = EditingKey(key.sym)) input.PressKey(*editingKey);
    if (IsPaste(key) && input.WantsText()) {
        // SDL allocates this text, and the caller has to release it with `SDL_free`.
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) input.TypeText(clipboard.get());
    }
}

}  // namespace

InputFeed::InputFeed(SDL_Window& window, const WindowFit& fit) : fit_(fit) {
    SDL_GetWindowSize(&window, &points_.x, &points_.y);
    SDL_GL_GetDrawableSize(&window, &pixels_.x, &pixels_.y);
}

void InputFeed::Take(const SDL_Event& event) const {
    auto& input = Service<Input>();
    switch (event.type) {
        case SDL_MOUSEMOTION: input.MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PressPointer(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.ReleasePointer();
            break;
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: TakeKey(input, event.key.keysym); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_WINDOWEVENT:
            // The button may be released over another window, so losing the focus counts as
            // letting go.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleasePointer();
            break;
        default: break;
    }
}

Vec2 InputFeed::ToScreen(int x, int y) const {
    // SDL counts y down from the top, hence the flip. In a window 400 points and 800 pixels high,
    // y = 0 becomes 399.5 and then pixel 799.
    const Vec2 middleOfPoint = Vec2(x, points_.y - 1 - y) + 0.5F;
    return fit_.ToPicture(middleOfPoint * Vec2(pixels_) / Vec2(points_));
}
