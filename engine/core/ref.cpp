#include "engine/core/ref.h"

#include "engine/core/census.h"

#include "engine/core/log.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct SlotPool {
    std::deque<std::uint32_t> Counters; ///< a deque never moves its items
    std::vector<std::uint32_t*> Free;
};

SlotPool& Pool() {
    // Never destroyed: statics hold Refs, and may read them as the process exits.
    static SlotPool& pool = *new SlotPool;
    return pool;
}

} // namespace

Tracked::Tracked() {
    SlotPool& pool = Pool();
    if (pool.Free.empty()) {
        m_Slot = &pool.Counters.emplace_back(0);
    } else {
        m_Slot = pool.Free.back();
        pool.Free.pop_back();
    }
}

void Tracked::Expire() {
    if (m_Slot) {
        ++*m_Slot;
        Pool().Free.push_back(m_Slot);
        m_Slot = nullptr;
    }
}

std::size_t Census::Tracked() {
    const SlotPool& pool = Pool();
    return pool.Counters.size() - pool.Free.size();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference of type " + TypeName(pointerType));
}

} // namespace Engine
