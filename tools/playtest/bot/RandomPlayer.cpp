#include "playtest/bot/RandomPlayer.h"

#include "engine/core/Screen.h"
#include "engine/ui/pointer/HitTester.h"
#include "game/flow/GameManager.h"
#include "game/ui/shell/View_SettingPage.h"
#include "playtest/Sight.h"
#include "playtest/bot/ShownPage.h"

namespace {

constexpr float kPatienceSeconds = 15;
constexpr float kLongestPause = 0.6F;
constexpr float kAimedShare = 0.75F;
/// Tries at a place that does not give up, which the way out, a small part of the screen, leaves plenty of.
constexpr int kTriesForPlace = 20;

std::vector<Vec2> PressablePlaces() {
    std::vector<Vec2> places;
    for (const SceneObject* object : Sight::ActiveObjects()) {
        const auto place = HitTester::IsPressable(*object) ? Sight::PlaceOf(*object) : std::nullopt;
        if (place) places.push_back(*place);
    }
    return places;
}

/// Whether a press there would give up the match under way: the settings page's button, once it shows.
bool WouldGiveUp(Vec2 place) {
    const auto settings = ShownPage<View_SettingPage>();
    const auto pressed = settings ? Service<HitTester>().PressableAt(place) : nullptr;
    return pressed && settings->m_btnHome && pressed->IsWithin(*settings->m_btnHome);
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
    const Target first = Target::At(Somewhere());
    if (roll < 0.6F) {
        driver_.Tap(first);
    } else if (roll < 0.63F) {
        driver_.TurnWheel(first, random_.Range(-10.0F, 10.0F));
    } else if (roll < 0.9F) {
        driver_.Drag(first, Target::At(Somewhere()));
    } else if (roll < 0.97F) {
        driver_.Hold(first, random_.Range(0.1F, 1.5F));
    } else {
        driver_.Type(roll < 0.985F ? "a <7>é" : "\b\b\b\n");
    }
}

Vec2 RandomPlayer::Somewhere() {
    Vec2 place = AnyPlace();
    for (int tries = 1; tries < kTriesForPlace && !MayGiveUp() && WouldGiveUp(place); ++tries) place = AnyPlace();
    return place;
}

Vec2 RandomPlayer::AnyPlace() {
    const auto places = random_.Value() < kAimedShare ? PressablePlaces() : std::vector<Vec2>();
    if (!places.empty()) return places[random_.Range(0, static_cast<int>(places.size()))];
    return Vec2{random_.Value(), random_.Value()} * Screen::Size();
}

bool RandomPlayer::MayGiveUp() {
    const auto match = GameManager::IsInitialized() ? &GameManager::Instance() : nullptr;
    if (match && match_ != match) {
        match_ = match;
        mayGiveUp_ = random_.Value() < kGiveUpShare;
    }
    return mayGiveUp_;
}
