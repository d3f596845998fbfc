#pragma once
// Built-in assets by path. An asset is a record in "<content>/assets/<path>.json", a text in "<path>.txt", or
// something made by code that was registered under the path (a Template, or a record that holds some).
// Each is loaded on first use and kept until the run ends. An asset with a method `OnLoaded()` is told.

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
    Detail::Parser parse = nullptr;
    if constexpr (requires(T& asset, Archive& archive) { asset.Fields(archive); }) {
        parse = [](std::string_view json) -> std::shared_ptr<void> {
            auto asset = std::make_shared<T>();
            Json::ReadWith(json, [&](Archive& archive) { archive.Visit(*asset); });
            return asset;
        };
    }
    const auto onLoaded = []([[maybe_unused]] void* asset) {
        if constexpr (requires(T& loaded) { loaded.OnLoaded(); }) {
            static_cast<T*>(asset)->OnLoaded();
        }
    };
    return static_cast<T*>(Detail::Load(path, typeid(T), parse, onLoaded));
}

} // namespace Engine::Resources
