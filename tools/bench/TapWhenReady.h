/*
 * Retries a tap until it lands, naming the target's path for the wait.
 */
#pragma once

#include "playtest/bot/Hand.h"

inline void TapWhenReady(Driver& driver, Aim aim) {
    driver.Until([&] { return Hand(driver).Tap(aim); }, aim.object->Path());
}
