#pragma once

#include <functional>
#include <string>

/// Loads a scene of nothing but a message and an "OK" that calls `onRead`. It needs neither the tables nor a save.
void LoadNoticeScene(std::string title, std::string message, std::function<void()> onRead);
