/*
 * Keeps colliders in a Bullet bounding volume tree that is brought up to date lazily. Adding or
 * moving one only marks its proxy as stale; the next query updates the stale ones and then
 * collects candidates on the wanted layers. Both queries fill the same `found_`, so each one
 * overwrites the results of the last.
 */
#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kSlack = 0.5F;  ///< How far a body may move before its leaf has to.

struct Collector : btDbvt::ICollide {
    Collector(std::vector<ColliderProxy*>& into, LayerMask wanted) : found(into), layers(wanted) { found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (layers.Contains(proxy->collider.Object().Layer())) found.push_back(proxy);
    }

    std::vector<ColliderProxy*>& found;
    LayerMask layers;
};

}  // namespace

void ColliderTree::Add(ColliderProxy& proxy) {
    // A serial other than 0 marks a proxy as belonging to this tree; `NoteMoved` ignores the
    // others.
    proxy.serial = ++lastSerial_;
    NoteMoved(proxy);
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    proxy.serial = 0;
    // A stale proxy is still listed for the next update and must leave that list too, or `CatchUp`
    // would reach it after its removal.
    if (std::exchange(proxy.stale, false)) std::erase(stale_, &proxy);
    if (proxy.leaf) tree_.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderTree::NoteMoved(ColliderProxy& proxy) {
    if (proxy.serial != 0 && !std::exchange(proxy.stale, true)) stale_.push_back(&proxy);
}

void ColliderTree::CatchUp() {
    for (ColliderProxy* proxy : stale_) Update(*proxy);
    stale_.clear();
}

void ColliderTree::Update(ColliderProxy& proxy) {
    const BodyPose pose = proxy.collider.WorldPose();
    const Vec3 scale = proxy.collider.Object().WorldScale();
    // The exchange comes first, so the new scale is stored even when the body is missing anyway. A
    // mere move keeps the body and only places it again.
    if (std::exchange(proxy.scale, scale) != scale || !proxy.body)
        proxy.body.emplace(proxy.collider.WorldShape(), pose);
    proxy.stale = false;
    proxy.revision = ++revision_;

    const Stopwatch::Lap lap(libraryTime_);
    proxy.body->Place(pose);
    btDbvtVolume volume = proxy.body->Volume();
    if (proxy.leaf) {
        // A leaf that no longer holds its body is refitted with 0.5 to spare on each side, so a
        // following move of 0.4 leaves the tree as it is. Candidates may therefore lie slightly
        // outside the query.
        tree_.update(proxy.leaf, volume, kSlack);
    } else {
        proxy.leaf = tree_.insert(volume, &proxy);
    }
}

ColliderTree::Candidates ColliderTree::Along(Vec3 from, Vec3 to, LayerMask layers) {
    CatchUp();
    const Stopwatch::Lap lap(libraryTime_);
    Collector collector(found_, layers);
    // A ray without length has no direction to test along, so it finds nothing.
    if (from != to) btDbvt::rayTest(tree_.m_root, ToBullet(from), ToBullet(to), collector);
    return found_;
}

ColliderTree::Candidates ColliderTree::Within(const btDbvtVolume& volume, LayerMask layers) {
    CatchUp();
    const Stopwatch::Lap lap(libraryTime_);
    Collector collector(found_, layers);
    tree_.collideTV(tree_.m_root, volume, collector);
    return found_;
}
