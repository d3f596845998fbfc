#pragma once

#include "platform/storage/files.h"

#include <mutex>

/// The real disk, except for the operations that `Fails` picks. A write that fails leaves half of its bytes behind.
/// With the writer started, its steps are counted too, and `Fails` is asked on its thread: set it while the writer is
/// idle.
///
///     Platform::Files::Install<FailingFiles>().Fails = [](const auto& operation) { return operation.Number == 3; };
class FailingFiles : public Platform::DiskFiles {
public:
    using Path = Platform::Path;

    enum class Kind { Exists, Read, MakeFolder, Write, Rename, Link, Remove };
    struct Operation {
        int Number; ///< counted from 1
        Kind What;
        Path Subject;
    };

    std::function<bool(const Operation&)> Fails = [](const Operation&) { return false; };
    int Operations = 0;
    int Failures = 0;

    FailingFiles() = default;
    ~FailingFiles() override { StopWriter(); }
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;

    bool Exists(const Path& path) override;
    Platform::Found Look(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    void MakeFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Link(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;

private:
    void Begin(Kind what, const Path& subject);

    std::mutex m_Counting;
};
