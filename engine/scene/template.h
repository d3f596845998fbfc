#pragma once
// A template is a function that builds an object tree, as often as it is asked to:
//
//     FadeLine& BuildFadeLine(Object& root) { return root.With<LineRenderer>().Add<FadeLine>(); }
//
//     controller.FadeLinePrefab = {"FadeLine", BuildFadeLine};
//     FadeLine& line = FadeLinePrefab.Instantiate(*LineParent);

#include "engine/scene/object.h"

#include <functional>
#include <string>
#include <type_traits>

namespace Engine {

/// Keeps an object and all below it asleep while it is being built, and wakes them together.
class Construction {
public:
    /// Begins a new child of `parent`.
    Construction(std::string name, Object& parent);
    /// A construction that was never finished destroys its object.
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

    Object& Root() const { return m_Root; }
    void Finish();

private:
    Object& m_Root;
};

/// Builds a child of `parent` with `build`, wakes it, and returns what `build` returned (its object for nothing).
template <class Build>
decltype(auto) Instantiate(std::string name, Object& parent, const Build& build) {
    Construction construction(std::move(name), parent);
    if constexpr (std::is_void_v<std::invoke_result_t<const Build&, Object&>>) {
        build(construction.Root());
        construction.Finish();
        return construction.Root();
    } else {
        auto& result = build(construction.Root());
        construction.Finish();
        return result;
    }
}

/// T is what a caller wants back: the tree's main component, or its root Object.
template <class T = Object>
struct Template {
    std::string Name;
    std::function<T&(Object& root)> Build;

    T& Instantiate(Object& parent) const { return Engine::Instantiate(Name, parent, Build); }
    explicit operator bool() const { return static_cast<bool>(Build); }
};

} // namespace Engine
