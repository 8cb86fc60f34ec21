/*
 * Collects the comings, goings and moves of obstacles and turns them into cuts and restorations
 * when `ApplyTo` is called. An entry without a cut is waiting for one; a cut whose obstacle has
 * gone or moved waits in `abandoned_` until the mesh restores it.
 */
#include "engine/nav/ObstacleSet.h"

#include <algorithm>

#include "engine/nav/NavObstacle.h"

void ObstacleSet::Add(const NavObstacle& obstacle) {
    entries_.push_back({&obstacle});
    hasNews_ = true;
}

void ObstacleSet::Remove(const NavObstacle& obstacle) {
    const auto entry = Find(obstacle);
    if (entry == entries_.end()) return;
    if (entry->cut) abandoned_.push_back(entry->cut);
    entries_.erase(entry);
    hasNews_ = true;
}

void ObstacleSet::NoteMoved(const NavObstacle& obstacle) {
    const auto entry = Find(obstacle);
    if (entry != entries_.end()) entry->moving = entry->unsettled = hasNews_ = true;
}

void ObstacleSet::ForgetCuts() {
    abandoned_.clear();
    for (Entry& entry : entries_) entry = {entry.obstacle};
    hasNews_ = true;
}

ObstacleSet::Changes ObstacleSet::ApplyTo(WalkMesh& mesh) {
    // Cleared first, because `Follow` sets it again for an obstacle that is still moving.
    hasNews_ = false;
    for (Entry& entry : entries_) {
        if (entry.unsettled) Follow(entry);
    }
    Changes changes{.opened = !abandoned_.empty()};
    for (const dtObstacleRef cut : abandoned_) mesh.Restore(cut);
    abandoned_.clear();
    for (Entry& entry : entries_) {
        // A new obstacle is cut out at once, even while it moves; it is cut afresh after it has
        // come to rest.
        if (entry.cut) continue;
        entry.cutout = entry.obstacle->WorldCutout();
        entry.cut = mesh.Cut(entry.cutout);
        changes.cut = true;
    }
    mesh.Settle();
    return changes;
}

void ObstacleSet::Follow(Entry& entry) {
    const NavCutout now = entry.obstacle->WorldCutout();  // Reading the transform also arms the next notice of a move.
    // After a move the first call clears `moving` but leaves the entry unsettled. If no move is
    // noted before the second call, the entry settles there and its old cut is given up, to be
    // replaced in that same call.
    entry.unsettled = std::exchange(entry.moving, false);
    if (entry.unsettled) {
        hasNews_ = true;
    } else if (entry.cut && now != entry.cutout) {
        abandoned_.push_back(std::exchange(entry.cut, 0));
    }
}

std::vector<ObstacleSet::Entry>::iterator ObstacleSet::Find(const NavObstacle& obstacle) {
    return std::ranges::find(entries_, &obstacle, &Entry::obstacle);
}
