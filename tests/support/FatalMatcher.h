#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/core/Errors.h"

/// `EXPECT_THAT([&] { Load(); }, IsFatal("row 3"))`: the call throws a `FatalError` whose message contains the text.
inline auto IsFatal(const std::string& text) {
    return testing::ThrowsMessage<FatalError>(testing::HasSubstr(text));
}
