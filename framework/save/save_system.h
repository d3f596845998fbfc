#pragma once
// Stores single objects as files in the data folder, and loads built-in assets.
//
// A file's name is its folder, the key and the extension run together, so a key that is meant to lie inside the folder
// begins with "/". What is missing is logged and gives T(); what cannot be read or written throws.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

class SaveSystem {
public:
    static constexpr std::string_view SAVES_PATH = "/saves";
    static constexpr std::string_view BYTES_EXTENSION = ".bytes";

    template <class T>
    static void Save(const T& obj, std::string_view key, std::string_view customPath = SAVES_PATH) {
        WriteStored(Json::Write(obj), key, customPath);
    }

    template <class T>
    static T Load(std::string_view key, std::string_view customPath = SAVES_PATH) {
        return Parse<T>(ReadStored(key, customPath));
    }

    static bool SaveExists(std::string_view key);

    /// Reads a stored object that is shipped among the built-in assets.
    template <class T>
    static T LoadResources(std::string_view key, std::string_view resourcesPath) {
        return Parse<T>(ReadShipped(key, resourcesPath));
    }

    template <class T>
    static T* LoadResource(std::string_view path) {
        T* asset = Resources::Load<T>(path);
        if (!asset) {
            Log::Error("Did not find asset at Path: {0}", path);
        }
        return asset;
    }

private:
    template <class T>
    static T Parse(const std::optional<std::string>& json) {
        return json ? Json::Read<T>(*json) : T();
    }

    static void WriteStored(std::string_view json, std::string_view key, std::string_view path);
    static std::optional<std::string> ReadStored(std::string_view key, std::string_view path);
    static std::optional<std::string> ReadShipped(std::string_view key, std::string_view resourcesPath);
};

/// The keys and folders of level files.
class LevelSaveSystem : public SceneSingleton<LevelSaveSystem> {
public:
    static constexpr std::string_view LEVEL_KEY = "Level";
    static constexpr std::string_view CURRENT_LEVEL_KEY = "level.current";
    static constexpr std::string_view LEVEL_COUNT = "level.count";
    static constexpr std::string_view CUSTOM_LEVELS_FOLDER = "Saved Levels";
    static constexpr std::string_view RESOURCES_PATH = "Assets/_Game/Resources";

    static inline Event<> LevelSaved;
};
