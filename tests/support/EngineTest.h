#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

/// A fresh, seeded world with a simulated wall clock. An error in the log fails the test unless `TakeError` claims it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another.
    void RestartWorld();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False when `done` still does not hold after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float limitSeconds = 10);

    /// Claims the logged errors that contain `text`; false when there is none.
    [[nodiscard]] bool TakeError(std::string_view text);
    /// Whether a line of any level contains `text`.
    bool Logged(std::string_view text) const;

    std::unique_ptr<World> world;

private:
    void Record(LogLevel level, std::string_view message);

    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};
