/*
 * Keeps handlers in a shared vector that is copied before a change while a raise still reads it.
 * Add appends with rising ids, so the vector stays sorted, which the binary search by id relies
 * on. A handler whose owner is gone is skipped at once but dropped later, by a sweep in Add or by
 * a removal.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine {

void Subscription::Cancel() {
    if (const auto list = std::exchange(m_List, {}).lock()) {
        list->Remove(m_Id);
    }
}

HandlerList::Handlers& HandlerList::Editable() {
    if (m_Handlers.use_count() > 1) {
        m_Handlers = std::make_shared<Handlers>(*m_Handlers);
    }
    return *m_Handlers;
}

Subscription HandlerList::Add(const Tracked* owner, Key key, Call call) {
    Handlers& handlers = Editable();
    // The sweep runs only when push_back would otherwise have to grow the vector, so additions in
    // between don't pay for it.
    if (handlers.size() == handlers.capacity()) {
        std::erase_if(handlers, [](const auto& handler) { return !handler->Owner; });
    }
    handlers.push_back(std::make_shared<Handler>(Handler{owner, key, m_NextId, std::move(call)}));
    return {weak_from_this(), m_NextId++};
}

void HandlerList::Remove(const Tracked* owner, Key key) {
    const auto latest = std::find_if(m_Handlers->rbegin(), m_Handlers->rend(), [&](const auto& handler) {
        return handler->Owner == owner && handler->Function == key;
    });
    if (latest != m_Handlers->rend()) {
        Remove((*latest)->Id);
    }
}

void HandlerList::Remove(std::uint64_t id) {
    Handlers& handlers = Editable();
    const auto found = std::ranges::lower_bound(handlers, id, {}, [](const auto& handler) { return handler->Id; });
    if (found != handlers.end() && (*found)->Id == id) {
        handlers.erase(found);
    }
}

void HandlerList::Clear() {
    Editable().clear();
}

bool HandlerList::IsEmpty() const {
    return std::ranges::none_of(*m_Handlers, [](const auto& handler) { return handler->Owner != nullptr; });
}

void HandlerList::Raise(void* arguments) {
    // A handler may destroy the event, so nothing but the snapshot is touched from here on.
    const std::shared_ptr<const Handlers> snapshot = m_Handlers;
    for (const auto& handler : *snapshot) {
        // Asked just before the call, since an earlier handler may have destroyed this owner. A
        // handler removed during the raise still runs in it if its owner lives.
        if (handler->Owner) {
            Guarded("an event handler", [&] { handler->Invoke(arguments); });
        }
    }
}

} // namespace Engine
