#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr std::size_t READ_CHUNK = 64 * 1024;

[[noreturn]] void Fail(std::string_view verb, const Path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {0} {1}: {2}", verb, path.string(), reason));
}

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

} // namespace

bool DiskFiles::Exists(const Path& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    Check(error, "look for", path);
    return exists;
}

std::optional<std::string> DiskFiles::Read(const Path& file) {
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
    if (!source.IsOpen() || fstat(source.Number, &status) != 0) {
        FailWithErrno("read", file);
    }
    if (!S_ISREG(status.st_mode)) {
        FailToRead(file, "not an ordinary file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > MAX_READ_BYTES) {
        FailTooLarge(file);
    }

    std::string bytes;
    std::array<char, READ_CHUNK> chunk;
    while (const ssize_t count = read(source.Number, chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            FailWithErrno("read", file);
        }
        // It may be growing as it is read.
        if (bytes.size() > MAX_READ_BYTES) {
            FailTooLarge(file);
        }
    }
    return bytes;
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

void DiskFiles::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check(error, "make the folder", folder);
}

void DiskFiles::Write(const Path& file, std::string_view bytes) {
    const Descriptor target(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE));
    WriteAll(target, file, bytes);
    if (fdatasync(target.Number) != 0) {
        FailWithErrno("write", file);
    }
}

std::size_t DiskFiles::Append(const Path& file, std::string_view bytes) {
    const Descriptor target(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NEW_FILE_MODE));
    WriteAll(target, file, bytes);
    return static_cast<std::size_t>(std::max<off_t>(lseek(target.Number, 0, SEEK_CUR), 0));
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, "rename", from);
}

void DiskFiles::Link(const Path& from, const Path& to) {
    Remove(to);
    std::error_code error;
    std::filesystem::create_hard_link(from, to, error);
    if (error) {
        // Some file systems have no links.
        std::filesystem::copy_file(from, to, error);
    }
    Check(error, "copy", from);
}

void DiskFiles::Remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    Check(error, "remove", file);
}

} // namespace Platform
