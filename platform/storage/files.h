#pragma once
// Files outside the built-in content. Every step that can fail is one virtual operation, so a test can fail any of
// them. The stand-in keeps its files in memory.
//
// The player's data is replaced, never rewritten in place: the new bytes go to a draft beside the file, which is
// synced and then renamed over it. A draft has a name nobody can guess and is made new, never through a link nor over
// a file that is there. What stands in the way of a file (a folder, a link) is set aside, never written through.
//
// In the game the replacing is done by a writer beside the frame (StartWriter), which keeps the order of the writes:
// the frame only hands it the bytes. A read of a file that the writer still holds is answered with the bytes queued
// for it, so what the game reads back is always what it last wrote.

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

/// What is at a name itself. A link is Other, whatever it points at.
enum class Found { Nothing, File, Folder, Other };

/// A file's new bytes, and how they are put in place.
struct Placing {
    Path File;
    std::string Bytes;
    /// When set, makes the bytes in place of Bytes, on the writer's thread, so it owns all that it reads. A read of the
    /// file before it is written calls it on the reader's.
    std::function<std::string()> Make;
    /// When set, the file's bytes before are kept under this name.
    Path LastGood;
    /// How many of the folders above the file, from its own outwards, are the game's: each must be a folder itself,
    /// never a link to one elsewhere.
    int OwnFolders = 0;
    /// When set, is asked where the file is written, just before it is replaced: a reason given leaves the file as it
    /// is and fails the write with it.
    std::function<std::optional<std::string>()> Unless;
    /// When set, is called as soon as the file is in place, where it was written: on the writer's thread when it runs.
    std::function<void()> Placed;
};

struct Appended {
    /// What the file has grown to.
    std::size_t Size = 0;
    /// Where what was at the file's name went, when it was not an ordinary file.
    std::optional<Path> SetAside;
};

/// Every operation throws FileError when it fails.
class Files : public Service<Files> {
public:
    /// Well above anything that the game keeps: the largest is an event's picture, which is stored only when it is
    /// smaller. A larger file is taken to be damaged, and none is written.
    static constexpr std::size_t MAX_READ_BYTES = 64 << 20;

    /// Hears the error of a write, empty when it worked, on the frame's thread.
    using Done = std::function<void(const std::string& error)>;

    static std::unique_ptr<Files> MakeStandIn();

    Files();
    ~Files() override;
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Whether there is a file or a folder of this name.
    virtual bool Exists(const Path& path) = 0;
    /// Does not follow a link.
    virtual Found Look(const Path& path) = 0;
    /// None when there is no such file. Throws UnreadableFile for anything but an ordinary file of at most
    /// MAX_READ_BYTES that may be read: a folder, a pipe or a link, which is never followed.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// Read, of a file that may be any size: one larger than `maxBytes` fails, and is not read whole.
    virtual std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes);
    /// In bytes, of whatever has the name, without following a link; none when nothing has it.
    virtual std::optional<std::uintmax_t> Size(const Path& path) = 0;
    /// Tells one content of whatever has the name from the next without reading it, and without following a link: it
    /// changes whenever the file is written or replaced, by this game or another. None when nothing has the name.
    virtual std::optional<std::string> Version(const Path& path) = 0;
    /// Makes the folders above it too.
    virtual void MakeFolder(const Path& folder) = 0;
    /// Makes a new file, which fails when anything is at its name, and returns once the bytes are on the disk. A
    /// failure may leave part of them: see Replace.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Takes the place of `to` in one step; a link at `to` is replaced, never followed.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Gives the contents of `from` the second name `to`, where nothing may be yet. They stay there when `from` is
    /// replaced.
    virtual void Link(const Path& from, const Path& to) = 0;
    /// Harmless when there is no such file.
    virtual void Remove(const Path& file) = 0;
    /// Does not wait for the disk. Never writes through a link: whatever is at the name that is not an ordinary file
    /// of its own, with no second name, is set aside first, and the bytes begin a new file.
    virtual Appended Append(const Path& file, std::string_view bytes) = 0;
    /// What is in the folder, or nothing when there is no such folder.
    virtual std::vector<Path> List(const Path& folder) = 0;

    /// Moves what has the name out of the way, to "<name>.damaged-N" with the first N that is free, and gives that
    /// name. What cannot be read is kept so, for the player or a developer to look at, and is never written over.
    Path SetAside(const Path& file);
    /// Leaves the file wholly old or wholly new, whatever fails and whoever else is replacing it. Makes its folder.
    /// Done at once, whether or not the writer runs.
    void Replace(const Path& file, std::string_view bytes);
    void Replace(const Placing& placing);
    /// Replace, by the writer when it runs, after every write handed to it before. A write to a file that is still
    /// waiting takes its place, so the newest bytes win. Without the writer it is done at once; either way `done`
    /// hears how it went, and a failure without one is logged.
    void Put(Placing placing, Done done = {});

    /// From now on Put hands the writes to a thread of their own. Only a form whose steps may run on another thread
    /// starts it, as the disk's may, and it calls StopWriter before its own members are gone. The stand-in writes at
    /// once.
    void StartWriter();
    /// Waits until the writer has done all that it was handed, then reports how it went.
    void Finish();
    /// Gives the outcomes of what the writer has done since the last time to whoever waits for them. Each frame.
    void Deliver();

    /// Removes the drafts in the folder that `mayGo` lets go, and gives how many. A draft outlives its write only when
    /// the game was killed in it, so call it only where no other game may be writing.
    int ClearDrafts(const Path& folder, const std::function<bool(const Path&)>& mayGo);

    /// The new name of a file of this name that has yet to be written.
    static Path DraftOf(const Path& file);
    /// Whether the name is one that DraftOf gives, or that a draft had in earlier versions.
    static bool IsDraft(const Path& file);

protected:
    /// Finishes and ends the writer.
    void StopWriter();
    /// The bytes that the writer has yet to put in this file, if any.
    std::optional<std::string> Queued(const Path& file) const;
    bool IsQueued(const Path& file) const;

private:
    class Writer;

    /// Replace itself, wherever it runs. What it met on the way goes to `notes`.
    void Place(const Placing& placing, std::vector<std::string>& notes);
    void ClearWay(const Path& file, std::vector<std::string>& notes);
    void MakeOwnFolder(const Path& folder, std::vector<std::string>& notes);
    /// Removes a draft after a failure, which is the error worth reporting.
    void Forget(const Path& draft) noexcept;

    std::unique_ptr<Writer> m_Writer;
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
    ~DiskFiles() override;
    DiskFiles() = default;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    bool Exists(const Path& path) override;
    Found Look(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    std::optional<std::string> ReadAtMost(const Path& file, std::size_t maxBytes) override;
    std::optional<std::uintmax_t> Size(const Path& path) override;
    std::optional<std::string> Version(const Path& path) override;
    void MakeFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Link(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    Appended Append(const Path& file, std::string_view bytes) override;
    std::vector<Path> List(const Path& folder) override;
};

} // namespace Platform
