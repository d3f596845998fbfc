/*
 * Carries out file operations on the disk with POSIX calls and std::filesystem, and turns their
 * errors into exceptions. Exists and Read ask the queue of waiting writes first, so that they
 * agree with what was last handed over; Look, Size, Version and List see only the disk.
 * UnreadableFile is thrown where the file itself is the obstacle, such as a link or a folder at
 * its name, and FileError for other failures. A missing file is an answer, not an error, for
 * reading, sizes, versions and removal.
 */
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {
namespace {

// The process's umask takes bits off this: 022 leaves 0644.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr std::size_t READ_CHUNK = 64 * 1024;
/// A new file never follows a link at its name, and a pipe there cannot keep the game waiting for a reader.
constexpr int NEW_FILE_FLAGS = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

[[noreturn]] void Fail(std::string_view verb, const Path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {0} {1}: {2}", verb, path.string(), reason));
}

// Must come straight after the failed call, before anything else can change errno.
[[noreturn]] void FailWithErrno(std::string_view verb, const Path& path) {
    Fail(verb, path, std::generic_category().message(errno));
}

[[noreturn]] void FailToRead(const Path& file, std::string_view reason) {
    throw UnreadableFile(fmt::format("Cannot read {0}: {1}", file.string(), reason));
}

[[noreturn]] void FailTooLarge(const Path& file) {
    FailToRead(file, fmt::format("larger than {0} bytes", Files::MAX_READ_BYTES));
}

void Check(const std::error_code& error, std::string_view verb, const Path& path) {
    if (error) {
        Fail(verb, path, error.message());
    }
}

// Also reports the caller's failed open(), while errno still holds its reason. One write() may
// take only a part: of 10 bytes, a count of 4 leaves 6 for the next turn.
void WriteAll(const Descriptor& target, const Path& file, std::string_view bytes) {
    if (!target.IsOpen()) {
        FailWithErrno("write", file);
    }
    while (!bytes.empty()) {
        const ssize_t count = write(target.Number, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            FailWithErrno("write", file);
        }
    }
}

/// With no second name, which could be a file of the player's anywhere on the same disk.
bool IsOwnOrdinaryFile(const Descriptor& file) {
    // Asks about the open descriptor, not the name, which may have come to mean another file
    // since.
    struct stat status {};
    return file.IsOpen() && fstat(file.Number, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// Refused at once by a link (ELOOP), a folder (EISDIR) or a pipe or socket with no reader (ENXIO).
bool IsInTheWay(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO;
}

std::optional<std::string> ReadFromDisk(const Path& file) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!source.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    if (!source.IsOpen() && errno == ELOOP) {
        FailToRead(file, "it is a link, which is not followed");
    }
    if (!source.IsOpen() && (errno == EACCES || errno == EPERM)) {
        FailToRead(file, std::generic_category().message(errno));
    }
    struct stat status {};
    // When the open failed, fstat is skipped, so errno still tells why.
    if (!source.IsOpen() || fstat(source.Number, &status) != 0) {
        FailWithErrno("read", file);
    }
    if (!S_ISREG(status.st_mode)) {
        FailToRead(file, "not an ordinary file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > Files::MAX_READ_BYTES) {
        FailTooLarge(file);
    }

    std::string bytes;
    std::array<char, READ_CHUNK> chunk;
    // Zero is the end of the file and ends the loop; an interrupted read is tried again.
    while (const ssize_t count = read(source.Number, chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            FailWithErrno("read", file);
        }
        // It may be growing as it is read.
        if (bytes.size() > Files::MAX_READ_BYTES) {
            FailTooLarge(file);
        }
    }
    return bytes;
}

} // namespace

DiskFiles::~DiskFiles() {
    StopWriter();
}

// Follows links, so a link to nothing does not exist here, while Look calls it Other.
bool DiskFiles::Exists(const Path& path) {
    if (IsQueued(path)) {
        return true;
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    Check(error, "look for", path);
    return exists;
}

Found DiskFiles::Look(const Path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Found::Nothing;
        }
        FailWithErrno("look for", path);
    }
    return S_ISREG(status.st_mode) ? Found::File : S_ISDIR(status.st_mode) ? Found::Folder : Found::Other;
}

std::optional<std::string> DiskFiles::Read(const Path& file) {
    std::optional<std::string> queued = Queued(file);
    return queued ? queued : ReadFromDisk(file);
}

std::optional<std::string> DiskFiles::ReadAtMost(const Path& file, std::size_t maxBytes) {
    struct stat status {};
    // Asked before the reading, so that a huge file costs nothing; Read checks that it is an ordinary file.
    if (stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        Fail("read", file, fmt::format("it is larger than {0} bytes", maxBytes));
    }
    return Files::ReadAtMost(file, maxBytes);
}

// ReadFromDisk refuses a link at the name itself, so a caller that accepts one can resolve it here
// first. A chain from a to b to /data/c gives /data/c; a path that is missing or not a link comes
// back unchanged, and a link to nothing throws.
Path FollowLink(const Path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return file;
    }
    std::error_code error;
    Path target = std::filesystem::canonical(file, error);
    if (error) {
        throw UnreadableFile(fmt::format("Cannot read {0}: {1}", file.string(), error.message()));
    }
    return target;
}

std::optional<std::uintmax_t> DiskFiles::Size(const Path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        return static_cast<std::uintmax_t>(status.st_size);
    }
    if (errno == ENOENT) {
        return std::nullopt;
    }
    FailWithErrno("look at", path);
}

