/*
 * Passes each file operation through one gate that counts it and may throw before the real disk is
 * touched.
 */
#include "tests/support/failing_files.h"

// `Fails` is asked outside the lock, so that a test can hold the writer in one step while the frame goes on.
void FailingFiles::Begin(Kind what, const Path& subject) {
    // The operation is a local copy, so it can be read after the lock is released while other
    // threads take their own numbers.
    Operation operation{0, what, subject};
    {
        const std::scoped_lock counting(m_Counting);
        operation.Number = ++Operations;
    }
    if (Fails(operation)) {
        const std::scoped_lock counting(m_Counting);
        ++Failures;
        throw Platform::FileError("The disk failed at " + subject.string());
    }
}

void FailingFiles::Write(const Path& file, std::string_view bytes) {
    try {
        Begin(Kind::Write, file);
    } catch (const Platform::FileError&) {
        // Five bytes leave two behind. The base class is called directly, so this partial write
        // does not pass the gate, and the error still reaches the caller.
        DiskFiles::Write(file, bytes.substr(0, bytes.size() / 2));
        throw;
    }
    DiskFiles::Write(file, bytes);
}

bool FailingFiles::Exists(const Path& path) {
    Begin(Kind::Exists, path);
    return DiskFiles::Exists(path);
}

Platform::Found FailingFiles::Look(const Path& path) {
    // A look counts as an existence check, with no kind of its own.
    Begin(Kind::Exists, path);
    return DiskFiles::Look(path);
}

std::optional<std::string> FailingFiles::Read(const Path& file) {
    Begin(Kind::Read, file);
    return DiskFiles::Read(file);
}

void FailingFiles::MakeFolder(const Path& folder) {
    Begin(Kind::MakeFolder, folder);
    DiskFiles::MakeFolder(folder);
}

void FailingFiles::Rename(const Path& from, const Path& to) {
    // `Fails` sees the source path, not the target.
    Begin(Kind::Rename, from);
    DiskFiles::Rename(from, to);
}

void FailingFiles::Link(const Path& from, const Path& to) {
    Begin(Kind::Link, from);
    DiskFiles::Link(from, to);
}

void FailingFiles::Remove(const Path& file) {
    Begin(Kind::Remove, file);
    DiskFiles::Remove(file);
}
