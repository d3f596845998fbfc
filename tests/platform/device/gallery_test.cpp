/*
 * Checks how names from outside become file names, where the gallery saves pictures, and how the
 * desktop's pictures folder is found. Gallery::Save cleans both album and picture name in the way
 * PlainFileName does, then writes below Root through the current Files.
 */
#include "platform/platform.h"
#include "platform/storage/file_names.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/stage_test.h"

using namespace Platform;

namespace {

TEST(FileNamesTest, NamesFromOutsideStayOneNameInTheirFolder) {
    const struct {
        std::string_view Text;
        std::string Name;
    } cases[] = {
        {"Lantern Walk", "Lantern Walk"},
        {"../../x", "___.._x"},
        {"a/b\\c", "a_b_c"},
        {".hidden", "_hidden"},
        {"..", "__"},
        {"", "_"},
        {"tab\there\nbell\x07", "tab_here_bell_"},
        {"wide\xC2\x85"
         "control",
         "wide_control"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(PlainFileName(text), name) << text;
    }
    // Cut at a character's boundary: the two bytes of an é are never parted.
    const std::string accents = std::string(MAX_FILE_NAME - 1, 'a') + "\xC3\xA9";
    EXPECT_EQ(PlainFileName(accents), std::string(MAX_FILE_NAME - 1, 'a'));
}

class GalleryTest : public testing::Test {
protected:
    Stage Run;
};

TEST_F(GalleryTest, KeepsEachPictureInItsAlbumWhateverItsName) {
    Gallery& gallery = Gallery::Current();
    gallery.Root = "/pictures";
    EXPECT_EQ(gallery.Save("Orvane", "Lantern Walk", ".jpg", "jpeg"), "/pictures/Orvane/Lantern Walk.jpg");
    EXPECT_EQ(gallery.Save("../Orvane", "../../x", ".png", "png"), "/pictures/___Orvane/___.._x.png");
    EXPECT_EQ(Files::Current().Read("/pictures/Orvane/Lantern Walk.jpg"), "jpeg");

    // A long name loses letters, not its extension.
    const Path path = gallery.Save("Orvane", std::string(300, 'a'), ".jpg", "jpeg");
    // The limit includes the extension, so the stem gives up four more bytes for ".jpg".
    EXPECT_EQ(path.filename().string().size(), MAX_FILE_NAME);
    EXPECT_EQ(path.extension(), ".jpg");

    // Without a root there is nowhere to save, and Save throws rather than return a path.
    gallery.Root.clear();
    EXPECT_THROW(gallery.Save("Orvane", "x", ".jpg", "jpeg"), FileError);
}

TEST_F(GalleryTest, ThePicturesFolderIsTheDesktopsOwn) {
    const ScopedVariable home("HOME", "/home/mira");
    const ScopedVariable config("XDG_CONFIG_HOME", "/home/mira/.config");
    EXPECT_EQ(PicturesFolder(), "/home/mira/Pictures") << "with nothing said, the usual place";

    Files::Current().Replace("/home/mira/.config/user-dirs.dirs",
                             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(PicturesFolder(), "/home/mira/Bilder");
    Files::Current().Replace("/home/mira/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/photos\"\n");
    EXPECT_EQ(PicturesFolder(), "/srv/photos");

    // Set last because it wins over the file, and would have hidden the results above.
    const ScopedVariable named("XDG_PICTURES_DIR", "/mnt/shots");
    EXPECT_EQ(PicturesFolder(), "/mnt/shots");
}

} // namespace
