#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetLoad.h"
#include "engine/core/Listener.h"
#include "engine/scene/Template.h"

/// Every asset under its address: `Service<AssetCatalogue>()`. An asset is made when it is first asked for and lasts
/// for the run, so a pointer to it may be kept. An unknown address, or an asset of another type, gives null and is a
/// miss (`Log::Miss`): silent in a player's build, an error in tests and tools.
///
/// Asynchronous requests complete on the frame loop in the order they were made, never inside the requesting call.
class AssetCatalogue {
public:
    using Labels = std::vector<std::string>;

    AssetCatalogue();

    /// `load` returns a `T`, a smart pointer to one, or a plain pointer to one that outlives the run.
    /// Throws when the address is taken.
    template <class T, class Loader>
    void Add(std::string address, Labels labels, Loader load) {
        Insert(std::move(address), {&typeid(T), std::move(labels), [load] { return Hold<T>(load()); }});
    }
    void AddTemplate(std::string address, Labels labels, Template source);

    bool Contains(std::string_view address) const { return entries_.contains(address); }

    /// At once, for code that builds scenes.
    template <class T>
    const T* Get(std::string_view address) {
        const std::any asset = Fetch(address, typeid(T));
        return asset.has_value() ? std::any_cast<const T*>(asset) : nullptr;
    }

    /// `onComplete` is dropped when its owner is destroyed first.
    template <class T>
    AssetLoad Load(std::string address, Listener<const T*> onComplete = {}) {
        return Request([this, address = std::move(address), onComplete](AssetLoad::State& load) {
            const T* asset = Get<T>(address);
            if (asset) load.assets.emplace_back(asset);
            onComplete(asset);
        });
    }

    /// Loads every `T` that bears the label, or without a `T` every asset that does.
    template <class T = void>
    AssetLoad LoadGroup(std::string label) {
        return RequestGroup(std::move(label), typeid(T));
    }

    /// Places an instance of a template in world space. Nothing is made when `parent` is destroyed first.
    AssetLoad Instantiate(std::string address, Vec3 position, Quat rotation, Ref<SceneObject> parent);

private:
    struct Held {
        std::any pointer;  ///< A `const T*`.
        std::shared_ptr<const void> owner;
    };

    struct Entry {
        const std::type_info* type;
        Labels labels;
        std::function<Held()> load;
        Held held;
    };

    struct Pending {
        AssetLoad load;
        std::function<void(AssetLoad::State&)> work;
    };

    template <class T, class Loaded>
    static Held Hold(Loaded loaded) {
        if constexpr (std::is_pointer_v<Loaded>) {
            return {static_cast<const T*>(loaded)};
        } else if constexpr (std::is_same_v<Loaded, T>) {
            return Hold<T>(std::make_shared<const T>(std::move(loaded)));
        } else {
            const T* asset = loaded.get();
            return {asset, std::move(loaded)};
        }
    }

    void Insert(std::string address, Entry entry);
    static bool Fits(const Entry& entry, const std::type_info& type) {
        return type == typeid(void) || type == *entry.type;
    }
    std::any Fetch(std::string_view address, const std::type_info& type);
    static std::any Loaded(Entry& entry);
    AssetLoad Request(std::function<void(AssetLoad::State&)> work);
    AssetLoad RequestGroup(std::string label, const std::type_info& type);
    void CompletePending();

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Pending> pending_;
};
