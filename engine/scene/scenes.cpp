/*
 * Keeps a queue of loads and unloads and takes each request one step on whenever StepOperations is
 * called. Load, LoadAsync and Unload only append a request through Ask; CarryOut then builds,
 * waits and opens, and what is not done goes back to the front of the queue. While a builder runs,
 * the shared state points at its request, which is how BuildLater and OpenWhen know what to add
 * to. A tree under construction belongs to its request and moves to the loaded list on opening, so
 * the lookups, which go through Roots, do not find it before.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

#include <deque>

namespace Engine::Scenes {
namespace {

struct Entry {
    std::string Name;
    Builder Build;
};

struct Part {
    Ref<Object> Parent;
    Builder Build;
};

struct Request {
    std::string Name;
    /// None for an unload.
    std::optional<LoadMode> Mode;
    std::shared_ptr<SceneOperation> Operation;
    /// A load's root, from the frame in which it is first built until it opens.
    std::unique_ptr<Object> Root;
    /// The parts still to build, the next first.
    std::deque<Part> Parts;
    int Built = 0;
    /// What must hold before it opens.
    std::vector<std::function<bool()>> Awaited;
};

struct State {
    std::vector<Entry> List;
    std::vector<std::unique_ptr<Object>> Loaded;
    std::unique_ptr<Object> Persistent;
    std::vector<Request> Requests;
    /// While a builder runs: the load that it builds, and where the parts that it asks for go.
    Request* Building = nullptr;
    std::size_t NextPart = 0;
};

PerRun<State> s_State;

std::shared_ptr<SceneOperation> Ask(std::string_view name, std::optional<LoadMode> mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (IndexOf(name) < 0) {
        Log::Error("There is no scene \"{0}\"", name);
        // With no request queued, nothing else would end this operation, and a caller that waits
        // for IsDone would wait forever.
        operation->IsDone = true;
    } else {
        s_State->Requests.push_back({std::string(name), mode, operation});
    }
    return operation;
}

std::string NameAt(int index) {
    const auto& list = s_State->List;
    // An index out of range becomes its own digits, so 7 is looked up as "7" and Ask logs it if no
    // scene has that name.
    return index >= 0 && index < std::ssize(list) ? list[index].Name : std::to_string(index);
}

void UnloadAt(std::size_t index) {
    auto& loaded = s_State->Loaded;
    Lifecycle::DestroyNow(*loaded[index]);
    Lifecycle::Bury(std::move(loaded[index]));
    loaded.erase(loaded.begin() + index);
}

void UnloadAll() {
    while (!s_State->Loaded.empty()) {
        UnloadAt(s_State->Loaded.size() - 1);
    }
}

std::size_t LoadedIndex(std::string_view name) {
    const auto& loaded = s_State->Loaded;
    // Gives Loaded.size() when there is none, and the oldest when a scene is loaded twice.
    return std::ranges::find(loaded, name, &Object::Name) - loaded.begin();
}

/// Runs a builder for the load, gathering the parts that it puts off.
void Build(Request& request, const Builder& build, Object& parent) {
    State& state = *s_State;
    const auto outer = std::pair(state.Building, state.NextPart);
    state.Building = &request;
    // With C and D waiting, a builder that asks for A and then B leaves A, B, C, D.
    state.NextPart = 0;
    Guarded("building the scene " + request.Name, [&] { build(parent); });
    std::tie(state.Building, state.NextPart) = outer;
}

void Open(Request& request) {
    if (request.Mode == LoadMode::Replace) {
        // This has to come before the new root joins Loaded, or it would be unloaded with the
        // others.
        UnloadAll();
    }
    // The root is in Loaded before it opens, so code that runs in Lifecycle::Open can already find
    // the scene.
    Object& root = *s_State->Loaded.emplace_back(std::move(request.Root));
    Lifecycle::Open(root);
    OnLoaded.Raise(request.Name);
}

/// Takes a load a step on: its builder in the first frame, then a part a frame, and then it opens once allowed.
/// Only a load asked to open at once, whose builder puts nothing off, opens in the frame of its building.
/// Gives whether the request is done.
bool CarryOut(Request& request) {
    SceneOperation& operation = *request.Operation;
    if (!request.Mode) {
        if (IsLoaded(request.Name)) {
            UnloadAt(LoadedIndex(request.Name));
        }
        return true;
    }
    bool opens = operation.AllowActivation;
    if (!request.Root) {
        request.Root = Lifecycle::MakeRoot(request.Name);
        Build(request, s_State->List[IndexOf(request.Name)].Build, *request.Root);
        // Load sets Progress to READY before the first step and LoadAsync leaves it at 0, so this
        // test holds an asynchronous load back for a frame.
        opens = opens && request.Parts.empty() && operation.Progress >= SceneOperation::READY;
    } else if (!request.Parts.empty()) {
        // Taken out of the queue before it runs, because the part may call BuildLater, which
        // inserts at the front of this same queue.
        const Part part = std::move(request.Parts.front());
        request.Parts.pop_front();
        if (part.Parent) {
            Build(request, part.Build, *part.Parent);
        }
        ++request.Built;
        opens = false;
    }
    if (request.Parts.empty()) {
        // A condition that has held once is dropped and not asked again, so several need not hold
        // at the same moment.
        std::erase_if(request.Awaited, [](const std::function<bool()>& ready) { return ready(); });
    }
    // What it waits for counts as one part more.
    const bool waits = !request.Awaited.empty();
    const auto total = static_cast<float>(request.Built + std::ssize(request.Parts) + (waits ? 1 : 0));
    // With three parts and nothing awaited, one part built leads to a Progress of 0.9 * 1 / 3 =
    // 0.3. With no parts and no wait the total can be 0, and the first case avoids dividing by it.
    const float built = request.Parts.empty() && !waits ? 1 : static_cast<float>(request.Built) / total;
    // A part that adds parts can lower the fraction built; taking the larger value keeps Progress
    // from going back.
    operation.Progress = std::max(operation.Progress, SceneOperation::READY * built);
    opens = opens && !waits;
    if (opens) {
        Open(request);
    }
    return opens;
}

Object* FindBelow(const Object& parent, std::string_view name, Search search) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.ChildAt(i);
        if (search == Search::Active && !child.ActiveSelf()) {
            continue;
        }
        if (Object* found = child.Name == name ? &child : FindBelow(child, name, search)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Register(std::string name, Builder build) {
    s_State->List.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::ranges::transform(s_State->List, std::back_inserter(names), &Entry::Name);
    return names;
}

int IndexOf(std::string_view name) {
    const auto& list = s_State->List;
    const auto found = std::ranges::find(list, name, &Entry::Name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Load(std::string_view name, LoadMode mode) {
    Ask(name, mode)->Progress = SceneOperation::READY;
}

void Load(int index, LoadMode mode) {
    Load(NameAt(index), mode);
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode) {
    return Ask(name, mode);
}

std::shared_ptr<SceneOperation> LoadAsync(int index, LoadMode mode) {
    return Ask(NameAt(index), mode);
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    auto operation = Ask(name, std::nullopt);
    operation->Progress = SceneOperation::READY;
    return operation;
}

bool IsLoaded(std::string_view name) {
    return LoadedIndex(name) < s_State->Loaded.size();
}

Object& Active() {
    return s_State->Loaded.empty() ? Persistent() : *s_State->Loaded.front();
}

Object& Persistent() {
    std::unique_ptr<Object>& root = s_State->Persistent;
    if (!root) {
        // Stored before it is opened, so a call to Persistent from within the opening gets this
        // root and does not make a second.
        root = Lifecycle::MakeRoot("Persistent");
        Lifecycle::Open(*root);
    }
    return *root;
}

std::vector<Object*> Roots() {
    std::vector<Object*> roots;
    std::ranges::transform(s_State->Loaded, std::back_inserter(roots), &std::unique_ptr<Object>::get);
    roots.push_back(&Persistent());
    return roots;
}

Object* FindObject(std::string_view name, Search search) {
    for (const Object* root : Roots()) {
        if (Object* found = FindBelow(*root, name, search)) {
            return found;
        }
    }
    return nullptr;
}

void BuildLater(Object& parent, Builder part) {
    State& state = *s_State;
    if (!state.Building) {
        part(parent);
        return;
    }
    auto& parts = state.Building->Parts;
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(state.NextPart++), {Ref(&parent), std::move(part)});
}

void OpenWhen(std::function<bool()> ready) {
    if (Request* building = s_State->Building) {
        building->Awaited.push_back(std::move(ready));
    }
}

bool StepOperations() {
    bool opened = false;
    std::vector<Request> waiting;
    // The queue is emptied first, so requests made by a builder or an OnLoaded handler gather in a
    // new one and are first stepped in the next call.
    for (Request& request : std::exchange(s_State->Requests, {})) {
        if (!CarryOut(request)) {
            waiting.push_back(std::move(request));
            continue;
        }
        opened = opened || request.Mode.has_value();
        request.Operation->Progress = 1;
        request.Operation->IsDone = true;
    }
    auto& requests = s_State->Requests;
    requests.insert(requests.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    return opened;
}

void DestroyAll() {
    for (Request& request : s_State->Requests) {
        if (request.Root) {
            Lifecycle::DestroyNow(*request.Root);
            Lifecycle::Bury(std::move(request.Root));
        }
    }
    UnloadAll();
    // Makes the persistent root if it was never asked for, so there is one to destroy and bury
    // here.
    Lifecycle::DestroyNow(Persistent());
    Lifecycle::Bury(std::move(s_State->Persistent));
    s_State->Requests.clear();
    Lifecycle::Sweep();
}

} // namespace Engine::Scenes
