#pragma once

#include "framework/text/ph_text_mesh_settings.h"
#include "platform/device/locale.h"
#include "tests/support/stage_test.h"

#include <fstream>

/// A stage whose only content is the shipped fonts and the assets that the test writes.
class LocalizedTest : private TempFolder, public StageTest {
protected:
    LocalizedTest() : StageTest(OptionsWithContent(Path)) {
        const std::string fonts = fmt::format("assets/{}.json", PHTextMeshSettings::PATH);
        std::filesystem::create_directories(Path / "assets");
        std::filesystem::copy_file(DefaultOptions().ContentRoot / fonts, Path / fonts);
    }

    void WriteAsset(const std::string& file, std::string_view text) {
        const std::filesystem::path path = Path / "assets" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    /// Makes `language` the device's, and gives it a string table.
    void Speak(const std::string& language, std::string_view table = "") {
        Platform::Locale::Install(language, "");
        WriteAsset("Strings/" + language + ".txt", table);
    }

private:
    static HostOptions OptionsWithContent(const std::filesystem::path& folder) {
        HostOptions options = DefaultOptions();
        options.ContentRoot = folder;
        return options;
    }
};
