#pragma once
// Weak handles. Whatever is kept past the current call is kept as a Ref, which reads empty once its target is gone.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Something that a Ref can point at: every object and component, and any plain class that handles events or
/// starts deferred work. A copy is a new individual. Made and destroyed on the main thread.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it is safe on itself
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    /// False from destruction on, although the memory of objects and components lasts to the end of the frame.
    bool IsAlive() const { return m_Slot != nullptr; }

protected:
    /// Empties every Ref to this.
    void Expire();

private:
    template <class>
    friend class Ref;

    std::uint32_t* m_Slot; ///< a counter that outlives this, and moves on when this expires
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Reads as a pointer to T that turns null by itself. Reaching through an empty one throws, which the frame logs.
/// T may be an interface, as long as the target is also Tracked.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Slot && *m_Slot == m_Generation ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            ThrowEmptyRef(typeid(T*));
        }
        return *target;
    }

    /// True when this had a target and lost it, as opposed to never having had one.
    bool Expired() const { return m_Target && !Get(); }

private:
    void Bind(T* target) {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        m_Target = target;
        m_Slot = tracked ? tracked->m_Slot : nullptr;
        m_Generation = m_Slot ? *m_Slot : 0;
    }

    T* m_Target = nullptr;
    const std::uint32_t* m_Slot = nullptr;
    std::uint32_t m_Generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

} // namespace Engine
