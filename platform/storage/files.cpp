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

    std::optional<std::uintmax_t> Size(const Path& path) override {
        if (const auto found = m_Files.find(path); found != m_Files.end()) {
            return found->second.size();
        }
        return m_Folders.contains(path) ? std::optional<std::uintmax_t>(0) : std::nullopt;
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

// FNV-1a, of 64 bits.
std::string Digest(std::string_view bytes) {
    constexpr std::uint64_t OFFSET = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t hash = OFFSET;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * PRIME;
    }
    return fmt::format("{0:016x}", hash);
}

Path Files::SetAside(const Path& file) {
    for (int number = 1;; ++number) {
        Path aside = fmt::format("{0}.damaged-{1}", file.string(), number);
        if (!Exists(aside)) {
            Rename(file, aside);
            return aside;
        }
    }
}

bool SetAsideUnreadable(std::string_view tag, const Path& file, std::string_view reason) {
    Files& files = Files::Current();
    try {
        const std::uintmax_t size = files.Size(file).value_or(0);
        const Path aside = files.SetAside(file);
        Log::Warning("{0} Set aside {1} as {2} ({3} bytes): {4}", tag, file.string(), aside.filename().string(), size,
                     reason);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{0} {1} cannot be read ({2}), nor set aside: {3}", tag, file.string(), reason, error.what());
        return false;
    }
}

} // namespace Platform
