#include "engine/core/per_run.h"

#include <vector>

namespace Engine::Run {
namespace {

std::vector<std::function<void()>>& Callbacks() {
    static auto& callbacks = *new std::vector<std::function<void()>>; // usable by statics, in any order
    return callbacks;
}

} // namespace

Tracked& Token() {
    static PerRun<Tracked> token;
    return *token;
}

void AtEnd(std::function<void()> callback) {
    Callbacks().push_back(std::move(callback));
}

void End() {
    // Forgetting one thing may touch another, which then has to be forgotten again.
    while (!Callbacks().empty()) {
        const std::function<void()> callback = std::move(Callbacks().back());
        Callbacks().pop_back();
        callback();
    }
}

} // namespace Engine::Run
