#pragma once

#include "platform/storage/files.h"

namespace Platform {

/// The player's pictures, in named albums. The albums are folders under Root, written through Files, so the
/// stand-in keeps them in memory.
class Gallery : public Service<Gallery> {
public:
    /// Empty when the device has nowhere to keep pictures.
    Path Root = "/nonexistent/pictures";

    /// Stores the bytes as `name` followed by `extension` in the album, in place of any file of that name, and returns
    /// where they went. Whatever the album's name and `name` hold, the file lands in that album. Throws FileError.
    Path Save(std::string_view album, std::string_view name, std::string_view extension, std::string_view bytes);
};

/// The desktop's pictures folder: XDG_PICTURES_DIR, from the environment or from user-dirs.dirs, or else Pictures in
/// the home folder. Empty when there is no home.
Path PicturesFolder();

} // namespace Platform
