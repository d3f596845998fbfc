/*
 * Puts new bytes in place of a file by writing a draft and renaming it over the file, either in
 * the calling thread or on a writer thread. With a writer, Put queues a job under the writer's
 * lock; Run takes jobs one at a time, carries them out through Place with the lock released, and
 * leaves an outcome. Deliver or Finish then collects the outcomes and calls whoever waits, on the
 * thread that called it. Without a writer, Put does all of this before it returns. Place works
 * through the virtual operations, which MemoryFiles supplies here from maps.
 */
#include "platform/storage/files.h"

#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <sys/random.h>
#include <thread>

namespace Platform {
namespace {

constexpr std::string_view DRAFT_EXTENSION = ".new";
/// Of a draft's random part: 64 bits are beyond guessing.
constexpr std::size_t DRAFT_RANDOM_BYTES = 8;
/// Drafts of earlier versions: a fixed name, or the process's number.
constexpr std::string_view FIXED_DRAFT = "preferences.new";

class MemoryFiles : public Files {
public:
    bool Exists(const Path& path) override { return m_Files.contains(path) || m_Folders.contains(path); }

    Found Look(const Path& path) override {
        return m_Files.contains(path) ? Found::File : m_Folders.contains(path) ? Found::Folder : Found::Nothing;
    }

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

    std::optional<std::string> Version(const Path& path) override {
        if (m_Files.contains(path)) {
            return std::to_string(m_Versions[path]);
        }
        return m_Folders.contains(path) ? std::optional<std::string>("folder") : std::nullopt;
    }

    void MakeFolder(const Path& folder) override {
        // Stops at the root, which has no relative part: /a/b adds /a/b and then /a.
        for (Path step = folder; step.has_relative_path(); step = step.parent_path()) {
            m_Folders.insert(step);
        }
    }

    void Write(const Path& file, std::string_view bytes) override {
        Claim(file);
        m_Files[file] = bytes;
        Changed(file);
    }

    Appended Append(const Path& file, std::string_view bytes) override {
        Changed(file);
        return {.Size = m_Files[file].append(bytes).size()};
    }

    void Rename(const Path& from, const Path& to) override {
        // Taken first, so a missing `from` throws before anything has changed. There is no Claim
        // on `to`, since a rename replaces what is there.
        const std::string bytes = Take(from);
        m_Files.erase(from);
        m_Files[to] = bytes;
        Changed(to);
    }

    void Link(const Path& from, const Path& to) override {
        const std::string bytes = Take(from);
        Claim(to);
        m_Files[to] = bytes;
        Changed(to);
    }

    void Remove(const Path& file) override { m_Files.erase(file); }

    std::vector<Path> List(const Path& folder) override {
        std::vector<Path> names;
        for (const auto& [file, bytes] : m_Files) {
            if (file.parent_path() == folder) {
                names.push_back(file);
            }
        }
        return names;
    }

private:
    std::string Take(const Path& file) {
        std::optional<std::string> bytes = Read(file);
        if (!bytes) {
            throw FileError(fmt::format("There is no file {0}", file.string()));
        }
        return std::move(*bytes);
    }

    void Claim(const Path& file) {
        if (Exists(file)) {
            throw FileError(fmt::format("Cannot write {0}: there is one already", file.string()));
        }
    }

    void Changed(const Path& file) { m_Versions[file] = ++m_Changes; }

    std::map<Path, std::string> m_Files;
    std::map<Path, std::uint64_t> m_Versions;
    // One count for all files, never set back, so a file that is removed and made again gets a
    // version it never had. Writing a, then b, then renaming b to a gives a the versions 1 and
    // then 3.
    std::uint64_t m_Changes = 0;
    std::set<Path> m_Folders;
};

std::string BytesOf(const Placing& placing) {
    return placing.Make ? placing.Make() : placing.Bytes;
}

std::string RandomHex() {
    std::array<unsigned char, DRAFT_RANDOM_BYTES> bytes{};
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so it is asked
    // again for what is still lacking. Any other error throws, since a partly filled name could be
    // guessed.
    while (filled < bytes.size()) {
        const ssize_t count = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            throw FileError(fmt::format("Cannot name a draft: {0}", std::generic_category().message(errno)));
        }
    }
    return fmt::format("{0:02x}", fmt::join(bytes, ""));
}

/// The random part of a draft's name, or the process number that took its place in earlier versions.
bool IsDraftMark(std::string_view text) {
    const auto digits = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // Decimal digits pass at any length, hexadecimal ones only at exactly 16, two for each random
    // byte: "1234" is a mark, "12ab" is not.
    return !text.empty() && (std::ranges::all_of(text, digits) ||
                             (text.size() == 2 * DRAFT_RANDOM_BYTES && std::ranges::all_of(text, hex)));
}

/// One write that the writer has been handed, and whoever waits to hear how it went.
struct Job {
    Placing What;
    std::vector<Files::Done> Dones;
};

struct Outcome {
    std::vector<Files::Done> Dones;
    std::string Error;
    std::vector<std::string> Notes;
};

} // namespace

