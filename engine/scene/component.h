#pragma once
// A component is one behaviour or one visible part of an object. Its hooks run in this order:
//
//     Awake      once, when its object is first active. Whatever was built or activated together is all awake
//                before any of it is enabled.
//     OnEnable   whenever it becomes enabled on an active object; OnDisable whenever that ends.
//     Start      once, before its first Update.
//     FixedUpdate, Update
//     OnDestroy  once, if it ever woke.
//
// A constructor only stores its arguments: the component has no object yet.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <vector>

namespace Engine {

class Object;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *m_Owner; }
    /// Unique within the run, and the same whenever the run is replayed.
    int Id() const { return m_Id; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Removes the component from its object at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    /// The routine stops when this component is destroyed or its object is deactivated, but not when it is merely
    /// disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Handles an event until this component is next disabled. Meant for OnEnable.
    template <class... Args, class Method, class Self>
    void Listen(Event<Args...>& event, Method Self::*method) {
        m_Subscriptions.push_back(event.Add(static_cast<Self*>(this), method));
    }
    template <class... Args, class Lambda>
        requires std::is_class_v<Lambda>
    void Listen(Event<Args...>& event, Lambda lambda) {
        m_Subscriptions.push_back(event.Add(this, std::move(lambda)));
    }

private:
    friend class Object;
    friend class Lifecycle;

    // Reaching these defaults takes the component off the per-frame lists, so idle components cost nothing.
    virtual void Update() { m_WantsUpdate = false; }
    virtual void FixedUpdate() { m_WantsFixedUpdate = false; }

    Object* m_Owner = nullptr;
    int m_Id = 0;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
    bool m_WantsUpdate = true;
    bool m_WantsFixedUpdate = true;
    bool m_OnUpdateList = false;
    bool m_OnFixedUpdateList = false;
    std::vector<Subscription> m_Subscriptions;
    std::vector<RoutineHandle> m_Routines;
};

} // namespace Engine
