/*
 * Owns the mesh and the crowd and advances them once a frame. A step first applies news of
 * obstacles, then takes over objects that were moved from outside, then moves the crowd and writes
 * the results back to the objects. `agents_` and `walkers_` are raw pointers to the same agents,
 * so an agent must be removed before it dies. Without a mesh there is no crowd, and agents that
 * want to walk give up.
 */
#include "engine/nav/NavWorld.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/World.h"

namespace {

constexpr float kLongestCrowdStep = 0.034F;  ///< Steering overshoots in longer steps.
constexpr float kBlockingRange = 5;          ///< Within it, an agent that leaves may have been in the way.

}  // namespace

NavWorld::NavWorld() {
    World::Current().At(FramePhase::Crowd).Add(this, &NavWorld::Step);
}

void NavWorld::Bake(const NavGeometry& geometry) {
    Clear();
    {
        const Stopwatch::Lap lap(libraryTime_);
        mesh_.emplace(geometry);
        crowd_.emplace(mesh_->Polygons(), libraryTime_);
        obstacles_.ApplyTo(*mesh_);
    }
    // Agents that were added before there was a mesh, or that left the old one, find their place
    // on the new one here.
    RefitAgents(true);
}

void NavWorld::Clear() {
    // Slots belong to the crowd that is about to go, so the walkers must drop them first. The
    // crowd in turn is built on the mesh's polygons and goes before it.
    for (Walker* walker : walkers_) walker->LeaveMesh();
    crowd_.reset();
    mesh_.reset();
    obstacles_.ForgetCuts();
}

void NavWorld::Add(NavAgent& agent) {
    agents_.push_back(&agent);
    walkers_.push_back(&agent.walker_);
}

void NavWorld::Remove(NavAgent& agent) {
    if (crowd_) crowd_->Remove(agent.walker_);
    std::erase(agents_, &agent);
    std::erase(walkers_, &agent.walker_);
    // The leaving agent is already out of the list, so only the others are woken.
    for (Walker* other : walkers_) {
        if (Distance(other->position, agent.walker_.position) < kBlockingRange) other->TryAgain();
    }
}

std::vector<Vec3> NavWorld::Way(const NavAgent& agent) {
    const Vec3 from = agent.Object().Position();
    if (!crowd_) return {from};
    return crowd_->Way(from, agent.walker_.destination);
}

void NavWorld::Push(NavAgent& agent, Vec3 offset) {
    if (!crowd_) return;
    TakePlacement(agent);
    crowd_->Push(agent.walker_, offset);
    agent.MoveObject();
}

void NavWorld::Step() {
    if (!crowd_) {
        for (Walker* walker : walkers_) walker->GiveUp();
        return;
    }
    if (obstacles_.HasNews()) ApplyObstacles();
    for (NavAgent* agent : agents_) TakePlacement(*agent);
    if (Time::Delta() > 0) MoveCrowd(Time::Delta());
}

void NavWorld::ApplyObstacles() {
    const ObstacleSet::Changes changes = [this] {
        const Stopwatch::Lap lap(libraryTime_);
        return obstacles_.ApplyTo(*mesh_);
    }();
    if (changes.cut || changes.opened) RefitAgents(changes.opened);
}

void NavWorld::RefitAgents(bool wayOpened) {
    for (NavAgent* agent : agents_) {
        Walker& walker = agent->walker_;
        // The result does not matter here, because each walker is refitted whether or not its
        // object was moved.
        agent->TakePlacement();
        crowd_->Refit(walker);
        agent->MoveObject();
        if (wayOpened) walker.TryAgain();
    }
}

void NavWorld::TakePlacement(NavAgent& agent) {
    if (!agent.TakePlacement()) return;
    crowd_->Place(agent.walker_);
    agent.MoveObject();
}

void NavWorld::MoveCrowd(float seconds) {
    // A frame of 0.1 seconds gives 2.94, rounded up to 3 steps of about 0.033 seconds each.
    const int steps = CeilToInt(seconds / kLongestCrowdStep);
    bool moved = false;
    for (int i = 0; i < steps; ++i) moved |= crowd_->Step(walkers_, seconds / static_cast<float>(steps));
    if (!moved) return;
    for (NavAgent* agent : agents_) {
        agent->TurnObject(seconds);
        agent->MoveObject();
    }
}
