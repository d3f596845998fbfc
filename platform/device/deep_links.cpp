/*
 * Passes links from a second run of the game to the running one, over a Unix datagram socket in
 * the data folder. Send checks a link and posts it as one datagram. The constructor binds the
 * socket and registers Collect, which takes in a few datagrams a frame, checks each again and
 * activates it through DeepLinks. What fails the check goes to Dropped, which limits the log
 * lines.
 */
#include "platform/device/deep_links.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {
namespace {

/// A busy sender cannot hold up a frame for longer than this many links.
constexpr int LINKS_PER_FRAME = 8;
/// Of what is dropped, so many are told in a minute; a flood beyond them is told as a count, not a line each.
constexpr int DROPS_TOLD = 5;
constexpr double TELLING_SECONDS = 60;

// Empty when the path and its closing zero do not fit in sun_path: with the 108 bytes of Linux,
// 107 characters pass and 108 do not.
std::optional<sockaddr_un> AddressOf(const Path& file) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string& name = file.native();
    if (name.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    return address;
}

// Call it before anything else can overwrite errno; the constructor asks for it ahead of closing
// the socket.
std::string Reason() {
    return std::generic_category().message(errno);
}

} // namespace

std::string WhyNotAGameLink(std::string_view text) {
    if (!text.starts_with(DeepLinks::SCHEME)) {
        return fmt::format("give an address that begins {0}", DeepLinks::SCHEME);
    }
    if (text.size() > DeepLinks::MAX_BYTES) {
        return fmt::format("the address is {0} bytes long, and may be at most {1}", text.size(), DeepLinks::MAX_BYTES);
    }
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    // Counts from 1: a tab right after the nine characters of the scheme is told as byte 10. The
    // character itself stays out of the message.
    if (const auto found = std::ranges::find_if_not(text, printable); found != text.end()) {
        return fmt::format("the address has a character that is not printable ASCII at byte {0}",
                           found - text.begin() + 1);
    }
    return {};
}

bool IsGameLink(std::string_view text) {
    return WhyNotAGameLink(text).empty();
}

LinkInbox::LinkInbox(const Path& folder) : m_File(folder / FILE_NAME) {
    const std::optional<sockaddr_un> address = AddressOf(m_File);
    if (!address) {
        Log::Warning("<LinkInbox> The data folder's name is too long to take links in; they open new games instead");
        return;
    }
    std::error_code failed;
    // bind fails on a name that exists, so a socket left by an earlier run has to go first. When
    // nothing was there, remove returns false but sets no error.
    if (!std::filesystem::remove(m_File, failed) && failed) {
        // A folder with files in it, say: it is kept, out of the way.
        try {
            const Path aside = DiskFiles().SetAside(m_File);
            Log::Warning("<LinkInbox> Set aside {0} as {1}: not a socket", m_File.string(), aside.filename().string());
        } catch (const FileError& error) {
            Log::Warning("<LinkInbox> {0}", error.what());
        }
    }
    m_Socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // bind creates the socket file with the permissions that the mask leaves, so group and others
    // never get any. The mask belongs to the whole process and is put back at once.
    const mode_t mask = umask(S_IRWXG | S_IRWXO);
    const bool bound =
        m_Socket >= 0 && bind(m_Socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    umask(mask);
    if (!bound) {
        Log::Warning("<LinkInbox> Links cannot be taken in: {0}", Reason());
        if (m_Socket >= 0) {
            close(m_Socket);
        }
        m_Socket = -1;
        return;
    }
    // Reached only with a bound socket, so Collect never runs on -1.
    Application::OnFrame.Add(this, &LinkInbox::Collect);
}

LinkInbox::~LinkInbox() {
    // After a failed start, whatever stands at the name is not this inbox's and stays.
    if (m_Socket >= 0) {
        close(m_Socket);
        std::error_code ignored;
        std::filesystem::remove(m_File, ignored);
    }
}

bool LinkInbox::Send(const Path& folder, std::string_view link) {
    const std::optional<sockaddr_un> address = AddressOf(folder / FILE_NAME);
    if (!address || !IsGameLink(link)) {
        return false;
    }
    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sender < 0) {
        return false;
    }
    const ssize_t sent = sendto(sender, link.data(), link.size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    close(sender);
    return sent == static_cast<ssize_t>(link.size());
}

void LinkInbox::Collect() {
    std::array<char, DeepLinks::MAX_BYTES + 1> buffer;
    for (int count = 0; count < LINKS_PER_FRAME; ++count) {
        // MSG_TRUNC returns the datagram's real length: for 5000 bytes, size is 5000 while text
        // holds 1025. The socket does not block, so an empty queue gives -1 and ends the loop.
        const ssize_t size = recv(m_Socket, buffer.data(), buffer.size(), MSG_TRUNC);
        if (size < 0) {
            return;
        }
        const std::string_view text(buffer.data(), std::min<std::size_t>(size, buffer.size()));
        // A longer one is cut to one byte over the bound, which is enough to refuse it.
        if (const std::string reason = WhyNotAGameLink(text); !reason.empty()) {
            Dropped(static_cast<std::size_t>(size), reason);
            continue;
        }
        DeepLinks::Current().Activate(std::string(text));
    }
}

void LinkInbox::Dropped(std::size_t size, std::string_view reason) {
    const double now = Clock::RealTime();
    // Starting at minus infinity, the first drop always opens a period. Of 12 drops within a
    // minute, 5 are told and 7 counted; the first drop after that minute reports the 7.
    if (now - m_TellingSince >= TELLING_SECONDS) {
        if (m_Untold > 0) {
            Log::Warning("<LinkInbox> Dropped {0} more that were not links of the game", m_Untold);
        }
        m_TellingSince = now;
        m_Told = 0;
        m_Untold = 0;
    }
    if (m_Told == DROPS_TOLD) {
        ++m_Untold;
        return;
    }
    ++m_Told;
    Log::Warning("<LinkInbox> Dropped {0} bytes that are not a link of the game: {1}", size, reason);
}

} // namespace Platform