// Useful only to compare for equality. Giving the file a second name also moves its time of
// change, and so changes this text.
std::optional<std::string> DiskFiles::Version(const Path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        // A replaced file is another inode; one written in place has another time of change.
        return fmt::format("{0}:{1}:{2}:{3}.{4:09}", status.st_dev, status.st_ino, status.st_size,
                           status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
    }
    if (errno == ENOENT) {
        return std::nullopt;
    }
    FailWithErrno("look at", path);
}

void DiskFiles::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check(error, "make the folder", folder);
}

// O_EXCL makes a name that is already taken an error, so nothing is overwritten. Returns only once
// the bytes have been synced, so a Rename that follows does not give the final name to unwritten
// contents.
void DiskFiles::Write(const Path& file, std::string_view bytes) {
    const Descriptor target(open(file.c_str(), NEW_FILE_FLAGS | O_EXCL, NEW_FILE_MODE));
    WriteAll(target, file, bytes);
    if (fdatasync(target.Number) != 0) {
        FailWithErrno("write", file);
    }
}

Appended DiskFiles::Append(const Path& file, std::string_view bytes) {
    Appended appended;
    auto target = std::make_unique<Descriptor>(open(file.c_str(), NEW_FILE_FLAGS | O_APPEND, NEW_FILE_MODE));
    // Sets aside whatever holds the name but is not an ordinary file with a single name. Other
    // failures to open, such as a denied permission, pass by and are thrown by WriteAll.
    if (!IsOwnOrdinaryFile(*target) && (target->IsOpen() || IsInTheWay(errno))) {
        target.reset();
        appended.SetAside = SetAside(file);
        // If something took the name again meanwhile, O_EXCL makes this fail instead of writing
        // into it.
        target = std::make_unique<Descriptor>(open(file.c_str(), NEW_FILE_FLAGS | O_APPEND | O_EXCL, NEW_FILE_MODE));
    }
    WriteAll(*target, file, bytes);
    // After an appending write the position is the file's end: 100 bytes with 20 added give 120. A
    // failed lseek counts as 0.
    appended.Size = static_cast<std::size_t>(std::max<off_t>(lseek(target->Number, 0, SEEK_CUR), 0));
    return appended;
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, "rename", from);
}

void DiskFiles::Link(const Path& from, const Path& to) {
    std::error_code error;
    // A link to a link would be a second name for the link: the caller gives an ordinary file.
    std::filesystem::create_hard_link(from, to, error);
    // A taken `to` is an error and is left alone. Any other failure leads to a copy, even a
    // missing `from`, which ReadFromDisk then finds out; the copy is held to MAX_READ_BYTES.
    if (error && error != std::errc::file_exists) {
        // Some file systems have no links.
        const std::optional<std::string> bytes = ReadFromDisk(from);
        if (!bytes) {
            Fail("copy", from, "there is no such file");
        }
        Write(to, *bytes);
        return;
    }
    Check(error, "copy", from);
}

// A missing file is no error; an empty folder is removed too.
void DiskFiles::Remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    Check(error, "remove", file);
}

// A missing folder gives an empty list. The paths begin with `folder` and come in no set order.
std::vector<Path> DiskFiles::List(const Path& folder) {
    std::vector<Path> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path());
    }
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        Fail("list", folder, error.message());
    }
    return names;
}

} // namespace Platform
