#pragma once
// Multicast events. Raising one calls a snapshot of its handlers in the order they were added, skips those whose
// owner is gone, and logs an exception in one without keeping the rest from running. Main thread only.

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

class HandlerList;

/// Names one added handler. Dropping it leaves the handler in place.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerList> list, std::uint64_t id) : m_List(std::move(list)), m_Id(id) {}

    /// Harmless when the handler or the event is already gone.
    void Cancel();

private:
    std::weak_ptr<HandlerList> m_List;
    std::uint64_t m_Id = 0;
};

/// The part of an Event that does not depend on its arguments.
class HandlerList : public std::enable_shared_from_this<HandlerList> {
public:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Function>
    static Key KeyOf(const Function& function) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            std::memcpy(key.data(), &function, sizeof function);
        }
        return key;
    }

    Subscription Add(const Tracked* owner, Key key, Call call);
    void Remove(const Tracked* owner, Key key);
    void Remove(std::uint64_t id);
    void Clear();
    bool IsEmpty() const;
    void Raise(void* arguments);

private:
    struct Handler {
        Ref<const Tracked> Owner;
        Key Function;
        std::uint64_t Id;
        Call Invoke;
    };
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    Handlers& Editable();

    std::shared_ptr<Handlers> m_Handlers = std::make_shared<Handlers>(); ///< copied when changed during a raise
    std::uint64_t m_NextId = 1;
};

/// A handler takes the event's arguments, or none at all. One that is added twice runs twice.
/// Components usually call Component::Listen, which also removes the handler when they are disabled.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Handlers belong to an event's identity: a copy has none.
    Event(const Event&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it is safe on itself
    Event& operator=(const Event&) { return *this; }

    /// Adds a method of `owner`, or a lambda that may capture `owner`.
    template <class Owner, class Function>
    Subscription Add(Owner* owner, Function function) {
        const HandlerList::Key key = HandlerList::KeyOf(function);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return List().Add(owner, key, Adapt(std::bind_front(function, owner)));
        } else {
            return List().Add(owner, key, Adapt(std::move(function)));
        }
    }
    /// Adds a handler that has no owner; it lasts until the run ends.
    template <class Function>
    Subscription Add(Function function) {
        return Add(&Run::Token(), std::move(function));
    }

    /// Removes the latest addition of this method, if there is one.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        List().Remove(owner, HandlerList::KeyOf(method));
    }
    template <class... Taken>
    void Remove(void (*function)(Taken...)) {
        List().Remove(&Run::Token(), HandlerList::KeyOf(function));
    }

    void Clear() { List().Clear(); }
    bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

    void Raise(Args... args) const {
        if (m_List) {
            Arguments arguments(args...);
            m_List->Raise(&arguments);
        }
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Function>
    static HandlerList::Call Adapt(Function function) {
        return [function = std::move(function)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                std::apply(function, *static_cast<Arguments*>(arguments));
            } else {
                function();
            }
        };
    }

    HandlerList& List() {
        if (!m_List) {
            m_List = std::make_shared<HandlerList>();
        }
        return *m_List;
    }

    std::shared_ptr<HandlerList> m_List;
};

} // namespace Engine
