#pragma once

#include "engine/core/Color.h"

class MeshBuilder;
class SceneObject;

enum class PropKind {
    Solid,    ///< Stops walkers and shots until it is shot to pieces.
    Sliding,  ///< Skids away from a bullet and breaks on the next. It is light, and holds nobody up.
    Glass     ///< Stops walkers, and shatters as a bullet passes through.
};

/// A piece of furniture. Its model stands on the origin and faces -z.
struct PropDesign {
    const char* name;
    PropKind kind;
    Vec3 size;    ///< Of its collider.
    Color chips;  ///< What flies when it breaks.
    void (*model)(MeshBuilder&);
    void (*addMovingParts)(SceneObject& model) = nullptr;
};

/// Makes `root` a piece of furniture that takes part in the fight.
void BuildProp(SceneObject& root, const PropDesign& design);
/// Makes `root` show it, and no more.
void BuildScenery(SceneObject& root, const PropDesign& design);
