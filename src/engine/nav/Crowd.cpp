#include "engine/nav/Crowd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kMaxWalkers = 128;
constexpr int kMaxPathCorners = 64;
constexpr int kMaxSearchNodes = 2048;

constexpr float kPlacingReach = 8;        ///< How far a walker is moved to get it onto the mesh.
constexpr float kDestinationReach = 256;  ///< How far off the mesh a destination may lie.
constexpr float kNeighbourRange = 5;
constexpr float kShortcutRange = 40;

constexpr float kAcceleration = 12;  ///< Full speeds per second.
constexpr float kBraking = 8;        ///< Speed allowed per unit of way left; stops overshooting at any speed.
constexpr float kGrowthRate = 4;     ///< Units of radius per second: neighbours make room without a jump.
constexpr float kPathEnd = 0.2F;     ///< This close to the end of its path a walker has reached it.

constexpr float kProgressTime = 0.15F;  ///< Progress is a gain of what full speed covers in this time.
constexpr float kPoliteTime = 0.25F;    ///< Seconds without progress after which a walker shoves those who stand.
constexpr float kPatience = 2;          ///< Seconds without progress after which it gives up.
constexpr float kHuddleRange = 7;       ///< This near the end, a stall against a standing walker means a full spot.
constexpr float kHuddlePatience = 0.6F;
constexpr float kContactGap = 0.25F;

constexpr float kShovedOff = 1;  ///< Beyond its stopping distance, one who had arrived steps back.

constexpr float kSettleTime = 1;
constexpr float kRestDistance = 0.001F;

constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

/// Two coarse rounds of samples are enough for open rooms. A bold walker brushes past others instead of dithering.
dtObstacleAvoidanceParams CoarseAvoidance(dtObstacleAvoidanceParams params) {
    params.velBias = 0.5F;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    params.horizTime = 0.75F;
    params.weightToi = 0.5F;
    return params;
}

float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(b - a));
}

Vec3 Offset(const dtCrowdAgent& from, const dtCrowdAgent& to) {
    return glm::make_vec3(to.npos) - glm::make_vec3(from.npos);
}

bool IsStanding(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_NONE;
}

std::span<const dtCrowdNeighbour> Neighbours(const dtCrowdAgent& agent) {
    return {agent.neis, agent.neis + agent.nneis};
}

}  // namespace

