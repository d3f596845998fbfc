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

/// Every operation throws FileError when it fails.
class Files : public Service<Files> {
public:
    static std::unique_ptr<Files> MakeStandIn();

    /// Whether there is a file or a folder of this name.
    virtual bool Exists(const Path& path) = 0;
    /// None when there is no such file.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// Read, of a file that may be any size: one larger than `maxBytes` fails, and is not read whole.
    virtual std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes);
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
    /// A name beside the file that nothing has, for setting a damaged file aside: "file.damaged-1" and on.
    Path UnusedAsideName(const Path& file);
};

class DiskFiles : public Files {
public:
    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes) override;
    void MakeFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Link(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    std::size_t Append(const Path& file, std::string_view bytes) override;
};

} // namespace Platform
