#pragma once
// An object is a named, anchored rectangle in a tree. It owns its children and its components.
//
// Scenes and templates are functions that build such trees:
//
//     Object& play = panel.Child("Play", Place::At(Anchor::BOTTOM, {0, 300}, {480, 140}))
//                        .With<Image>({.Sprite = Sprite::Rounded(70), .Color = Theme::LAMP});
//     controller.playButton = play.Add<Button>();
//
// Nothing wakes while a scene or a template is being built, so fields can be wired in any order. On a live object,
// Add wakes the component before it returns.
//
// The world is flat. What covers what is decided by sorting (see Canvas) and then by the order of the tree.

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/place.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class PointerTarget;

/// Whether a search takes in inactive objects.
enum class Search { Active, All };

/// Rendering layers decide which cameras see an object. Layer 0 is "Default"; others are numbered on first use.
namespace Layers {

using Mask = std::uint32_t;
inline constexpr Mask ALL = ~Mask{0};

int Named(std::string_view name);
inline Mask Only(std::string_view name) {
    return Mask{1} << Named(name);
}

} // namespace Layers

class Object final : public Tracked {
public:
    static constexpr std::string_view UNTAGGED = "Untagged";

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string Name;
    std::string Tag{UNTAGGED};
    /// A new object starts on its parent's layer.
    int Layer = 0;

    int Id() const { return m_Id; }
    /// The names from the scene down to this object, joined by "/".
    std::string Path() const;

    // Building

    /// Adds an object as the last child.
    Object& Child(std::string name, const Place& place = {});

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& Add(const typename T::Setup& setup) {
        return static_cast<T&>(Attach(std::make_unique<T>(setup)));
    }
    /// The component of this type, added if there is none.
    template <class T>
    T& Ensure() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These return the object, so that they chain.
    template <class T, class... Args>
    Object& With(Args&&... args) {
        return Add<T>(std::forward<Args>(args)...).Owner();
    }
    template <class T>
    Object& With(const typename T::Setup& setup) {
        return Add<T>(setup).Owner();
    }
    Object& Tagged(std::string_view tag);
    Object& OnLayer(std::string_view layer);
    Object& Scaled(float scale);
    Object& Turned(float degrees);
    Object& Inactive();

    // Life

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object with all below it at the end of the frame.
    void Destroy();
    /// Destroys it at once: Refs read empty on return. The memory lasts until the frame ends.
    void DestroyNow();
    void DestroyChildrenNow();
    /// Takes the object out of its scene, so that it survives every scene load.
    void KeepAcrossScenes();

    // The tree

    /// None for the root of a scene.
    Object* Parent() const { return m_Parent; }
    /// The top of the tree that this is in: the root of its scene, also while the scene is being built.
    Object& Root() {
        Object* top = this;
        while (top->m_Parent) {
            top = top->m_Parent;
        }
        return *top;
    }
    enum class Keep { WorldPose, LocalPose };
    /// Makes this the last child of `parent`. Throws if that would close a loop.
    void SetParent(Object& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& ChildAt(int index) const { return *m_Children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Object*> Children() const;
    /// The first object of that name below this one, active or not, depth first.
    Object* Find(std::string_view name) const;

    int SiblingIndex() const;
    /// An index past the end means last, which is drawn on top.
    void SetSiblingIndex(int index);

    // Components. T may be a base class or an interface. Searches include this object and go in tree order.

    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    /// Search::Active passes over children that are switched off, whatever the state of this object itself.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* found = Get<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child) {
            found = (*child)->IsSearched(search) ? (*child)->GetInChildren<T>(search) : nullptr;
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        AppendBelow(found, search);
        return found;
    }

    // The rectangle

    const Place& Placement() const { return m_Place; }
    void SetPlacement(const Place& place);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_Place.AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_Place.SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The lower-left corner measured from the lower anchor, and the upper-right one from the upper anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return Resolved().m_Size; }
    /// Gives the rectangle this size whatever its anchors.
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-Size() * m_Place.Pivot, Size() * (1.0f - m_Place.Pivot)}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // The pose. A position is that of the pivot.

    Vec2 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vec2 world);
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);

    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const;

    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// Turns the object so that its x or its y axis lies along a world direction; upright for no direction.
    void PointRightAlong(Vec2 direction);
    void PointUpAlong(Vec2 direction);

    const Affine& LocalToWorld() const { return Resolved().m_LocalToWorld; }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// The enabled components that drawing and ray tests ask every object for, at most one of each.
    /// Each enters and clears itself. A canvas stays entered while it is disabled, since it then hides things.
    struct Parts {
        Engine::Graphic* Graphic = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::Canvas* Canvas = nullptr;
        Engine::Mask* Mask = nullptr;
        Engine::PointerTarget* PointerTarget = nullptr;
        bool IgnoresLayout = false;
    } Visuals;

private:
    friend class Lifecycle;
    friend class Construction;

    Object(std::string name, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    bool IsSearched(Search search) const { return search == Search::All || m_ActiveSelf; }
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Resolve() const;
    const Object& Resolved() const {
        if (m_Stale) {
            Resolve();
        }
        return *this;
    }

    template <class T>
    void AppendOwn(std::vector<T*>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void AppendBelow(std::vector<T*>& found, Search search) const {
        AppendOwn(found);
        for (const auto& child : m_Children) {
            if (child->IsSearched(search)) {
                child->AppendBelow(found, search);
            }
        }
    }

    std::vector<std::unique_ptr<Object>> m_Children;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_UnderConstruction = false;
    bool m_IsSceneRoot = false;
    bool m_Dying = false;
    mutable bool m_Stale = true; ///< a stale object has only stale objects below it
    mutable Affine m_LocalToWorld;
    mutable Vec2 m_Size{0, 0};
    Place m_Place;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    int m_Id;
    Object* m_Parent;
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace Engine