Crowd::Crowd(dtNavMesh& mesh, Stopwatch& libraryTime) : libraryTime_(libraryTime) {
    if (!crowd_.init(kMaxWalkers, 2 * NavBody::kRadius, &mesh) || dtStatusFailed(query_.init(&mesh, kMaxSearchNodes))) {
        throw std::runtime_error("the crowd could not be set up");
    }
    const dtObstacleAvoidanceParams avoidance = CoarseAvoidance(*crowd_.getObstacleAvoidanceParams(0));
    crowd_.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Crowd::Spot> Crowd::Nearest(Vec3 point, float reach) const {
    const Vec3 extents(reach, NavBody::kHeight, reach);
    Spot spot{};
    query_.findNearestPoly(&point.x, &extents.x, &filter_, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

void Crowd::Place(Walker& walker) {
    Remove(walker);
    const Stopwatch::Lap lap(libraryTime_);
    const std::optional<Spot> spot = Nearest(walker.position, kPlacingReach);
    if (!spot) return;

    dtCrowdAgentParams params{};
    params.radius = walker.radius;
    params.height = NavBody::kHeight;
    params.collisionQueryRange = kNeighbourRange;
    params.pathOptimizationRange = kShortcutRange;
    walker.slot = crowd_.addAgent(&spot->point.x, &params);
    if (walker.slot == Walker::kOffMesh) throw std::runtime_error("the crowd is full");
    walker.position = spot->point;
    walker.needsPath = true;
    Wake();
}

void Crowd::Remove(Walker& walker) {
    if (walker.slot != Walker::kOffMesh) crowd_.removeAgent(walker.slot);
    walker.LeaveMesh();
}

void Crowd::Push(Walker& walker, Vec3 offset) {
    if (walker.slot == Walker::kOffMesh) return;
    const Stopwatch::Lap lap(libraryTime_);
    dtCrowdAgent& agent = *crowd_.getEditableAgent(walker.slot);
    const Vec3 wanted = walker.position + offset;
    agent.corridor.movePosition(&wanted.x, &query_, &filter_);
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
    walker.position = glm::make_vec3(agent.npos);
    walker.shortestWay += glm::length(offset);  // Ground lost to a push is no stall.
    // A push is meant: one who had come to his destination stays where it puts him.
    if (walker.state == Walker::State::Arrived) walker.state = Walker::State::Stopped;
    Wake();
}

void Crowd::Refit(Walker& walker) {
    const Vec3 velocity = walker.velocity;
    Place(walker);
    if (walker.slot == Walker::kOffMesh) return;
    walker.velocity = velocity;
    std::copy_n(&velocity.x, 3, crowd_.getEditableAgent(walker.slot)->vel);
}

bool Crowd::Step(std::span<Walker* const> walkers, float seconds) {
    for (Walker* walker : walkers) Guide(*walker, seconds);
    if (awakeFor_ <= 0) return false;
    {
        const Stopwatch::Lap lap(libraryTime_);
        crowd_.update(seconds, nullptr);
    }
    bool moved = false;
    for (Walker* walker : walkers) moved |= ReadBack(*walker);
    awakeFor_ = moved ? awakeFor_ - seconds : 0;
    return true;
}

void Crowd::Guide(Walker& walker, float seconds) {
    if (walker.slot == Walker::kOffMesh) {
        walker.GiveUp();
        return;
    }
    dtCrowdAgent& agent = *crowd_.getEditableAgent(walker.slot);
    if (agent.params.radius != walker.radius) Resize(walker, agent, seconds);
    if (walker.state == Walker::State::Arrived && MustStepBack(walker, agent)) walker.SetOut();
    if (walker.state == Walker::State::Walking) Walk(walker, agent, seconds);
    if (walker.state != Walker::State::Walking && !IsStanding(agent)) Halt(walker, agent);
}

void Crowd::Walk(Walker& walker, dtCrowdAgent& agent, float seconds) {
    if (walker.needsPath) Plan(walker, agent);
    const float way = RemainingWay(agent);
    const float gap = FlatDistance(glm::make_vec3(agent.corridor.getTarget()), walker.destination);

    walker.stalledFor += seconds;
    if (way < walker.shortestWay - walker.speed * kProgressTime) {
        walker.shortestWay = way;
        walker.stalledFor = 0;
    }
    if (way + gap <= std::max(walker.stoppingDistance, kPathEnd)) {
        walker.state = Walker::State::Arrived;
    } else if (way <= kPathEnd || IsStuck(walker, agent, way)) {
        walker.GiveUp();
    } else {
        Steer(walker, agent, way);
    }
}

void Crowd::Steer(const Walker& walker, dtCrowdAgent& agent, float way) {
    // Detour creeps over the last two radii, which would pass for a stall. The speed limit makes up for that.
    const float creep = std::min(way / (2 * agent.params.radius), 1.0F);
    const bool dodges = creep == 1 && MustDodge(walker, agent);
    agent.params.maxSpeed = std::min(walker.speed, kBraking * way) / creep;
    agent.params.maxAcceleration = kAcceleration * walker.speed;
    agent.params.updateFlags = dodges ? kSteering | DT_CROWD_OBSTACLE_AVOIDANCE : kSteering;
    Wake();
}

Crowd::Route Crowd::Search(const Spot& start, Vec3 destination) {
    std::optional<Spot> goal = Nearest(destination, NavBody::kRadius);
    if (!goal) goal = Nearest(destination, kDestinationReach);
    Route route{.polygons = {start.polygon}, .count = 0, .end = goal.value_or(start).point, .isPartial = false};
    const dtPolyRef end = goal.value_or(start).polygon;
    query_.findPath(start.polygon, end, &start.point.x, &route.end.x, &filter_, route.polygons.data(), &route.count,
                    kMaxPathPolygons);
    route.count = std::max(route.count, 1);
    route.isPartial = route.polygons[route.count - 1] != end;
    if (route.isPartial)
        query_.closestPointOnPoly(route.polygons[route.count - 1], &destination.x, &route.end.x, nullptr);
    return route;
}

/// Searches at once, in place of the crowd's queue: that spreads a search over frames, in which a path's end misleads.
void Crowd::Plan(Walker& walker, dtCrowdAgent& agent) {
    const Stopwatch::Lap lap(libraryTime_);
    const Route route = Search({agent.corridor.getFirstPoly(), walker.position}, walker.destination);
    agent.corridor.setCorridor(&route.end.x, route.polygons.data(), route.count);
    // The search judges a polygon by one point of its edge; a neighbour may come closer.
    if (route.isPartial) agent.corridor.moveTargetPosition(&walker.destination.x, &query_, &filter_);

    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = agent.corridor.getLastPoly();
    std::copy_n(agent.corridor.getTarget(), 3, agent.targetPos);
    walker.needsPath = false;
    walker.shortestWay = std::numeric_limits<float>::max();
    walker.stalledFor = 0;
}

std::vector<Vec3> Crowd::Way(Vec3 from, Vec3 to) {
    const Stopwatch::Lap lap(libraryTime_);
    const std::optional<Spot> start = Nearest(from, kPlacingReach);
    if (!start) return {from};
    const Route route = Search(*start, to);
    std::array<Vec3, kMaxPathCorners> corners;
    int count = 0;
    query_.findStraightPath(&start->point.x, &route.end.x, route.polygons.data(), route.count, &corners[0].x, nullptr,
                            nullptr, &count, kMaxPathCorners);
    return {corners.begin(), corners.begin() + std::max(count, 1)};
}

float Crowd::RemainingWay(const dtCrowdAgent& agent) {
    const Stopwatch::Lap lap(libraryTime_);
    const dtPathCorridor& corridor = agent.corridor;
    std::array<Vec3, kMaxPathCorners> corners;
    int count = 0;
    query_.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                            &corners[0].x, nullptr, nullptr, &count, kMaxPathCorners);
    float way = 0;
    for (int i = 1; i < count; ++i) way += FlatDistance(corners[i - 1], corners[i]);
    return way;
}

bool Crowd::IsStuck(const Walker& walker, const dtCrowdAgent& agent, float way) {
    if (walker.stalledFor > kPatience) return true;
    if (walker.stalledFor < kHuddlePatience || way > kHuddleRange) return false;
    return std::ranges::any_of(Neighbours(agent), [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = *crowd_.getAgent(neighbour.idx);
        const float reach = agent.params.radius + other.params.radius + kContactGap;
        return IsStanding(other) && Length(Offset(agent, other)) < reach;
    });
}

/// Those who go the same way need no dodging, which would only have them brake for each other.
bool Crowd::MustDodge(const Walker& walker, const dtCrowdAgent& agent) {
    const Vec3 heading = glm::make_vec3(agent.dvel);
    return std::ranges::any_of(Neighbours(agent), [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = *crowd_.getAgent(neighbour.idx);
        if (Dot(heading, Offset(agent, other)) <= 0) return false;
        return IsStanding(other) ? walker.stalledFor < kPoliteTime : Dot(heading, glm::make_vec3(other.dvel)) < 0;
    });
}

/// One who was shoved off the spot he had come to steps back to it once those on their way around him have passed,
/// unless another now stands on it.
bool Crowd::MustStepBack(const Walker& walker, const dtCrowdAgent& agent) {
    const float off = FlatDistance(walker.position, walker.destination);
    if (off <= std::max(walker.stoppingDistance, kPathEnd) + kShovedOff) return false;
    const auto isPassing = [&](const dtCrowdNeighbour& neighbour) {
        return !IsStanding(*crowd_.getAgent(neighbour.idx));
    };
    return std::ranges::none_of(Neighbours(agent), isPassing) && !IsTaken(walker.destination, agent);
}

bool Crowd::IsTaken(Vec3 spot, const dtCrowdAgent& agent) {
    for (int slot = 0; slot < crowd_.getAgentCount(); ++slot) {
        const dtCrowdAgent& other = *crowd_.getAgent(slot);
        if (&other == &agent || !other.active || !IsStanding(other)) continue;
        if (FlatDistance(glm::make_vec3(other.npos), spot) < other.params.radius) return true;
    }
    return false;
}

void Crowd::Halt(Walker& walker, dtCrowdAgent& agent) {
    crowd_.resetMoveTarget(walker.slot);
    agent.params.updateFlags = 0;
    std::fill_n(agent.vel, 3, 0.0F);
    walker.velocity = Vec3(0);
}

void Crowd::Resize(const Walker& walker, dtCrowdAgent& agent, float seconds) {
    agent.params.radius = std::min(walker.radius, agent.params.radius + kGrowthRate * seconds);
    Wake();
}

bool Crowd::ReadBack(Walker& walker) {
    if (walker.slot == Walker::kOffMesh) return false;
    const dtCrowdAgent& agent = *crowd_.getAgent(walker.slot);
    const Vec3 before = walker.position;
    walker.position = glm::make_vec3(agent.npos);
    walker.velocity = glm::make_vec3(agent.vel);
    return FlatDistance(before, walker.position) > kRestDistance;
}

void Crowd::Wake() {
    awakeFor_ = kSettleTime;
}
