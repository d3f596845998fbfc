#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Engine::Scenes {
namespace {

struct Entry {
    std::string Name;
    Builder Build;
};

struct Request {
    std::string Name;
    /// None for an unload.
    std::optional<LoadMode> Mode;
    std::shared_ptr<SceneOperation> Operation;
};

struct State {
    std::vector<Entry> List;
    std::vector<std::unique_ptr<Object>> Loaded;
    std::unique_ptr<Object> Persistent;
    std::vector<Request> Requests;
};

PerRun<State> s_State;

std::shared_ptr<SceneOperation> Ask(std::string_view name, std::optional<LoadMode> mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (IndexOf(name) < 0) {
        Log::Error("There is no scene \"{0}\"", name);
        operation->IsDone = true;
    } else {
        s_State->Requests.push_back({std::string(name), mode, operation});
    }
    return operation;
}

std::string NameAt(int index) {
    const auto& list = s_State->List;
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
    return std::ranges::find(loaded, name, &Object::Name) - loaded.begin();
}

void CarryOut(const Request& request) {
    if (!request.Mode) {
        if (IsLoaded(request.Name)) {
            UnloadAt(LoadedIndex(request.Name));
        }
        return;
    }
    if (request.Mode == LoadMode::Replace) {
        UnloadAll();
    }
    const Builder build = s_State->List[IndexOf(request.Name)].Build;
    Object& root = *s_State->Loaded.emplace_back(Lifecycle::MakeRoot(request.Name));
    Guarded("building the scene " + request.Name, [&] { build(root); });
    Lifecycle::Open(root);
    OnLoaded.Raise(request.Name);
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

void StepOperations() {
    std::vector<Request> waiting;
    for (Request& request : std::exchange(s_State->Requests, {})) {
        SceneOperation& operation = *request.Operation;
        if (operation.Progress < SceneOperation::READY || !operation.AllowActivation) {
            operation.Progress = SceneOperation::READY;
            waiting.push_back(std::move(request));
            continue;
        }
        CarryOut(request);
        operation.Progress = 1;
        operation.IsDone = true;
    }
    s_State->Requests.insert(s_State->Requests.begin(), waiting.begin(), waiting.end());
}

void DestroyAll() {
    UnloadAll();
    Lifecycle::DestroyNow(Persistent());
    Lifecycle::Bury(std::move(s_State->Persistent));
    s_State->Requests.clear();
    Lifecycle::Sweep();
}

} // namespace Engine::Scenes
