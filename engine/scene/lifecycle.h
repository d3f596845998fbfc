#pragma once
// Wakes, enables, updates and destroys objects and components. For the engine only.
//
// Any hook may change anything, so each pass works on a list made beforehand and looks at every item's state again
// when its turn comes. Destroyed things are buried, and freed only when no hook is running.

#include "engine/scene/object.h"

namespace Engine {

class Lifecycle {
public:
    static int NextId();

    /// A scene's root, asleep until it is opened.
    static std::unique_ptr<Object> MakeRoot(std::string name);
    /// Ends an object's construction.
    static void Open(Object& object);
    /// Takes a destroyed root, to be freed at the end of the frame.
    static void Bury(std::unique_ptr<Object> object);

    static void Adopt(Object& object, Component& component);
    /// Brings an object and all below it in line with its own switch and its parent's state.
    static void RefreshActive(Object& object);
    static void RefreshEnabled(Component& component);

    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
    static std::unique_ptr<Object> Detach(Object& object);

    // The turns of a frame.
    static void StartNew();
    static void FixedUpdate();
    static void Update();
    static void Sweep();

private:
    using Hook = void (Component::*)();

    static void Call(Component& component, Hook hook, std::string_view name);
    static void MarkActive(Object& object, bool active, std::vector<Component*>& affected);
    static void MarkDying(Object& object, std::vector<Component*>& affected);
    static void Expire(Object& object);
    static void Wake(Component& component);
    static void Enlist(Component& component);
    static void Finish(Component& component);
    static void RunList(std::vector<Ref<Component>>& list, Hook hook, std::string_view name, bool Component::*wanted,
                        bool Component::*listed);
};

} // namespace Engine
