#include "playtest/bot/RandomPlayer.h"

#include "engine/core/Screen.h"
#include "engine/ui/pointer/HitTester.h"
#include "playtest/Sight.h"

namespace {

constexpr float kPatienceSeconds = 15;
constexpr float kLongestPause = 0.6F;
constexpr float kAimedShare = 0.75F;

std::vector<Vec2> PressablePlaces() {
    std::vector<Vec2> places;
    for (const SceneObject* object : Sight::ActiveObjects()) {
        const auto place = HitTester::IsPressable(*object) ? Sight::PlaceOf(*object) : std::nullopt;
        if (place) places.push_back(*place);
    }
    return places;
}

}  // namespace

void RandomPlayer::Move(float idleSeconds) {
    if (idleSeconds > kPatienceSeconds) {
        rescuer_.Move(idleSeconds);
        return;
    }
    Fidget();
    // Squared, so that many presses follow each other within a few frames.
    const float lag = random_.Value();
    driver_.Wait(lag * lag * kLongestPause);
}

void RandomPlayer::Fidget() {
    const float roll = random_.Value();
    const Target first = Somewhere();
    if (roll < 0.6F) {
        driver_.Tap(first);
    } else if (roll < 0.63F) {
        driver_.TurnWheel(first, random_.Range(-10.0F, 10.0F));
    } else if (roll < 0.9F) {
        driver_.Drag(first, Somewhere());
    } else if (roll < 0.97F) {
        driver_.Hold(first, random_.Range(0.1F, 1.5F));
    } else {
        driver_.Type(roll < 0.985F ? "a <7>é" : "\b\b\b\n");
    }
}

Target RandomPlayer::Somewhere() {
    const auto places = random_.Value() < kAimedShare ? PressablePlaces() : std::vector<Vec2>();
    if (!places.empty()) return Target::At(places[random_.Range(0, static_cast<int>(places.size()))]);
    return Target::At(Vec2{random_.Value(), random_.Value()} * Screen::Size());
}
