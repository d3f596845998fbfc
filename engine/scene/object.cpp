/*
 * Builds and rearranges the tree of objects, leaving hooks and activity to Lifecycle. An object
 * owns its children and components through unique_ptr, so references to them stay good while the
 * lists grow or are reordered. Changes of activity or parent end in Lifecycle::RefreshActive, and
 * Construction holds a subtree asleep until it is finished.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

#include <limits>
#include <stdexcept>

namespace Engine {

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    // A name not found gives the index one past the last, which becomes its number: the first new
    // name gets 1, after "Default" at 0. A mask has 32 bits, so a 33rd name throws.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::numeric_limits<Mask>::digits) {
        throw std::length_error("there are too many layers");
    }
    if (index == std::ssize(names)) {
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

// The activity can be copied without calling hooks, as there are no components yet. A child of a
// dying or expired parent starts in that state too.
Object::Object(std::string name, Object* parent) : Name(std::move(name)), m_Id(Lifecycle::NextId()), m_Parent(parent) {
    if (parent) {
        Layer = parent->Layer;
        m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
        m_Dying = parent->m_Dying;
        if (!parent->IsAlive()) {
            Expire();
        }
    }
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + Name : Name;
}

Object& Object::Child(std::string name, const Place& place) {
    Object& child = *m_Children.emplace_back(new Object(std::move(name), this));
    child.m_Place = place;
    return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // Stored before it is adopted, so that hooks run by Adopt already find it through Get.
    Component& attached = *m_Components.emplace_back(std::move(component));
    Lifecycle::Adopt(*this, attached);
    return attached;
}

Object& Object::Tagged(std::string_view tag) {
    Tag = tag;
    return *this;
}

Object& Object::OnLayer(std::string_view layer) {
    Layer = Layers::Named(layer);
    return *this;
}

Object& Object::Scaled(float scale) {
    SetScale(scale);
    return *this;
}

Object& Object::Turned(float degrees) {
    SetRotation(degrees);
    return *this;
}

Object& Object::Inactive() {
    SetActive(false);
    return *this;
}

void Object::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) {
        Lifecycle::RefreshActive(*this);
    }
}

void Object::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Object::DestroyNow() {
    if (m_IsSceneRoot) {
        throw std::logic_error("a scene is unloaded, not destroyed");
    }
    Lifecycle::DestroyNow(*this);
}

void Object::DestroyChildrenNow() {
    // Destroying one child may destroy a sibling through its hooks. The sibling is buried, not
    // freed, so its pointer in the snapshot still holds and DestroyNow returns at once.
    for (Object* child : Children()) {
        child->DestroyNow();
    }
}

void Object::KeepAcrossScenes() {
    SetParent(Scenes::Persistent());
}

void Object::SetParent(Object& parent, Keep keep) {
    // IsWithin counts the object itself, so putting it under itself is refused too.
    if (m_IsSceneRoot || parent.IsWithin(*this)) {
        throw std::logic_error("cannot put " + Path() + " under " + parent.Path());
    }
    // Nothing can be moved into or out of a dying tree: a live object put under a dying parent is
    // destroyed.
    if (m_Dying || parent.m_Dying) {
        DestroyNow();
        return;
    }
    // Read before the move, since these depend on the old parent.
    const Vec2 position = Position();
    const Vec2 size = Size();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    std::unique_ptr<Object> self = Lifecycle::Detach(*this);
    parent.m_Children.push_back(std::move(self));
    m_Parent = &parent;
    Invalidate();
    // A flat parent transform cannot be inverted, so the world pose is then not restored and the
    // local values stay. Otherwise a world scale of 2 under a parent of 4 becomes a local 0.5.
    if (keep == Keep::WorldPose && !parent.LocalToWorld().IsFlat()) {
        SetSize(size);
        SetScale(scale / parent.WorldScale());
        SetWorldRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that hooks woken by the move see the new parent and the final pose.
    Lifecycle::RefreshActive(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(m_Children.size());
    std::ranges::transform(m_Children, children.begin(), &std::unique_ptr<Object>::get);
    return children;
}

// A match deep inside an earlier child comes before a later child of that name.
Object* Object::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (Object* found = child->Name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!m_Parent) {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!m_Parent) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    // Rotation shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Construction::Construction(std::string name, Object& parent) : m_Root(parent.Child(std::move(name))) {
    // The flag keeps the subtree asleep even under an active parent, and children built below copy
    // the inactive state.
    m_Root.m_UnderConstruction = true;
    m_Root.m_ActiveInHierarchy = false;
}

Construction::~Construction() {
    // Reached without Finish, as when building throws, this destroys the half-built tree.
    // Components that never woke get no OnDestroy.
    if (m_Root.m_UnderConstruction) {
        Lifecycle::DestroyNow(m_Root);
    }
}

void Construction::Finish() {
    Lifecycle::Open(m_Root);
}

} // namespace Engine
