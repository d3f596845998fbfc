/*
 * Builds file names from folder and key, and moves JSON text between those files and the header's
 * templates, which convert it to and from objects. Stored files lie under the data folder; shipped
 * ones are only read, through Resources.
 */
#include "framework/save/save_system.h"

#include "platform/storage/files.h"
#include "platform/storage/folders.h"

using Platform::Files;

namespace {

std::string FolderOf(std::string_view path) {
    return Platform::Folders::Current().Data.string().append(path);
}

std::string FileOf(std::string_view folder, std::string_view key) {
    // No separator is added: "/saves" with "/a" gives "/saves/a.bytes", but with "a" it gives
    // "/savesa.bytes", beside the folder.
    return fmt::format("{0}{1}{2}", folder, key, SaveSystem::BYTES_EXTENSION);
}

} // namespace

bool SaveSystem::SaveExists(std::string_view key) {
    // Looks under SAVES_PATH alone, so an object saved with another customPath is not found by its
    // key.
    return Files::Current().Exists(FileOf(FolderOf(SAVES_PATH), key));
}

void SaveSystem::WriteStored(std::string_view json, std::string_view key, std::string_view path) {
    const std::string folder = FolderOf(path);
    Files::Current().MakeFolder(folder);
    Log::Info(folder);
    // The folder is named by the caller: one that is a link would take the file out of the data folder.
    Files::Current().Replace({.File = FileOf(folder, key), .Bytes = std::string(json), .OwnFolders = 1});
}

std::optional<std::string> SaveSystem::ReadStored(std::string_view key, std::string_view path) {
    const std::string folder = FolderOf(path);
    // Reading makes the folder as well, so a Load that finds nothing can still leave a new folder
    // behind.
    Files::Current().MakeFolder(folder);
    std::optional<std::string> json = Files::Current().Read(FileOf(folder, key));
    if (!json) {
        Log::Error("Save not found in {0}{1}", folder, key);
    }
    return json;
}

std::optional<std::string> SaveSystem::ReadShipped(std::string_view key, std::string_view resourcesPath) {
    const std::string file = FileOf(resourcesPath, key);
    std::optional<std::string> json = Resources::ReadFile("assets/" + file);
    if (!json) {
        Log::Error("Save not found in {0}", file);
    }
    return json;
}
