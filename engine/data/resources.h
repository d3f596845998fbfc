#pragma once
// Built-in assets by path. An asset is a record in "<content>/assets/<path>.json", a text in "<path>.txt", or
// something made by code that was registered under the path (a Template, or a record that holds some).
// Each is loaded on first use and kept until the run ends. An asset with a method `OnLoaded()` is told. A large record
// can be preloaded: read and parsed on a thread of its own while the game starts, so that no frame waits for it.

#include "engine/data/record.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Resources {

namespace Detail {

using Factory = std::function<std::shared_ptr<void>()>;
using Parser = std::shared_ptr<void> (*)(std::string_view json);

void Register(std::string path, std::type_index type, Factory make);
void* Load(std::string_view path, std::type_index type, Parser parse, void (*onLoaded)(void*));
void Preload(std::string_view path, std::type_index type, Parser parse);

/// Records are parsed from their JSON; other assets come only from code.
template <class T>
Parser ParserOf() {
    if constexpr (requires(T& asset, Archive& archive) { asset.Fields(archive); }) {
        return [](std::string_view json) -> std::shared_ptr<void> {
            auto asset = std::make_shared<T>();
            Json::ReadWith(json, [&](Archive& archive) { archive.Visit(*asset); });
            return asset;
        };
    }
    return nullptr;
}

} // namespace Detail

/// The bytes of a file, by its path below the content folder. Nothing outside that folder can be named.
std::optional<std::string> ReadFile(std::string_view path);
/// The text asset at `path`; read afresh each time.
std::optional<std::string> LoadText(std::string_view path);
/// The paths of the record assets in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

/// Has `make` supply the asset at `path`, in place of any file.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on, through a call that the check cannot resolve
void Register(std::string path, std::function<T()> make) {
    Detail::Register(std::move(path), typeid(T),
                     [make = std::move(make)] { return std::shared_ptr<T>(new T(make())); });
}

/// None when there is no such asset, which the caller reports, or when it is malformed, which is logged here.
template <class T>
T* Load(std::string_view path) {
    const auto onLoaded = []([[maybe_unused]] void* asset) {
        if constexpr (requires(T& loaded) { loaded.OnLoaded(); }) {
            static_cast<T*>(asset)->OnLoaded();
        }
    };
    return static_cast<T*>(Detail::Load(path, typeid(T), Detail::ParserOf<T>(), onLoaded));
}

/// Starts reading and parsing the record at `path`, unless it is loaded or on its way. Its first Load takes it, or
/// waits for it; its OnLoaded is called there, on the main thread. A malformed record is logged at that Load.
template <class T>
void Preload(std::string_view path) {
    static_assert(
        requires(T& asset, Archive& archive) { asset.Fields(archive); }, "only records are read from files");
    Detail::Preload(path, typeid(T), Detail::ParserOf<T>());
}

} // namespace Engine::Resources
