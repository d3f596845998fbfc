#include "platform/storage/files.h"

#include <set>
#include <unistd.h>

namespace Platform {
namespace {

class MemoryFiles : public Files {
public:
    bool Exists(const Path& path) override { return m_Files.contains(path) || m_Folders.contains(path); }

    std::optional<std::string> Read(const Path& file) override {
        const auto found = m_Files.find(file);
        return found == m_Files.end() ? std::nullopt : std::optional(found->second);
    }

    void MakeFolder(const Path& folder) override {
        for (Path step = folder; step.has_relative_path(); step = step.parent_path()) {
            m_Folders.insert(step);
        }
    }

    void Write(const Path& file, std::string_view bytes) override { m_Files[file] = bytes; }

    std::size_t Append(const Path& file, std::string_view bytes) override { return m_Files[file].append(bytes).size(); }

    void Rename(const Path& from, const Path& to) override {
        Link(from, to);
        Remove(from);
    }

    void Link(const Path& from, const Path& to) override {
        const std::optional<std::string> bytes = Read(from);
        if (!bytes) {
            throw FileError(fmt::format("There is no file {0}", from.string()));
        }
        Write(to, *bytes);
    }

    void Remove(const Path& file) override { m_Files.erase(file); }

private:
    std::map<Path, std::string> m_Files;
    std::set<Path> m_Folders;
};

} // namespace

std::unique_ptr<Files> Files::MakeStandIn() {
    return std::make_unique<MemoryFiles>();
}

Path Files::UnusedAsideName(const Path& file) {
    for (int number = 1;; ++number) {
        Path aside = fmt::format("{0}.damaged-{1}", file.string(), number);
        if (!Exists(aside)) {
            return aside;
        }
    }
}

std::optional<std::string> Files::ReadAtMost(const Path& file, std::size_t maxBytes) {
    std::optional<std::string> bytes = Read(file);
    if (bytes && bytes->size() > maxBytes) {
        throw FileError(fmt::format("Cannot read {0}: it is larger than {1} bytes", file.string(), maxBytes));
    }
    return bytes;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    const Path draft = fmt::format("{0}.{1}.new", file.string(), getpid());
    if (file.has_parent_path()) {
        MakeFolder(file.parent_path());
    }
    try {
        Write(draft, bytes);
        Rename(draft, file);
    } catch (const FileError&) {
        Remove(draft);
        throw;
    }
}

} // namespace Platform
