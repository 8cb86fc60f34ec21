#pragma once

#include "engine/core/Recycled.h"
#include "engine/motion/ParticleStyle.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Emits and draws particles, in game time. What is asked of one is asked of the systems below it too.
/// Deactivation stops and clears it.
class ParticleSystem final : public Drawable {
public:
    static constexpr FramePhase kPhase = FramePhase::Particles;

    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    /// Starts the emission afresh. It begins later in this frame, so the object may still be placed.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    /// Whether a particle lives or is still to come.
    bool HasLiveParticles() const;
    /// Of this system alone.
    int ParticleCount() const { return static_cast<int>(motes_.size()); }

    ParticleStyle style;

    /// For its `MotionSystem`.
    void Advance();
    void Draw(RenderQueue& queue) override;

protected:
    void OnDisable() override;

private:
    /// Only its birth is stored, and its place is worked out when it is drawn: an undrawn one costs next to nothing.
    struct Mote {
        Vec3 origin;
        Vec3 velocity;
        float age, life, size, tilt, spin;
    };
    using Motes = RecycledVector<Mote>;

    bool IsBusy() const { return emitting_ || !motes_.empty(); }
    void Start();
    void EmitDue();
    void Emit();
    Vec3 PlaceOf(const Mote& mote) const;
    Vec3 HeadingOf(const Mote& mote) const;
    void DrawMote(RenderQueue& queue, const Mote& mote) const;

    /// A system that plays again before its last particles are gone holds more than one play's worth. It gives its
    /// memory back when it rests, so that the next system to play again takes that memory rather than new.
    Motes motes_;
    float playTime_ = 0;
    float owed_ = 0;  ///< Particles that are due and not yet emitted.
    bool emitting_ = false;
    bool enlisted_ = false;
};

/// A new child of `parent` that carries a system.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleStyle style, Vec3 localPosition = {});
