/*
 * Sweeps each trigger, once per physics step, from where it stood in the last step to where it
 * stands now, and tells handlers what it newly touches. Triggers without a starting point get one
 * just before the step. The step measures all travel, collects contacts, drops the pairs already
 * touching in the step before, and delivers the rest by fraction. Tree revisions let pairs at rest
 * reuse the last answer.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

TriggerContacts::TriggerContacts(ColliderTree& colliders, Stopwatch& libraryTime)
    : colliders_(colliders), libraryTime_(libraryTime) {
    limits_.fill(kAllLayers);
    World::Current().At(FramePhase::BeforePhysicsStep).Add(this, &TriggerContacts::AnchorNewTriggers);
    World::Current().At(FramePhase::PhysicsStep).Add(this, &TriggerContacts::Step);
}

void TriggerContacts::Add(ColliderProxy& trigger) {
    triggers_.push_back({&trigger, std::nullopt});
}

void TriggerContacts::Remove(ColliderProxy& trigger) {
    std::erase_if(triggers_, [&](const Trigger& added) { return added.proxy == &trigger; });
}

void TriggerContacts::Limit(int layer, LayerMask touched) {
    limits_.at(layer) = touched;
    // A resting pair that the old limits kept apart has no entry in touching_ and would stay
    // unseen. At 0, both revisions make Meet test every changed body afresh.
    lastRevision_ = restingRevision_ = 0;
}

/// A pooled projectile is switched on where it last ended and then put at the muzzle. Its flight starts only there.
void TriggerContacts::AnchorNewTriggers() {
    for (Trigger& trigger : triggers_) {
        if (!trigger.start) trigger.start = trigger.proxy->collider.WorldPose().position;
    }
}

void TriggerContacts::Step() {
    contacts_.clear();
    if (!triggers_.empty()) MeasureTravel();
    for (const Trigger& trigger : triggers_) Sweep(*trigger.proxy);
    // A body counts as resting only after two steps. If the tree stood at 5, then 8, a body of
    // revision 8 is tested once more in the third step, because its last contacts may lie along
    // its path and not where it stopped.
    restingRevision_ = std::exchange(lastRevision_, colliders_.Revision());
    KeepOnlyNew();
    std::ranges::sort(contacts_, {}, [](const Contact& c) { return std::tie(c.fraction, c.pair); });
    // The loops over triggers_ are finished here, so a handler that causes one to be added or
    // removed does not disturb them.
    for (const Contact& contact : contacts_) Deliver(contact);
}

void TriggerContacts::MeasureTravel() {
    colliders_.CatchUp();
    // All travel must be known before the first sweep, since Concerns compares that of two
    // triggers.
    for (Trigger& trigger : triggers_) {
        const CollisionBody& body = *trigger.proxy->body;
        const Vec3 position = body.Position();
        // A trigger that still has no start gets no travel in this step and is tested only where
        // it stands.
        trigger.proxy->travel = body.IsConvex() ? position - trigger.start.value_or(position) : Vec3(0);
        trigger.start = position;
    }
}

void TriggerContacts::Sweep(ColliderProxy& trigger) {
    CollisionBody& body = *trigger.body;
    const Vec3 end = body.Position();
    const LayerMask layers = limits_[trigger.collider.Object().Layer()];
    // The body already stands at its end, so the volume reaches backwards along the travel.
    const auto candidates = colliders_.Within(body.SweptVolume(-trigger.travel), layers);

    // Sweeping runs forwards from the start: a trigger now at x = 10 with travel 8 goes back to 2.
    // This moves the body alone; the tree is not told.
    MoveBody(body, end - trigger.travel);
    for (ColliderProxy* other : candidates) {
        if (!Concerns(trigger, *other)) continue;
        const std::optional<float> fraction = Meet(trigger, *other);
        if (!fraction) continue;
        Note(*fraction, trigger, *other);
        // Noting the pair both ways lets each trigger's handler hear of it, and lets Meet find it
        // later whichever of the two asks.
        if (other->collider.IsTrigger()) Note(*fraction, *other, trigger);
    }
    // Later sweeps test against this body and need it at its end.
    MoveBody(body, end);
}

void TriggerContacts::MoveBody(CollisionBody& body, Vec3 position) const {
    const Stopwatch::Lap lap(libraryTime_);
    body.MoveTo(position);
}

/// How far into its travel the trigger touches the other. Two bodies at rest are as they were, without a test.
std::optional<float> TriggerContacts::Meet(ColliderProxy& trigger, ColliderProxy& other) const {
    if (std::max(trigger.revision, other.revision) <= restingRevision_) {
        // During the sweeps touching_ still holds the last step's pairs, sorted; KeepOnlyNew
        // replaces them afterwards.
        const bool touching = std::ranges::binary_search(touching_, Pair(trigger.serial, other.serial));
        return touching ? std::optional(0.0F) : std::nullopt;
    }
    const Stopwatch::Lap lap(libraryTime_);
    const std::optional<Impact> impact = trigger.body->Sweep(trigger.travel, *other.body);
    return impact ? std::optional(impact->fraction) : std::nullopt;
}

bool TriggerContacts::Concerns(const ColliderProxy& trigger, const ColliderProxy& other) const {
    const SceneObject& own = trigger.collider.Object();
    const SceneObject& theirs = other.collider.Object();
    // The search applied the trigger's own limits; this checks the other side's, as either layer
    // can rule the contact out.
    if (&own == &theirs || !limits_[theirs.Layer()].Contains(own.Layer())) return false;
    // Of two triggers the faster one finds the contact, since only its sweep can tell when it happened.
    return !other.collider.IsTrigger() ||
           std::pair(SqrLength(trigger.travel), trigger.serial) > std::pair(SqrLength(other.travel), other.serial);
}

void TriggerContacts::Note(float fraction, const ColliderProxy& trigger, const ColliderProxy& other) {
    contacts_.push_back({fraction, {trigger.serial, other.serial}, trigger.collider, other.collider, &trigger, &other});
}

// With (3, 1) touching before and (3, 1) and (5, 1) found now, only (5, 1) is left to deliver. The
// new list must be filled before the erase, or a lasting contact would be missing from it and be
// reported again later. A pair that parts for a step counts as new when it meets again.
void TriggerContacts::KeepOnlyNew() {
    touching_.swap(touchingBefore_);
    touching_.clear();
    for (const Contact& contact : contacts_) touching_.push_back(contact.pair);
    std::ranges::sort(touching_);
    std::erase_if(contacts_, [this](const Contact& c) { return std::ranges::binary_search(touchingBefore_, c.pair); });
}

void TriggerContacts::Deliver(const Contact& contact) {
    // An earlier handler may have destroyed either one, switched it off, or even put it to a new use.
    if (!contact.trigger || !contact.other) return;
    // Switching off sets the serial to 0 and switching on gives a new one, so neither matches the
    // pair noted during the sweep.
    if (Pair(contact.triggerProxy->serial, contact.otherProxy->serial) != contact.pair) return;

    const SceneObject& object = contact.trigger->Object();
    const Ref<TriggerHandler> handler = object.GetInParents<TriggerHandler>();
    if (handler) Guard(&object, [&] { handler->OnTriggerEntered(*contact.other); });
}
