#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

class Animator;
class MeshRenderer;
class SceneObject;

/// An animated toy person, about 4 tall, that stands on its parent's origin and faces +z.
struct Figure {
    /// A soldier's recoil or baton swing. Play it with a feedback's `Animate` step: it adds to whatever else runs.
    static constexpr const char* kAttackClip = "Attack";

    SceneObject& root;  ///< Carries the animator and holds every renderer. No clip moves it, so feedbacks may.
    Animator& animator;
    /// Where a soldier's weapon ends at rest. Shots start here, so it is no part of the figure and no pose moves it.
    Ref<SceneObject> muzzle;
    std::vector<Ref<MeshRenderer>> renderers;
};

/// The soldiers that have a figure are the cards from 1 to this.
int SoldierCount();
const char* SoldierName(int cardId);

/// A soldier, with the triggers "Idle", "Walk", "Run", "Reload", "KickDoor" and "Die".
/// The uniform is navy until the enemy's material keyword turns it red.
Figure AddSoldierFigure(SceneObject& parent, int cardId);
/// The enemy leader, with the triggers "Idle", "Afraid" and "Surrender".
Figure AddLeaderFigure(SceneObject& parent);
/// A leader after his arrest, with the triggers "CrouchIdle" and "Run".
Figure AddPrisonerFigure(SceneObject& parent);

/// The colour of a soldier's trim and shots.
Color TrimColor(int cardId);
