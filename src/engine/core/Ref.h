#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class Referable;

namespace detail {

struct RefSlot {
    Referable* target;
    std::uint32_t generation;
    std::uint32_t nextFree;
};

/// Slot 0 is never handed out, so that a zeroed handle is empty without a test of its own.
extern RefSlot* refSlots;

struct RefHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Referable* Target() const { return refSlots[slot].generation == generation ? refSlots[slot].target : nullptr; }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// The base of whatever a `Ref` can point at.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// False once destroyed. The memory of a destroyed scene object lasts to the frame's end.
    bool IsAlive() const { return handle_.slot != 0; }

protected:
    /// Empties every `Ref` to this now, ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    detail::RefHandle handle_;
};

/// A reference that is safe to keep: it reads as empty once its target is destroyed, and using an empty one throws.
/// `T` is a `Referable`, or an interface that one implements. It may be incomplete where the `Ref` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(HandleOf(target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : handle_(HandleOf(&target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : handle_(other.handle_) {}

    /// The target, or null. Not to be kept across a frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(handle_.Target());
        } else {
            return dynamic_cast<T*>(handle_.Target());
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle_.Target() != nullptr; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(handle_.Target());
    }

    /// All empty references are equal.
    friend bool operator==(Ref a, Ref b) { return a.handle_.Target() == b.handle_.Target(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static detail::RefHandle HandleOf(U* target) {
        const auto* referable = dynamic_cast<const Referable*>(target);
        return referable ? referable->handle_ : detail::RefHandle{};
    }

    detail::RefHandle handle_;
};

template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;