class Files::Writer {
public:
    explicit Writer(Files& files) : m_Files(files), m_Thread([this] { Run(); }) {}

    // The flag is set under the lock, so the thread cannot miss it between testing its condition
    // and going to sleep. The join returns only when the queue has been emptied, because Run ends
    // on an empty queue and not on the flag alone.
    ~Writer() {
        {
            const std::scoped_lock hold(m_Lock);
            m_Stopping = true;
        }
        m_Wake.notify_one();
        m_Thread.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Hand(Placing placing, Done done) {
        {
            const std::scoped_lock hold(m_Lock);
            Job job{.What = std::move(placing)};
            // The older bytes were never written, and are now never to be: whoever waited for them hears of these.
            const auto older =
                std::ranges::find(m_Queue, job.What.File, [](const Job& queued) { return queued.What.File; });
            // One match is enough, as each call leaves at most one queued job for a file. The new
            // job goes to the back: A1, B1 and then A2 leaves B1, A2, and A2 carries the callbacks
            // of A1. A job already being written is not in the queue, so it is completed and the
            // new one follows it.
            if (older != m_Queue.end()) {
                job.Dones = std::move(older->Dones);
                m_Queue.erase(older);
            }
            if (done) {
                job.Dones.push_back(std::move(done));
            }
            m_Queue.push_back(std::move(job));
        }
        m_Wake.notify_one();
    }

    void Finish() {
        std::unique_lock hold(m_Lock);
        // An empty queue is not enough, since the last job leaves it before it is written.
        m_Idle.wait(hold, [this] { return m_Queue.empty() && !m_Current; });
    }

    // Empties the list under the lock and hands it over, so callbacks run with the lock released
    // and may call Put themselves.
    std::vector<Outcome> TakeOutcomes() {
        const std::scoped_lock hold(m_Lock);
        return std::exchange(m_Outcomes, {});
    }

    bool Holds(const Path& file) const {
        const std::scoped_lock hold(m_Lock);
        return (m_Current && m_Current->What.File == file) ||
               std::ranges::any_of(m_Queue, [&](const Job& job) { return job.What.File == file; });
    }

    std::optional<std::string> Queued(const Path& file) const {
        const std::scoped_lock hold(m_Lock);
        // Newest first: a queued job is later than the one being written, so m_Current is asked
        // last. Make runs here with the lock held and must not call back into the writer, whose
        // mutex cannot be locked twice by one thread.
        for (auto job = m_Queue.rbegin(); job != m_Queue.rend(); ++job) {
            if (job->What.File == file) {
                return BytesOf(job->What);
            }
        }
        return m_Current && m_Current->What.File == file ? std::optional(BytesOf(m_Current->What)) : std::nullopt;
    }

private:
    void Run() {
        GiveWayToFrames();
        std::unique_lock hold(m_Lock);
        while (true) {
            m_Wake.wait(hold, [this] { return m_Stopping || !m_Queue.empty(); });
            // Waking to an empty queue means that the writer is stopping. While jobs remain they
            // are still done, even after m_Stopping is set.
            if (m_Queue.empty()) {
                return;
            }
            m_Current = std::move(m_Queue.front());
            m_Queue.pop_front();
            // The disk is worked on without the lock, so the frame can go on queuing and reading.
            // Only this thread changes m_Current, and does so under the lock, so Do may read it
            // here.
            hold.unlock();
            Outcome outcome = Do(m_Current->What);
            hold.lock();
            outcome.Dones = std::move(m_Current->Dones);
            // The outcome is added before m_Current is cleared, in one hold of the lock, so
            // whoever Finish wakes finds it in the list.
            m_Outcomes.push_back(std::move(outcome));
            m_Current.reset();
            m_Idle.notify_all();
        }
    }

    Outcome Do(const Placing& placing) {
        Outcome outcome;
        try {
            m_Files.Place(placing, outcome.Notes);
        } catch (const std::exception& error) {
            outcome.Error = error.what();
        }
        return outcome;
    }

    Files& m_Files;
    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Queue;
    /// Taken from the queue, and not yet done.
    std::optional<Job> m_Current;
    std::vector<Outcome> m_Outcomes;
    bool m_Stopping = false;
    // Declared last, because the thread starts in the constructor and uses the members above at
    // once.
    std::thread m_Thread;
};

namespace {

void Report(const Outcome& outcome) {
    for (const std::string& note : outcome.Notes) {
        Log::Warning("<Files> {0}", note);
    }
    // An error is logged only when nobody waits for it; otherwise each callback receives it and
    // decides what to do.
    if (!outcome.Error.empty() && outcome.Dones.empty()) {
        Log::Error("<Files> Not written: {0}", outcome.Error);
    }
    for (const Files::Done& done : outcome.Dones) {
        done(outcome.Error);
    }
}

} // namespace

Files::Files() = default;

Files::~Files() {
    StopWriter();
}

std::unique_ptr<Files> Files::MakeStandIn() {
    return std::make_unique<MemoryFiles>();
}

std::optional<std::string> Files::ReadAtMost(const Path& file, std::size_t maxBytes) {
    // This form measures what Read has given. A file of exactly maxBytes passes, and a missing one
    // stays none.
    std::optional<std::string> bytes = Read(file);
    if (bytes && bytes->size() > maxBytes) {
        throw FileError(fmt::format("Cannot read {0}: it is larger than {1} bytes", file.string(), maxBytes));
    }
    return bytes;
}

Path Files::DraftOf(const Path& file) {
    return fmt::format("{0}.{1}{2}", file.string(), RandomHex(), DRAFT_EXTENSION);
}

bool Files::IsDraft(const Path& file) {
    const std::string name = file.filename().string();
    if (name == FIXED_DRAFT) {
        return true;
    }
    if (!name.ends_with(DRAFT_EXTENSION)) {
        return false;
    }
    const std::string_view stem = std::string_view(name).substr(0, name.size() - DRAFT_EXTENSION.size());
    const std::size_t dot = stem.rfind('.');
    // The last dot of the stem must have a name before it and a mark after it: "a.json.1234.new"
    // is a draft, while "notes.new" and ".1234.new" are not.
    return dot != std::string_view::npos && dot > 0 && IsDraftMark(stem.substr(dot + 1));
}

Path Files::SetAside(const Path& file) {
    for (int number = 1;; ++number) {
        Path aside = fmt::format("{0}.damaged-{1}", file.string(), number);
        // Rename would replace what has the name, so a free one is looked for first. Look also
        // counts a link as taken. With damaged-1 there already, the file becomes damaged-2.
        if (Look(aside) == Found::Nothing) {
            Rename(file, aside);
            return aside;
        }
    }
}

int Files::ClearDrafts(const Path& folder, const std::function<bool(const Path&)>& mayGo) {
    int cleared = 0;
    for (const Path& file : List(folder)) {
        if (IsDraft(file) && Look(file) != Found::Folder && mayGo(file)) {
            Remove(file);
            ++cleared;
        }
    }
    return cleared;
}

void Files::ClearWay(const Path& file, std::vector<std::string>& notes) {
    const Found found = Look(file);
    // An ordinary file is left where it is, for the rename that follows replaces it in one step.
    // Moving it away first would leave a time with no file at all.
    if (found == Found::Folder || found == Found::Other) {
        const Path aside = SetAside(file);
        notes.push_back(
            fmt::format("{0} stood in the way of a save, and is set aside as {1}", file.string(), aside.string()));
    }
}

void Files::MakeOwnFolder(const Path& folder, std::vector<std::string>& notes) {
    const Found found = Look(folder);
    if (found == Found::Folder) {
        return;
    }
    if (found != Found::Nothing) {
        const Path aside = SetAside(folder);
        notes.push_back(fmt::format("{0} is not a folder of the game's own, and is set aside as {1}", folder.string(),
                                    aside.string()));
    }
    MakeFolder(folder);
}

void Files::Forget(const Path& draft) noexcept {
    try {
        Remove(draft);
    } catch (const FileError&) {
        // Cleared at the next start.
    }
}

void Files::Place(const Placing& placing, std::vector<std::string>& notes) {
    std::vector<Path> own;
    Path folder = placing.File.parent_path();
    // Collects the game's folders from the inside out and leaves `folder` at the first one above
    // them. For /data/a/b/c.json with OwnFolders 2, `own` holds /data/a/b and /data/a, and
    // `folder` is /data, which is made without the check for links.
    for (; std::ssize(own) < placing.OwnFolders && folder.has_relative_path(); folder = folder.parent_path()) {
        own.push_back(folder);
    }
    if (!folder.empty()) {
        MakeFolder(folder);
    }
    // Outwards in, so that each is looked at inside one that is the game's.
    for (auto step = own.rbegin(); step != own.rend(); ++step) {
        MakeOwnFolder(*step, notes);
    }
    // Make is called before there is a draft, so nothing has to be removed when it throws or its
    // bytes are too many.
    const std::string bytes = BytesOf(placing);
    // Bytes that the next run would take for damage would cost it what the file holds now.
    if (bytes.size() > MAX_READ_BYTES) {
        throw FileError(fmt::format("{0} would be {1} bytes, more than the {2} that are read back; it is kept as it is",
                                    placing.File.string(), bytes.size(), MAX_READ_BYTES));
    }
    const Path draft = DraftOf(placing.File);
    try {
        Write(draft, bytes);
        // Asked after the slow write to the disk, so that the answer is as fresh as possible when
        // the file is replaced. The reason is thrown inside the try, so the draft is removed.
        if (const std::optional<std::string> reason = placing.Unless ? placing.Unless() : std::nullopt) {
            throw FileError(*reason);
        }
        ClearWay(placing.File, notes);
        // With no file there yet, nothing is kept and an earlier LastGood stays as it is.
        if (!placing.LastGood.empty() && Look(placing.File) == Found::File) {
            ClearWay(placing.LastGood, notes);
            const Path copy = DraftOf(placing.LastGood);
            try {
                // Link needs a free name, so the old contents get a draft name first, and the
                // rename then replaces LastGood in one step. The file keeps its own name
                // throughout: a process that dies before the last rename leaves the old contents
                // under both names.
                Link(placing.File, copy);
                Rename(copy, placing.LastGood);
            } catch (const FileError&) {
                Forget(copy);
                throw;
            }
        }
        Rename(draft, placing.File);
        if (placing.Placed) {
            placing.Placed();
        }
    } catch (const FileError&) {
        Forget(draft);
        throw;
    }
}

// FNV-1a, of 64 bits.
std::string Digest(std::string_view bytes) {
    constexpr std::uint64_t OFFSET = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t hash = OFFSET;
    for (const char byte : bytes) {
        // Where char is signed, a byte above 127 would be widened as a negative number and change
        // the upper bits, so the digest would differ between builds.
        hash = (hash ^ static_cast<unsigned char>(byte)) * PRIME;
    }
    return fmt::format("{0:016x}", hash);
}

bool SetAsideUnreadable(std::string_view tag, const Path& file, std::string_view reason) {
    Files& files = Files::Current();
    try {
        // Measured before the move, after which nothing has this name any more.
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

void Files::Replace(const Path& file, std::string_view bytes) {
    Replace({.File = file, .Bytes = std::string(bytes)});
}

// Runs in the calling thread, so a failure reaches the caller as an exception, where Put turns it
// into text for `done`.
void Files::Replace(const Placing& placing) {
    std::vector<std::string> notes;
    Place(placing, notes);
    Report({.Notes = std::move(notes)});
}

void Files::Put(Placing placing, Done done) {
    if (m_Writer) {
        m_Writer->Hand(std::move(placing), std::move(done));
        return;
    }
    Outcome outcome;
    try {
        Place(placing, outcome.Notes);
    } catch (const FileError& error) {
        outcome.Error = error.what();
    }
    if (done) {
        outcome.Dones.push_back(std::move(done));
    }
    Report(outcome);
}

void Files::StartWriter() {
    // A second call does nothing, so Deliver is not added to the frame event again while a writer
    // runs.
    if (!m_Writer) {
        m_Writer = std::make_unique<Writer>(*this);
        Application::OnFrame.Add(this, &Files::Deliver);
    }
}

// Whoever hears of a write may hand over another.
void Files::Finish() {
    // Goes round until a wait brings no outcomes: a callback that calls Put causes another round,
    // so its write is finished and reported too.
    while (m_Writer) {
        m_Writer->Finish();
        const std::vector<Outcome> outcomes = m_Writer->TakeOutcomes();
        if (outcomes.empty()) {
            break;
        }
        std::ranges::for_each(outcomes, Report);
    }
}

void Files::Deliver() {
    // A frame may still come after StopWriter has dropped the writer.
    if (m_Writer) {
        std::ranges::for_each(m_Writer->TakeOutcomes(), Report);
    }
}

void Files::StopWriter() {
    if (m_Writer) {
        // The writer's destructor would do the remaining jobs too, but their outcomes would go
        // with it and no callback would hear of them.
        Finish();
        m_Writer.reset();
    }
}

std::optional<std::string> Files::Queued(const Path& file) const {
    return m_Writer ? m_Writer->Queued(file) : std::nullopt;
}

bool Files::IsQueued(const Path& file) const {
    return m_Writer && m_Writer->Holds(file);
}

} // namespace Platform
