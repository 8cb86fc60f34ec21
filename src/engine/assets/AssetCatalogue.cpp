/*
 * Keeps a loader under each address and caches what it gives. Direct lookups go through Fetch,
 * which checks the type before it loads; asynchronous ones are queued by Request and run by
 * CompletePending, which the constructor hooks to the frame's Assets phase. The caller's handle
 * shares its state with the queued copy, and that is how results, release and completion pass
 * between them.
 */
#include "engine/assets/AssetCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

AssetCatalogue::AssetCatalogue() {
    World::Current().At(FramePhase::Assets).Add(this, &AssetCatalogue::CompletePending);
}

void AssetCatalogue::AddTemplate(std::string address, Labels labels, Template source) {
    Add<Template>(std::move(address), std::move(labels), [source] { return source; });
}

AssetLoad AssetCatalogue::Instantiate(std::string address, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    // Without a parent it belongs to the scene that asked, and must not turn up in the next one.
    const Ref<SceneObject> home = parent ? parent : Ref(World::Current().SceneRoot());
    // The Refs are captured and tested only when the request runs, so a home destroyed in the
    // meantime leaves the instance empty.
    return Request([=, this](AssetLoad::State& load) {
        const auto* source = Get<Template>(address);
        if (source && home) load.instance = ::Instantiate(*source, position, rotation, parent);
    });
}

void AssetCatalogue::Insert(std::string address, Entry entry) {
    // Without this test emplace would silently keep the first entry and drop the second.
    if (Contains(address)) throw std::logic_error("two assets have the address " + address);
    entries_.emplace(std::move(address), std::move(entry));
}

std::any AssetCatalogue::Fetch(std::string_view address, const std::type_info& type) {
    const auto found = entries_.find(address);
    if (found == entries_.end()) {
        Log::Miss(std::nullopt, "no asset has the address {}", address);
        return {};
    }
    if (!Fits(found->second, type)) {
        Log::Miss(std::nullopt, "the asset at {} is no {}", address, TypeName(type));
        return {};
    }
    return Loaded(found->second);
}

std::any AssetCatalogue::Loaded(Entry& entry) {
    // A loader that throws is logged, and counts as an asset that is not there.
    if (!entry.held.pointer.has_value()) Guard(nullptr, [&] { entry.held = entry.load(); });
    return entry.held.pointer;
}

AssetLoad AssetCatalogue::Request(std::function<void(AssetLoad::State&)> work) {
    AssetLoad load;
    load.state_ = std::make_shared<AssetLoad::State>();
    pending_.push_back({load, std::move(work)});
    return load;
}

AssetLoad AssetCatalogue::RequestGroup(std::string label, const std::type_info& type) {
    return Request([this, label = std::move(label), &type](AssetLoad::State& load) {
        for (auto& [address, entry] : entries_) {
            // A failed loader adds an empty any, which Results skips.
            if (std::ranges::count(entry.labels, label) > 0 && Fits(entry, type)) load.assets.push_back(Loaded(entry));
        }
    });
}

void AssetCatalogue::CompletePending() {
    // The list is taken out first, so a request made by the work itself joins a fresh one and
    // waits for the next pass.
    for (const Pending& request : std::exchange(pending_, {})) {
        if (request.load) Guard(nullptr, [&] { request.work(*request.load.state_); });
        request.load.state_->done = true;
    }
}
