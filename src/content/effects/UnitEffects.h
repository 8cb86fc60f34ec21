#pragma once

#include "engine/core/Color.h"

class ParticleSystem;
class SceneObject;

// Effects about a figure, or a thing of its size, that stands on `parent`. Play them with a feedback's particle step.

/// A ring of dust at the feet: a landing, an arrival or a fall.
ParticleSystem& AddDustPuff(SceneObject& parent);
/// Rising plus signs, for health or for a shield.
ParticleSystem& AddHealSparkle(SceneObject& parent, Color color);
/// Stars about the head, until they are stopped.
ParticleSystem& AddStunStars(SceneObject& parent);
/// A golden ring and a fountain of stars: a merge or an upgrade.
ParticleSystem& AddStarBurst(SceneObject& parent);
/// Tumbling chips and dust: a door, a safe or a pane that breaks.
ParticleSystem& AddDebris(SceneObject& parent, Color color);
