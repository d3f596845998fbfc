#pragma once
// A run is the life of one Host. A process may hold several, one after another (tests do), so static state that
// changes is declared as PerRun and starts afresh in each.

#include "engine/core/ref.h"

#include <functional>
#include <optional>
#include <utility>

namespace Engine {

namespace Run {

/// Lives as long as the current run: the owner of whatever has no other.
Tracked& Token();
/// Calls back once when the run ends, after its scenes are gone, latest first.
void AtEnd(std::function<void()> callback);
/// For the host.
void End();

} // namespace Run

/// A static variable that is made on first use and forgotten when the run ends. Main thread only.
///
///     static inline PerRun<bool> SystemBackEnabled{true};
template <class T>
class PerRun {
public:
    PerRun() : m_Make([](std::optional<T>& value) { value.emplace(); }) {}
    explicit PerRun(T initial) : m_Make([initial](std::optional<T>& value) { value.emplace(initial); }) {}
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!m_Value) [[unlikely]] {
            m_Make(m_Value);
            Run::AtEnd([this] { m_Value.reset(); });
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerRun& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    std::function<void(std::optional<T>&)> m_Make;
    std::optional<T> m_Value;
};

} // namespace Engine
