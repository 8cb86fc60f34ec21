#pragma once

#include <optional>

#include "app/GameOptions.h"
#include "engine/host/Window.h"
#include "engine/scene/World.h"

/// The game as a player has it, with its window and its speakers, ready for its first frame.
class WindowedGame {
public:
    explicit WindowedGame(const GameOptions& options);

    Window& GetWindow() { return *window_; }

private:
    std::optional<Window> window_;  ///< Opened once the game is known to start, but closed after the world.
    World world_;
};
