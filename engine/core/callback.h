#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <utility>

namespace Engine {

/// Something to call later; may be empty.
using Action = std::function<void()>;

/// Ties a method, or a lambda that captures `owner`, to its owner: the result does nothing once the owner is gone.
/// This is how `this` is handed to deferred work:
///
///     WaitForSeconds(Bind(this, &Popup::Close), 0.5f);
///     WaitForSeconds(Bind(this, [this, count] { Show(count); }), 0.5f);
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [alive = Ref<Owner>(owner), function = std::move(function)](auto&&... args) mutable {
        if (Owner* target = alive.Get()) {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                (target->*function)(std::forward<decltype(args)>(args)...);
            } else {
                function(std::forward<decltype(args)>(args)...);
            }
        }
    };
}

} // namespace Engine
