/*
 * Gives a test a content folder of its own in a temporary place. The assets are copied, so they
 * can be rewritten or removed without touching the shipped ones, and everything else is linked.
 * Options() points a stage at that folder.
 */
#pragma once

#include "platform/storage/files.h"
#include "tests/support/stage.h"

/// The shipped content, with a copy of its assets that a test may spoil.
class OwnContent {
public:
    static constexpr const char* SEEDS = "assets/Seeds/Infinite_1_Seeds.txt";

    OwnContent() {
        namespace fs = std::filesystem;
        for (const fs::path& folder : fs::directory_iterator(Stage::DefaultOptions().ContentRoot)) {
            if (folder.filename() == "assets") {
                fs::copy(folder, Path() / "assets", fs::copy_options::recursive);
            } else {
                // A path that leads through this link reaches the shipped folder, so Write and
                // Remove belong to paths under assets.
                fs::create_symlink(folder, Path() / folder.filename());
            }
        }
    }

    const std::filesystem::path& Path() const { return m_Folder.Path; }
    void Write(std::string_view file, std::string_view text) const {
        Platform::DiskFiles().Replace(Path() / file, text);
    }
    void Remove(std::string_view file) const { std::filesystem::remove(Path() / file); }

    HostOptions Options() const {
        HostOptions options = Stage::DefaultOptions();
        options.ContentRoot = Path();
        return options;
    }

private:
    TempFolder m_Folder;
};
