/*
 * Finds assets by path and type, and keeps each one that loads. A load looks first among the
 * loaded assets, then asks a registered factory, then takes a preloaded result, and last reads the
 * file itself. Only the reading and parsing of a preload happen on another thread; the maps are
 * used by the calling thread alone and have no lock.
 */
#include "engine/data/resources.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <map>

namespace Engine::Resources {
namespace {

// The type is part of an asset's key below, so one path can be loaded as two types, each with its
// own object.
constexpr std::string_view ASSETS = "assets/";
constexpr std::string_view RECORD_ENDING = ".json";
constexpr std::string_view TEXT_ENDING = ".txt";

using AssetKey = std::pair<std::string, std::type_index>;

PerRun<std::map<AssetKey, Detail::Factory>> s_Factories;
PerRun<std::map<AssetKey, std::shared_ptr<void>>> s_Loaded;

/// A record that is being read on another thread: the record, or why it could not be read.
struct Parsed {
    std::shared_ptr<void> Asset;
    std::string Error;
};
/// The run's end waits for whatever is still being read.
PerRun<std::map<AssetKey, std::future<Parsed>>> s_Preloading;

std::optional<std::string> ReadAsset(std::string_view path, std::string_view ending) {
    return ReadFile(fmt::format("{0}{1}{2}", ASSETS, path, ending));
}

/// Touches nothing but the file, so that any thread may call it.
Parsed Parse(const std::string& path, Detail::Parser parse) {
    const std::optional<std::string> json = parse ? ReadAsset(path, RECORD_ENDING) : std::nullopt;
    try {
        return {json ? parse(*json) : nullptr, ""};
    } catch (const JsonError& error) {
        // The message is handed back as data, so that a preload's failure is logged by the load
        // that collects it.
        return {nullptr, error.what()};
    }
}

std::shared_ptr<void> Make(const AssetKey& key, Detail::Parser parse) {
    if (const auto factory = s_Factories->find(key); factory != s_Factories->end()) {
        return factory->second();
    }
    Parsed parsed;
    // Taking the entry out matters, as a future gives its result only once. get() waits if the
    // parse is still running.
    if (auto preloading = s_Preloading->extract(key)) {
        parsed = preloading.mapped().get();
    } else {
        parsed = Parse(key.first, parse);
    }
    if (!parsed.Error.empty()) {
        Log::Error("The asset \"{0}\" is malformed: {1}", key.first, parsed.Error);
    }
    return parsed.Asset;
}

} // namespace

// The path is normalised before it is judged: "a/../b" becomes "b" and is read, while "a/../../b"
// becomes "../b" and is refused.
std::optional<std::string> ReadFile(std::string_view path) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    const std::filesystem::path file = Application::ContentRoot() / relative;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> LoadText(std::string_view path) {
    return ReadAsset(path, TEXT_ENDING);
}

std::vector<std::string> List(std::string_view folder) {
    const std::filesystem::path assets = Application::ContentRoot() / ASSETS;
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder, missing)) {
        if (entry.path().extension() == RECORD_ENDING) {
            // "assets/levels/one.json" is listed as "levels/one", the form that Load takes.
            paths.push_back(entry.path().lexically_relative(assets).replace_extension().generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

// A later factory replaces an earlier one, but an asset that is already loaded stays as it is.
void Detail::Register(std::string path, std::type_index type, Factory make) {
    s_Factories->insert_or_assign({std::move(path), type}, std::move(make));
}

void* Detail::Load(std::string_view path, std::type_index type, Parser parse, void (*onLoaded)(void*)) {
    const AssetKey key(path, type);
    if (const auto loaded = s_Loaded->find(key); loaded != s_Loaded->end()) {
        return loaded->second.get();
    }
    const std::shared_ptr<void> asset = Make(key, parse);
    if (asset) {
        // Stored before it is told, so that an OnLoaded which loads its own path finds it and does
        // not start again. A failed load is not stored, and the next call tries anew.
        s_Loaded->emplace(key, asset);
        onLoaded(asset.get());
    }
    return asset.get();
}

void Detail::Preload(std::string_view path, std::type_index type, Parser parse) {
    AssetKey key(path, type);
    if (s_Loaded->contains(key) || s_Factories->contains(key) || s_Preloading->contains(key)) {
        return;
    }
    // std::async copies the path, so the key may be moved afterwards.
    auto parsing = std::async(std::launch::async, Parse, key.first, parse);
    s_Preloading->emplace(std::move(key), std::move(parsing));
}

} // namespace Engine::Resources
