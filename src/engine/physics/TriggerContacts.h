#pragma once

#include <array>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderTree.h"

/// Finds what has entered each trigger at every physics step, and tells the handlers. Private to the engine.
class TriggerContacts {
public:
    TriggerContacts(ColliderTree& colliders, Stopwatch& libraryTime);

    void Add(ColliderProxy& trigger);
    void Remove(ColliderProxy& trigger);
    void Limit(int layer, LayerMask touched);

private:
    struct Trigger {
        ColliderProxy* proxy;
        std::optional<Vec3> start;  ///< Where its next sweep begins.
    };

    /// The serials of a trigger and of what it touches.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        float fraction;
        Pair pair;
        Ref<Collider> trigger;
        Ref<Collider> other;
        const ColliderProxy* triggerProxy;
        const ColliderProxy* otherProxy;
    };

    void AnchorNewTriggers();
    void Step();
    void MeasureTravel();
    void Sweep(ColliderProxy& trigger);
    void MoveBody(CollisionBody& body, Vec3 position) const;
    std::optional<float> Meet(ColliderProxy& trigger, ColliderProxy& other) const;
    bool Concerns(const ColliderProxy& trigger, const ColliderProxy& other) const;
    void Note(float fraction, const ColliderProxy& trigger, const ColliderProxy& other);
    void KeepOnlyNew();
    static void Deliver(const Contact& contact);

    ColliderTree& colliders_;
    Stopwatch& libraryTime_;
    std::array<LayerMask, Layers::kCount> limits_;
    std::vector<Trigger> triggers_;
    std::vector<Contact> contacts_;
    std::vector<Pair> touching_;  ///< Sorted, as is the next.
    std::vector<Pair> touchingBefore_;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t restingRevision_ = 0;  ///< A body no newer than this stood still all through the last step too.
};
