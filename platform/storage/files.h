#pragma once
// Files outside the built-in content. Every step that can fail is one virtual operation, so a test can fail any of
// them. The stand-in keeps its files in memory.

#include "platform/service.h"

#include <filesystem>
#include <stdexcept>

namespace Platform {

using Path = std::filesystem::path;

/// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is there is not a file that can be read, and will not become one by trying again: a folder, a pipe, a link,
/// one that is too large, or one that may not be read.
class UnreadableFile : public FileError {
public:
    using FileError::FileError;
};

/// Every operation throws FileError when it fails.
class Files : public Service<Files> {
public:
    /// Well above anything that the game keeps: the largest is an event's picture, which is stored only when it is
    /// smaller. A larger file is taken to be damaged.
    static constexpr std::size_t MAX_READ_BYTES = 64 << 20;

    static std::unique_ptr<Files> MakeStandIn();

    /// Whether there is a file or a folder of this name.
    virtual bool Exists(const Path& path) = 0;
    /// None when there is no such file. Throws UnreadableFile for anything but an ordinary file of at most
    /// MAX_READ_BYTES that may be read: a folder, a pipe or a link, which is never followed.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// Read, of a file that may be any size: one larger than `maxBytes` fails, and is not read whole.
    virtual std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes);
    /// In bytes, of whatever has the name, without following a link; none when nothing has it.
    virtual std::optional<std::uintmax_t> Size(const Path& path) = 0;
    /// Makes the folders above it too.
    virtual void MakeFolder(const Path& folder) = 0;
    /// Returns once the bytes are on the disk. A failure may leave part of them: see Replace.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Takes the place of `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Gives the contents a second name, in place of `to`. They stay there when `from` is replaced.
    virtual void Link(const Path& from, const Path& to) = 0;
    /// Harmless when there is no such file.
    virtual void Remove(const Path& file) = 0;
    /// Gives the size that the file has grown to. Does not wait for the disk.
    virtual std::size_t Append(const Path& file, std::string_view bytes) = 0;

    /// Leaves the file wholly old or wholly new, whatever fails and whoever else is replacing it. Makes its folder.
    void Replace(const Path& file, std::string_view bytes);
    /// Moves what has the name out of the way, to "<name>.damaged-N" with the first N that is free, and gives that
    /// name. What cannot be read is kept so, for the player or a developer to look at, and is never written over.
    Path SetAside(const Path& file);
};

/// Where a file that the player names leads (the settings, an option's file, the installation), which may well be a
/// link: the game's reads follow no link of their own accord. The name itself when it is no link; throws UnreadableFile
/// for a link that leads nowhere.
Path FollowLink(const Path& file);

/// Sixteen hexadecimal digits that tell texts apart, the same on every build: what a log shows of a text in place of
/// its content, and what may be kept to know a text again.
std::string Digest(std::string_view bytes);

/// Sets aside a file that cannot be read, and says so in one warning that gives its size and never its content:
///
///     <Notifications> Set aside /data/notifications.json as notifications.json.damaged-1 (12 bytes): not JSON
///
/// False, also with one warning, when it cannot be moved: it must then be left as it is.
bool SetAsideUnreadable(std::string_view tag, const Path& file, std::string_view reason);

class DiskFiles : public Files {
public:
    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes) override;
    std::optional<std::uintmax_t> Size(const Path& path) override;
    void MakeFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Link(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    std::size_t Append(const Path& file, std::string_view bytes) override;
};

} // namespace Platform
