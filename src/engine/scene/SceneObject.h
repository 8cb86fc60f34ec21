#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/ChildRange.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

class Component;

/// Whether a search also looks into objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a transform, children and components. Setters return the object, so they chain.
class SceneObject final : public Referable {
public:
    /// A new, empty object at the top of the scene.
    static SceneObject& Create(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    SceneObject& SetName(std::string name);
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    int Layer() const { return layer_; }
    SceneObject& SetLayer(int layer);
    SceneObject& SetLayer(std::string_view name) { return SetLayer(Layers::Get(name)); }
    const std::string& Tag() const { return tag_; }
    SceneObject& SetTag(std::string tag);
    /// The template that this object is the root of, if any.
    const Template& Source() const { return source_; }

    // Life

    /// This object's own switch.
    bool IsActive() const { return active_; }
    /// Whether it and all its ancestors are active, in a finished tree.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    SceneObject& SetActive(bool active);
    /// With all its children, at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Moves it to the top of the objects that scene loads leave alone.
    void KeepAcrossScenes();

    // Tree

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// An empty parent means the top of the scene.
    SceneObject& SetParent(Ref<SceneObject> parent, bool keepWorldPlacement = true);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    ChildRange Children() const { return ChildRange(children_); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    /// Follows names down from here, as in "Style/Enemy"; inactive objects count.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name anywhere below this one; inactive objects count.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True for this object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    SceneObject& SetSiblingIndex(int index);
    SceneObject& SetAsLastSibling() { return SetSiblingIndex(parent_->ChildCount() - 1); }

    // Transform

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Exact unless an unevenly scaled ancestor has a rotated child on the way here.
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(Vec3 point) const;
    const Mat4& WorldMatrix() const {
        if (worldStale_) RefreshWorld();
        return worldMatrix_;
    }

    // Components. A search takes a component class or an interface, and goes depth first in child order.

    /// On an object that is active in a finished tree, the component's creation and enable hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = As<T>(component.get())) return found;
        }
        return {};
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this object or below it.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !active_) return {};
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        ForEachInChildren<T>([&](T& found) { all.emplace_back(found); }, search);
        return all;
    }

    /// Visits every `T` on this object.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert): visits may add more
            if (auto* found = As<T>(components_[i].get())) visit(*found);
        }
    }

    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !active_) return;
        ForEach<T>(visit);
        for (SceneObject& child : Children()) child.ForEachInChildren<T>(visit, search);
    }

private:
    /// A class that nothing derives from is told by its type alone, at a fraction of what a cast costs: the
    /// renderers and particles of a unit are searched in every frame of a hit.
    /// `Base`, always `Component`, is a parameter so that it need only be complete where this is used.
    template <class T, class Base = Component>
    static T* As(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    friend class Component;
    friend class Template;
    friend class World;
    friend SceneObject& Instantiate(const Template&, Ref<SceneObject>);
    friend SceneObject& Instantiate(const Template&, Vec3, Quat, Ref<SceneObject>);
    friend SceneObject& Copy(const SceneObject&, Ref<SceneObject>);

    explicit SceneObject(std::string name);

    static SceneObject& BuildAsleep(const Template& source, Ref<SceneObject> parent);
    static SceneObject& BuildSpecimen(const Template& source);
    void BuildFrom(const Template& source);
    SceneObject& Wake();

    void Adopt(std::unique_ptr<Component> component);
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void NotifyHierarchyChanged();

    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void Retire();

    void MarkMoved();
    void RefreshWorld() const;

    std::string name_;
    std::string tag_;
    Template source_;
    SceneObject* parent_ = nullptr;  ///< Null only for the world's own roots, and once destroyed.
    ChildRange::List children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    mutable bool worldStale_ = true;

    int layer_ = Layers::kDefault;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool asleep_ = false;  ///< Still being built, or being destroyed: inactive whatever its switch says.
    bool dying_ = false;
};
