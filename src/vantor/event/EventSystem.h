#pragma once

#include <string_view>
#include <tuple>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "vantor/event/EventName.h"

namespace Vantor::inline Event {

/// The run's event bus. A send runs, at once and in the order they were added, the listeners of its key whose
/// parameter types are its argument types. A send that its key's listeners all pass over, since they take other
/// arguments, is a miss (`Log::Miss`): silent in a player's build, an error in tests and tools.
///
///     EventSystem::AddListener<&TopBar::RefreshGold>(EventName::OnGoldChanged, this);
///     EventSystem::Dispatch(EventName::OnGoldChanged);
class EventSystem {
public:
    /// A listener that is added twice runs twice.
    template <auto Method, class Owner>
    static void AddListener(std::string_view key, Owner* owner) {
        Add(key, Subscribe<Method>(owner, Method));
    }

    /// Removes one copy. During a send, removing the running listener or an earlier one skips the next.
    template <auto Method, class Owner>
    static void RemoveListener(std::string_view key, Owner* owner) {
        Remove(key, Subscribe<Method>(owner, Method));
    }

    static void RemoveAllListener();

    template <class... Args>
    requires(sizeof...(Args) <= 3 || sizeof...(Args) == 5) static void Dispatch(std::string_view key, Args... args) {
        const std::tuple<Args...> arguments(std::move(args)...);
        Send(key, typeid(arguments), &arguments);
    }

    /// Writes who listens to what to the log.
    static void Log();

private:
    struct Registry;

    struct Subscription {
        void* owner;
        void (*call)(void* owner, const void* arguments);
        const std::type_info* parameters;  ///< Of the tuple that `call` takes.
        const char* description;           ///< The compiler's text for the member function.
        bool mortal;
        Ref<Referable> lifetime;
    };

    template <auto Method, class Class, class... Params>
    static Subscription Subscribe(std::type_identity_t<Class>* owner, void (Class::*)(Params...)) {
        static_assert(sizeof...(Params) <= 5);
        using Arguments = std::tuple<std::decay_t<Params>...>;
        const auto call = [](void* target, const void* arguments) {
            std::apply([target](const auto&... args) { (static_cast<Class*>(target)->*Method)(args...); },
                       *static_cast<const Arguments*>(arguments));
        };
        Subscription subscription{owner, call, &typeid(Arguments), Describe<Method>(), false};
        if constexpr (std::is_base_of_v<Referable, Class>) {
            subscription.mortal = true;
            subscription.lifetime = owner;
        }
        return subscription;
    }

    template <auto Method>
    static const char* Describe() {
        return __PRETTY_FUNCTION__;
    }

    static void Add(std::string_view key, const Subscription& subscription);
    static void Remove(std::string_view key, const Subscription& subscription);
    static void Send(std::string_view key, const std::type_info& types, const void* arguments);
};

}  // namespace Vantor::inline Event
