#pragma once
// Small pieces that act on the scene or on its tree.

#include "engine/engine.h"

class GO {
public:
    /// Every such component of the active scene, inactive ones included, in the order of the tree.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return Scenes::Active().GetAllInChildren<T>(Search::All);
    }
};

/// Loading a scene that holds this is how the game quits.
class QuitScene final : public Component {
private:
    void Start() override { Application::Quit(); }
};

/// For developers: the space key loads the active scene afresh.
class QuellasHelper final : public Component {
private:
    void Update() override;
};

namespace Orvane::Utils {

/// Makes Child a sibling of this object, so that it is drawn apart from it, yet keeps it moving and scaling as if it
/// were still a child. Child goes when this does.
class ChildLikeSiblingFollow final : public Component {
public:
    Ref<Object> Child;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Stays where Child was in the tree.
    Ref<Object> ReferenceChild;
};

} // namespace Orvane::Utils
