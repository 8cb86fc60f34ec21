#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

/// Something to call back: `{this, &Page::OnClick}`, `{this, lambda}` or a plain function.
/// When its owner is a `Referable` it falls silent once the owner is destroyed; any other owner must remove it.
/// Listeners are equal when owner and function are; a lambda's identity is its place in the code.
template <class... Args>
class Listener {
public:
    Listener() = default;

    template <class Owner, class Function>
    Listener(Owner* owner, Function function) : owner_(owner) {
        if constexpr (std::is_base_of_v<Referable, Owner>) {
            lifetime_ = static_cast<const Referable*>(owner);
            mortal_ = true;
        }
        Identify(function);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            // The owner and the member are already kept for telling listeners apart; a function that held them both
            // again would not fit in its own room, and each state of a machine that changes would allocate.
            callMember_ = [](const Listener& listener, Args... args) {
                Function member;
                std::memcpy(&member, listener.identity_.data(), sizeof(member));
                (static_cast<Owner*>(const_cast<void*>(listener.owner_))->*member)(args...);
            };
        } else {
            call_ = std::move(function);
        }
    }

    /// A listener without an owner lasts until it is removed, so whatever it captures must too.
    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Listener>) Listener(Function function) {
        Identify(function);
        call_ = std::move(function);
    }

    /// False when empty, or when its owner is gone.
    explicit operator bool() const { return (call_ || callMember_) && (!mortal_ || lifetime_); }
    void operator()(Args... args) const {
        if (!*this) return;
        callMember_ ? callMember_(*this, args...) : call_(args...);
    }

    bool IsOwnedBy(const void* owner) const { return owner_ == owner; }
    bool operator==(const Listener& other) const {
        return owner_ == other.owner_ && lifetime_ == other.lifetime_ && identity_ == other.identity_;
    }

private:
    template <class Function>
    void Identify(const Function& function) {
        if constexpr (std::is_class_v<Function>) {
            identity_[0] = &typeid(Function);
        } else {
            static_assert(sizeof(function) <= sizeof(identity_));
            std::memcpy(identity_.data(), &function, sizeof(function));
        }
    }

    std::function<void(Args...)> call_;
    void (*callMember_)(const Listener& listener, Args... args) = nullptr;
    const void* owner_ = nullptr;
    std::array<const void*, 2> identity_{};
    Ref<const Referable> lifetime_;
    bool mortal_ = false;
};
