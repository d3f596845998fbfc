#pragma once
// The scene list and the loaded scenes. A scene is a function that builds objects under a root; loads and unloads
// are carried out at the start of the next frame, in the order they were asked for.
//
// A large scene is built over several frames: its builder puts parts off with BuildLater, and each part is built in a
// frame of its own. The scene opens, and the scenes that it replaces go, once every part is built and whatever it
// waits for (OpenWhen) is there, so the screen shows the scene before it until then.

#include "engine/core/event.h"
#include "engine/scene/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LoadMode { Replace, Additive };

/// A load or an unload that is under way.
struct SceneOperation {
    /// Where a load that is built waits while it is held back. It gets there part by part.
    static constexpr float READY = 0.9f;

    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
};

namespace Scenes {

using Builder = std::function<void(Object& root)>;

/// Appends to the scene list; a scene's index is its position there.
void Register(std::string name, Builder build);
std::vector<std::string> Names();
/// -1 when there is no such scene.
int IndexOf(std::string_view name);

/// A name or index that is not in the list is logged and loads nothing. A scene without parts opens in the next
/// frame; one with parts, in the frame after its last.
void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
void Load(int index, LoadMode mode = LoadMode::Replace);
/// Is built in the next frame and its parts in those after, and then waits for AllowActivation. It opens a frame
/// after it is built at the earliest.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> LoadAsync(int index, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> Unload(std::string_view name);

bool IsLoaded(std::string_view name);
/// The root of the active scene, which is the oldest one loaded; its Name is the scene's. Before any is loaded,
/// this is the persistent root.
Object& Active();
/// The root of the objects that survive scene loads.
Object& Persistent();
/// Every root: the loaded scenes, oldest first, and then the persistent one.
std::vector<Object*> Roots();

/// In a scene's builder or one of its parts: builds `part` under `parent` in a frame of its own, before the scene
/// opens. The parts that one part asks for are built next, in the order asked, before those that were waiting
/// already; so a part's objects come after whatever its parent holds by then. Anywhere else, it builds at once.
void BuildLater(Object& parent, Builder part);
/// In a scene's builder or one of its parts: the scene opens no sooner than `ready` holds, which is tested once a
/// frame once the rest is built, for work that the scene needs and that is done beside the frame. Anywhere else, it
/// does nothing.
void OpenWhen(std::function<bool()> ready);

/// Raised with the scene's name once its objects are awake and enabled.
inline Event<const std::string&> OnLoaded;

/// The first object of that name in the loaded scenes.
Object* FindObject(std::string_view name, Search search = Search::Active);

template <class T>
T* Find(Search search = Search::Active) {
    for (Object* root : Roots()) {
        if (T* found = root->GetInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> found;
    for (Object* root : Roots()) {
        const std::vector<T*> below = root->GetAllInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// For the host. Gives whether a scene opened.
bool StepOperations();
void DestroyAll();

} // namespace Scenes
} // namespace Engine
