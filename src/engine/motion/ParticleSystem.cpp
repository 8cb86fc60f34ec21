/*
 * Emits, ages and draws particles. Each mote keeps its state at birth and an age, from which
 * drawing works out its place, heading and look. Playing or stopping one system passes on to those
 * below its object. A started system enlists with its motion system, and `Advance` delists it once
 * it is no longer busy.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/motion/MotionSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

namespace {

using Shape = ParticleStyle::Shape;
using Look = ParticleStyle::Look;

float Pick(ParticleStyle::Spread spread) {
    return Random::Cosmetic().Range(spread.least, spread.most);
}

Vec3 PickDirection(const ParticleStyle& style) {
    const Vec3 any = Normalized(Random::Cosmetic().InsideUnitSphere());
    // The widest sideways reach for 1 along the axis: 20 degrees give about 0.36. As `any` has
    // length 1, the result stays within the angle, which must be below 90.
    const float reach = std::tan(Radians(style.angle));
    switch (style.shape) {
        case Shape::Sphere: return any;
        case Shape::Dome: return {any.x, std::abs(any.y), any.z};
        case Shape::Ring: return Normalized(Flat(any));
        case Shape::Jet: return Normalized(Vec3(any.x * reach, any.y * reach, 1));
        case Shape::Fountain: return Normalized(Vec3(any.x * reach, 1, any.z * reach));
    }
    return any;
}

}  // namespace

void ParticleSystem::Play() {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop(ParticleStop how) {
    Object().ForEachInChildren<ParticleSystem>([how](ParticleSystem& system) {
        // Motes already in flight live out their time unless they are cleared.
        system.emitting_ = false;
        if (how == ParticleStop::StopEmittingAndClear) system.motes_.clear();
    });
}

bool ParticleSystem::HasLiveParticles() const {
    bool busy = false;
    Object().ForEachInChildren<ParticleSystem>([&](const ParticleSystem& system) { busy = busy || system.IsBusy(); });
    return busy;
}

void ParticleSystem::Advance() {
    // Ageing and removal come before emission, so that a new mote is first drawn at age 0 and no
    // survivor has reached its `life`.
    for (Mote& mote : motes_) mote.age += Time::Delta();
    std::erase_if(motes_, [](const Mote& mote) { return mote.age >= mote.life; });
    if (emitting_) EmitDue();
    enlisted_ = IsBusy();
    if (enlisted_) return;
    // Gives up the storage too; `Start` reserves it again.
    motes_ = Motes();
    Service<MotionSystem<ParticleSystem>>().members.Remove(*this);
}

void ParticleSystem::Draw(RenderQueue& queue) {
    for (const Mote& mote : motes_) DrawMote(queue, mote);
}

void ParticleSystem::OnDisable() {
    // Leaves `enlisted_` as it is, for the next `Advance` to settle along with the membership.
    emitting_ = false;
    motes_.clear();
}

void ParticleSystem::Start() {
    if (!Object().IsActiveInHierarchy()) return;
    emitting_ = true;
    playTime_ = 0;
    // The burst is a debt that the next `EmitDue` pays, together with what the rate adds.
    owed_ = static_cast<float>(style.burst);
    // Room for all that one play keeps alive: a burst of 10 and a rate of 20 with lives up to 0.5
    // need 10 + 10 + 1.
    motes_.reserve(style.burst + CeilToInt(style.rate * style.life.most) + 1);
    // Playing again while enlisted restarts the clock and keeps the live motes, without joining
    // twice.
    if (!std::exchange(enlisted_, true)) Service<MotionSystem<ParticleSystem>>().members.Add(*this);
}

void ParticleSystem::EmitDue() {
    // Counts only the part of the frame within `duration`: at 0.48 of 0.5, a frame of 0.03 counts
    // as 0.02. With a duration of 0, just the burst comes out.
    const float seconds = style.loop ? Time::Delta() : std::min(Time::Delta(), style.duration - playTime_);
    playTime_ += Time::Delta();
    // The fraction carries over: at 0.6 a frame, the second frame owes 1.2, emits one and keeps
    // 0.2.
    for (owed_ += style.rate * seconds; owed_ >= 1; --owed_) Emit();
    emitting_ = style.loop || playTime_ < style.duration;
}

void ParticleSystem::Emit() {
    const Vec3 direction = PickDirection(style);
    Mote mote{.origin = direction * style.radius,
              .velocity = direction * Pick(style.speed),
              .age = 0,
              .life = Pick(style.life),
              .size = Pick(style.size),
              .tilt = Pick(style.tilt),
              .spin = Pick(style.spin)};
    // Fixes the mote in the world at birth; a local one is converted whenever it is drawn. The 0
    // in the `Vec4` keeps the object's position out of the velocity.
    if (!style.local) {
        mote.origin = Object().LocalToWorld(mote.origin);
        mote.velocity = Object().WorldMatrix() * Vec4(mote.velocity, 0);
    }
    motes_.push_back(mote);
}

Vec3 ParticleSystem::PlaceOf(const Mote& mote) const {
    // The seconds of undamped flight that cover the same distance. With a drag of 2, an age of 1
    // gives about 0.43. Without drag the formula would divide by 0.
    const float coast = style.drag > 0 ? (1 - std::exp(-style.drag * mote.age)) / style.drag : mote.age;
    const Vec3 place = mote.origin + mote.velocity * coast;
    // Gravity is applied after the conversion, so that motes of a turned object still fall
    // straight down. Drag does not slow this part.
    return (style.local ? Object().LocalToWorld(place) : place) - kUp * (style.gravity * mote.age * mote.age / 2);
}

// Follows the rate of change of `PlaceOf`, so the two must be changed together for streaks to
// point along their flight.
Vec3 ParticleSystem::HeadingOf(const Mote& mote) const {
    const Vec3 velocity = mote.velocity * std::exp(-style.drag * mote.age);
    return Normalized((style.local ? Object().Rotation() * velocity : velocity) - kUp * (style.gravity * mote.age));
}

void ParticleSystem::DrawMote(RenderQueue& queue, const Mote& mote) const {
    const float lived = mote.age / mote.life;
    // Takes the x scale for all directions, so an unevenly scaled object does not distort its
    // particles.
    const float size =
        mote.size * Object().WorldScale().x * (style.sizeOverLife.Empty() ? 1 : style.sizeOverLife.At(lived));
    const float degrees = mote.tilt + mote.spin * mote.age;
    const Vec3 place = PlaceOf(mote);
    const Color color = style.color.At(lived);
    const Sprite* sprite = style.sprite ? style.sprite : &Sprite::Glow();
    const DrawBlend blend = style.additive ? DrawBlend::Additive : DrawBlend::Alpha;
    switch (style.look) {
        case Look::Billboard: return queue.AddBillboard(sprite, place, size, degrees, color, blend);
        case Look::Decal: return queue.AddDecal(sprite, place, size, degrees, color, blend);
        case Look::Streak:
            return queue.AddStreak(sprite, place, place + HeadingOf(mote) * (size * style.stretch), size, color, blend);
        case Look::Solid:
            // The three angles differ so that the mesh tumbles; `mesh` must be set for this look.
            const Mat4 placed = Compose(place, Euler(degrees, mote.tilt, degrees / 2), Vec3(size));
            return queue.AddMesh(*style.mesh, Material::Default(), placed, color);
    }
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleStyle style, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<ParticleSystem>(std::move(style));
}
