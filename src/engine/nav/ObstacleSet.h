#pragma once

#include <vector>

#include "engine/nav/WalkMesh.h"

class NavObstacle;

/// The live obstacles, and which of them the mesh has yet to hear of. Private to the engine.
class ObstacleSet {
public:
    struct Changes {
        bool cut = false;
        bool opened = false;
    };

    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);
    void NoteMoved(const NavObstacle& obstacle);
    /// For a new mesh, out of which nothing is cut.
    void ForgetCuts();

    bool HasNews() const { return hasNews_; }
    /// Once a frame, so that an obstacle that is not moved between two calls is at rest.
    Changes ApplyTo(WalkMesh& mesh);

private:
    struct Entry {
        const NavObstacle* obstacle;
        NavCutout cutout;  ///< As it was cut.
        dtObstacleRef cut = 0;
        bool moving = false;
        bool unsettled = false;  ///< Has moved since it was cut.
    };

    void Follow(Entry& entry);
    std::vector<Entry>::iterator Find(const NavObstacle& obstacle);

    std::vector<Entry> entries_;
    std::vector<dtObstacleRef> abandoned_;
    bool hasNews_ = false;
};
