/*
 * Keeps one list of subscriptions for each key and calls the matching ones while Dispatch is still
 * on the stack. Add, Remove and Send all reach the lists through a single Registry service.
 * Listeners may add or remove others during a send, so entries stay at a fixed address and are
 * emptied rather than deleted.
 */
#include "vantor/event/EventSystem.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace Vantor::inline Event {

/// A key whose list is empty counts as absent. Its list stays, because a send may be walking it.
struct EventSystem::Registry {
    struct Entry {
        std::string key;
        std::vector<Subscription> listeners;
    };

    std::deque<Entry> entries;  ///< In the order of first use; a deque never moves them.
    // The keys are views into Entry::key, so they hold only as long as the entry stays where it
    // is.
    std::unordered_map<std::string_view, Entry*> byKey;

    std::vector<Subscription>* Find(std::string_view key) {
        const auto found = byKey.find(key);
        return found == byKey.end() || found->second->listeners.empty() ? nullptr : &found->second->listeners;
    }
};

namespace {

/// From "... [with auto Method = &Class::Function]".
std::string DescribeListener(std::string_view description) {
    // "&TopBar::RefreshGold]" is cut to "TopBar::RefreshGold" and split at the last "::", so
    // namespaces stay with the class name.
    description = description.substr(description.find('&') + 1);
    description = description.substr(0, description.find(']'));
    const auto scope = description.rfind("::");
    return Formatted("cs : {0}, event name : {1}\n", description.substr(0, scope), description.substr(scope + 2));
}

}  // namespace

void EventSystem::Add(std::string_view key, const Subscription& subscription) {
    auto& registry = Service<Registry>();
    if (!registry.byKey.contains(key)) {
        auto& entry = registry.entries.emplace_back(Registry::Entry{std::string(key)});
        // Must be keyed by the entry's own string: the caller's view may not outlive this call.
        registry.byKey[entry.key] = &entry;
    }
    registry.byKey[key]->listeners.push_back(subscription);
}

void EventSystem::Remove(std::string_view key, const Subscription& subscription) {
    auto* listeners = Service<Registry>().Find(key);
    if (!listeners) {
        ::Log::Warning("Can't find events with key {}", key);
        return;
    }
    // `call` is a separate function for each Method, so together with the owner it tells apart two
    // listeners of one object. Only the first match is erased.
    const auto found = std::ranges::find_if(*listeners, [&](const Subscription& added) {
        return added.owner == subscription.owner && added.call == subscription.call &&
               added.lifetime == subscription.lifetime;
    });
    if (found != listeners->end()) listeners->erase(found);
}

void EventSystem::RemoveAllListener() {
    // Clears the lists but keeps the entries, so the pointers in byKey, and in a send that is
    // under way, remain valid.
    for (auto& entry : Service<Registry>().entries) entry.listeners.clear();
}

void EventSystem::Send(std::string_view key, const std::type_info& types, const void* arguments) {
    const auto* listeners = Service<Registry>().Find(key);
    bool heard = false;
    bool anyoneListens = false;
    // The size is read afresh on each pass, so a listener added to this key during the send is
    // also run by it.
    for (std::size_t i = 0; listeners && i < listeners->size(); ++i) {
        // A copy, because the call may add a listener and make the vector move its elements.
        const Subscription listener = (*listeners)[i];
        // A listener whose owner is gone stays in the list but is neither called nor counted as
        // listening.
        if (listener.mortal && !listener.lifetime) continue;
        anyoneListens = true;
        // The tuple types must be identical, with no conversion: a send of a long does not reach a
        // listener that takes an int.
        if (*listener.parameters != types) continue;
        heard = true;
        listener.call(listener.owner, arguments);
    }
    // Nobody at all may listen (some events have no listener); listeners that all take other arguments are a mistake.
    if (anyoneListens && !heard) {
        ::Log::Miss(std::nullopt, "no listener of \"{}\" takes the arguments {}", key, QualifiedTypeName(types));
    }
}

void EventSystem::Log() {
    std::string text = "----------输出所有注册事件------------\n";
    for (const auto& [key, listeners] : Service<Registry>().entries) {
        if (listeners.empty()) continue;
        text += Formatted("key = {}\n", key) + Formatted("event = {0}\n", listeners.size());
        for (const Subscription& listener : listeners) text += DescribeListener(listener.description);
        text += "\n---------------------------------------";
        ::Log::Write(LogLevel::Info, text);
    }
}

}  // namespace Vantor::inline Event
