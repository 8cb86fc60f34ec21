/*
 * Moves a burst of sprites by a single clock. Only each particle's scatter point is stored, and
 * `Paint` works out the rest from `seconds_`. `Play` draws the points and restarts the clock, and
 * `OnLateUpdate` advances it and counts arrivals in order, so the particles from `arrived_` on are
 * those still to paint. The destination is looked up at each paint, so they follow a moving
 * target.
 */
#include "engine/ui/FlyingParticles.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Guard.h"

namespace {

constexpr float kArrivalScale = 0.65F;
constexpr float kTiltDegrees = 40;

void PaintSprite(DrawList& list, const Sprite& sprite, Vec2 center, float size, float degrees, Color color) {
    // The longer side becomes `size`: a sprite of 200 by 100 at size 80 is painted 80 by 40.
    const Vec2 extent = sprite.Size() * size / std::max(sprite.Size().x, sprite.Size().y);
    const Quat turn = AngleAxis(degrees, kForward);
    const auto corner = [&](Vec2 uv) {
        return DrawVertex{Vec3(center, 0) + turn * Vec3((uv - 0.5F) * extent, 0), uv, color};
    };
    list.AddQuad(&sprite, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace

void FlyingParticles::Play() {
    scatter_.resize(std::max(burstCount, 0));
    for (Vec2& place : scatter_) place = Random::Cosmetic().InsideUnitCircle();
    arrived_ = 0;
    seconds_ = 0;
    playing_ = true;
}

void FlyingParticles::Paint(DrawList& list, Color tint) {
    const Vec2 destination = Destination();
    // Fast at first, then slowing: halfway through the scatter a particle is at 0.875 of its way
    // out.
    const float spread = 1 - std::pow(1 - InverseLerp(0, scatterSeconds, seconds_), 3.0F);
    for (int i = arrived_; i < std::ssize(scatter_); ++i) {
        // The flight starts slowly instead: at half its time a particle has covered a quarter of
        // the path.
        const float flown = std::pow(InverseLerp(0, flightSeconds, seconds_ - DepartureOf(i)), 2.0F);
        const Vec2 center = Lerp(scatter_[i] * scatterRadius * spread, destination, flown);
        PaintSprite(list, sprite ? *sprite : Sprite::Disc(), center, size * Lerp(spread, kArrivalScale, flown),
                    scatter_[i].x * kTiltDegrees * (1 - flown), color * tint);
    }
}

Rect FlyingParticles::PaintedArea() const {
    if (!playing_) return {};
    const Vec2 destination = Destination();
    // A turned square reaches about 0.71 of `size` from its center, so a margin of a whole `size`
    // holds it at any tilt.
    return {glm::min(destination, -scatterRadius) - size, glm::max(destination, scatterRadius) + size};
}

void FlyingParticles::OnLateUpdate() {
    if (!playing_) return;
    seconds_ += Time::Delta();
    // One long frame may bring in several. With the default times the first arrives after 0.8
    // seconds and the others 0.05 apart.
    while (arrived_ < std::ssize(scatter_) && seconds_ >= DepartureOf(arrived_) + flightSeconds) {
        ++arrived_;
        EmitGuarded(&Object(), onArrived);
    }
    // An empty burst ends here at its first update, with `onStopped` but no arrival.
    playing_ = arrived_ < std::ssize(scatter_);
    if (!playing_) EmitGuarded(&Object(), onStopped);
}

Vec2 FlyingParticles::Destination() const {
    const std::optional<CanvasPlacement> goal = target ? CanvasPlacement::Of(*target) : std::nullopt;
    if (!goal) return {};
    const Ref<UiRect> rect = target->Get<UiRect>();
    return GetRect().ScreenToLocal(goal->ScreenBounds(rect ? rect->LocalRect() : Rect{}).Center()).value_or(Vec2());
}
