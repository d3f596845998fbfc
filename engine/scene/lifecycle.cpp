/*
 * Drives the hooks of components from flags on objects and components. Changes in activity or
 * enabling lead to RefreshEnabled, which compares the wanted state with m_Running and calls
 * OnEnable or OnDisable on a difference. Enabled components are put on lists that StartNew,
 * FixedUpdate and Update work through. Destruction marks, runs the last hooks, expires and buries;
 * Sweep carries out the postponed destructions and then frees what is buried.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

// The Refs do not own and read empty once their target has expired, so entries need not be removed
// on destruction. Buried does own.
struct State {
    int LastId = 0;
    std::vector<Ref<Component>> ToStart;
    std::vector<Ref<Component>> Updated;
    std::vector<Ref<Component>> FixedUpdated;
    std::vector<Ref<Object>> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
    std::vector<std::unique_ptr<Tracked>> Buried;
};

PerRun<State> s_State;

// The item must be in the list. Its pointer is moved out before the erase, so ownership passes to
// the caller and nothing is destroyed here.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

template <class T>
void DestroyEach(std::vector<Ref<T>>& doomed) {
    // The list is emptied before the walk. Hooks may doom more things meanwhile; those land in the
    // fresh list, which Sweep comes back to.
    for (const Ref<T>& item : std::exchange(doomed, {})) {
        if (item) {
            item->DestroyNow();
        }
    }
}

} // namespace

// Objects and components draw from the same counter, and the first number given is 1.
int Lifecycle::NextId() {
    return ++s_State->LastId;
}

std::unique_ptr<Object> Lifecycle::MakeRoot(std::string name) {
    // Object's constructor is private, which rules out make_unique.
    std::unique_ptr<Object> root(new Object(std::move(name), nullptr));
    root->m_IsSceneRoot = true;
    root->m_UnderConstruction = true;
    return root;
}

void Lifecycle::Open(Object& object) {
    object.m_UnderConstruction = false;
    RefreshActive(object);
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    s_State->Buried.push_back(std::move(object));
}

// An exception ends the hook but not the pass it runs in. Callers set their flags beforehand, so a
// failed Awake or Start is not tried again.
void Lifecycle::Call(Component& component, Hook hook, std::string_view name) {
    try {
        (component.*hook)();
    } catch (...) {
        LogCurrentException(
            fmt::format("{0}::{1} of {2}", TypeName(typeid(component)), name, component.Owner().Path()));
    }
}

// Owner and id are set first because the hooks may use them. On an active object, RefreshEnabled
// runs Awake and OnEnable before this returns; on an expired one the component is born dying and
// neither runs.
void Lifecycle::Adopt(Object& object, Component& component) {
    component.m_Owner = &object;
    component.m_Id = NextId();
    if (!object.IsAlive()) {
        component.m_Dying = true;
        component.Expire();
    }
    RefreshEnabled(component);
}

void Lifecycle::MarkActive(Object& object, bool active, std::vector<Component*>& affected) {
    active = active && object.m_ActiveSelf && !object.m_UnderConstruction && !object.m_Dying;
    // An unchanged object ends the descent, since what lies below depends on it and is already
    // right. A child switched off stays inactive when its parent wakes, so its subtree is skipped.
    if (std::exchange(object.m_ActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : object.m_Components) {
        affected.push_back(component.get());
    }
    for (const auto& child : object.m_Children) {
        MarkActive(*child, active, affected);
    }
}

void Lifecycle::RefreshActive(Object& object) {
    std::vector<Component*> affected;
    MarkActive(object, object.m_Parent ? object.m_Parent->m_ActiveInHierarchy : object.m_IsSceneRoot, affected);
    // Two passes, so that for components A and B the order is A.Awake, B.Awake, A.OnEnable,
    // B.OnEnable. The raw pointers last through both, as components destroyed by a hook are buried
    // first.
    for (Component* component : affected) {
        if (component->m_Owner->m_ActiveInHierarchy) {
            Wake(*component);
        } else {
            // Routines stop here and not in RefreshEnabled, which is why merely disabling a
            // component leaves them running.
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) {
        RefreshEnabled(*component);
    }
}

void Lifecycle::Wake(Component& component) {
    if (!component.m_Awake && !component.m_Dying && component.m_Owner->m_ActiveInHierarchy) {
        // Set before the call, so that an Awake which leads back here does not run twice.
        component.m_Awake = true;
        Call(component, &Component::Awake, "Awake");
    }
}

void Lifecycle::RefreshEnabled(Component& component) {
    Wake(component);
    const bool running = component.m_Enabled && !component.m_Dying && component.m_Owner->m_ActiveInHierarchy;
    // m_Running changes before the hook runs. A component that disables itself in OnEnable comes
    // back in here, is seen as running and gets its OnDisable at once.
    if (std::exchange(component.m_Running, running) == running) {
        return;
    }
    if (running) {
        Enlist(component);
        Call(component, &Component::OnEnable, "OnEnable");
        return;
    }
    // Cancelled first, so events raised during OnDisable no longer reach this component.
    for (Subscription& subscription : std::exchange(component.m_Subscriptions, {})) {
        subscription.Cancel();
    }
    Call(component, &Component::OnDisable, "OnDisable");
}

void Lifecycle::Enlist(Component& component) {
    State& state = *s_State;
    // Switching off and on before the first Start lists the component twice; StartNew skips the
    // second entry by m_Started. The update lists have flags of their own against duplicates.
    if (!component.m_Started) {
        state.ToStart.emplace_back(component);
    }
    if (component.m_WantsUpdate && !std::exchange(component.m_OnUpdateList, true)) {
        state.Updated.emplace_back(component);
    }
    if (component.m_WantsFixedUpdate && !std::exchange(component.m_OnFixedUpdateList, true)) {
        state.FixedUpdated.emplace_back(component);
    }
}

void Lifecycle::DestroyLater(Object& object) {
    s_State->DoomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    s_State->DoomedComponents.emplace_back(component);
}

// Marks the whole tree before any hook runs, so no hook can wake part of it again. Components
// already being destroyed on their own are left out, and so do not get OnDestroy twice.
void Lifecycle::MarkDying(Object& object, std::vector<Component*>& affected) {
    object.m_Dying = true;
    object.m_ActiveInHierarchy = false;
    for (const auto& component : object.m_Components) {
        if (!std::exchange(component->m_Dying, true)) {
            affected.push_back(component.get());
        }
    }
    for (const auto& child : object.m_Children) {
        MarkDying(*child, affected);
    }
}

void Lifecycle::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object.m_Components) {
        component->Expire();
    }
    for (const auto& child : object.m_Children) {
        Expire(*child);
    }
}

void Lifecycle::Finish(Component& component) {
    if (component.m_Awake) {
        Call(component, &Component::OnDestroy, "OnDestroy");
    }
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.m_Dying) {
        return;
    }
    // Everything in the tree can still reach everything else until the last hook has run.
    std::vector<Component*> affected;
    MarkDying(object, affected);
    for (Component* component : affected) {
        RefreshEnabled(*component);
    }
    for (Component* component : affected) {
        Finish(*component);
    }
    Expire(object);
    // A root has no parent to be taken from; whoever owns it passes it to Bury.
    if (object.m_Parent) {
        Bury(Detach(object));
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component.m_Dying, true)) {
        return;
    }
    RefreshEnabled(component);
    Finish(component);
    component.Expire();
    // Burying keeps the component's memory valid while one of its own hooks may still be on the
    // call stack.
    s_State->Buried.push_back(TakeOut(component.m_Owner->m_Components, component));
}

std::unique_ptr<Object> Lifecycle::Detach(Object& object) {
    return TakeOut(std::exchange(object.m_Parent, nullptr)->m_Children, object);
}

void Lifecycle::StartNew() {
    auto& waiting = s_State->ToStart;
    // The size is read anew each time round, so components enabled by a Start get theirs in the
    // same pass. One that is disabled by now drops off the list, and is listed again when next
    // enabled.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (component && component->m_Running && !std::exchange(component->m_Started, true)) {
            Call(*component, &Component::Start, "Start");
        }
    }
    waiting.clear();
}

void Lifecycle::RunList(std::vector<Ref<Component>>& list, Hook hook, std::string_view name, bool Component::*wanted,
                        bool Component::*listed) {
    // The count is fixed beforehand, so components listed during the pass wait for the next one.
    // Indexing also survives the list growing.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->m_Running && component->m_Started) {
            Call(*component, hook, name);
        }
    }
    // Drops components that are gone, not running or no longer want the call. Clearing the flag
    // with the entry lets Enlist add them again later.
    std::erase_if(list, [&](Component* component) {
        if (component) {
            component->*listed = component->m_Running && component->*wanted;
        }
        return !component || !(component->*listed);
    });
}

void Lifecycle::FixedUpdate() {
    RunList(s_State->FixedUpdated, &Component::FixedUpdate, "FixedUpdate", &Component::m_WantsFixedUpdate,
            &Component::m_OnFixedUpdateList);
}

void Lifecycle::Update() {
    RunList(s_State->Updated, &Component::Update, "Update", &Component::m_WantsUpdate, &Component::m_OnUpdateList);
}

void Lifecycle::Sweep() {
    State& state = *s_State;
    // Hooks of the doomed may doom others, so this repeats until both lists stay empty. The buried
    // are then freed as the function returns.
    while (!state.DoomedObjects.empty() || !state.DoomedComponents.empty()) {
        DestroyEach(state.DoomedComponents);
        DestroyEach(state.DoomedObjects);
    }
    const auto freed = std::exchange(state.Buried, {});
}

} // namespace Engine
