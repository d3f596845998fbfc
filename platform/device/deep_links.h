#pragma once
// The addresses that open the game, "orvane://open?target=live_events": the one it was started with, and those that
// arrive while it runs. The desktop's arrive through a LinkInbox.

#include "platform/service.h"
#include "platform/storage/files.h"

#include <limits>

namespace Platform {

class DeepLinks : public Service<DeepLinks> {
public:
    static constexpr std::string_view SCHEME = "orvane://";
    static constexpr std::size_t MAX_BYTES = 1024;

    /// The address that opened the game last, at its start or since; empty when none has. A screen that is not there
    /// yet when a link arrives finds it here.
    std::string LaunchUrl;
    /// On the main thread.
    Event<const std::string&> OnDeepLinkActivated;

    void Activate(const std::string& url) {
        LaunchUrl = url;
        OnDeepLinkActivated.Raise(url);
    }
};

/// An address of the game's scheme, of printable ASCII and no longer than MAX_BYTES. Nothing else that comes from
/// outside is taken as a link.
bool IsGameLink(std::string_view text);
/// Why the text is not such an address, for the one who gave it; empty when it is one.
std::string WhyNotAGameLink(std::string_view text);

/// Takes the links that a second start of the game hands over, on a socket in the data folder that only the player
/// may write to. Each is checked with IsGameLink and activated in the frame after it arrives.
class LinkInbox : public Tracked {
public:
    static constexpr std::string_view FILE_NAME = "links.socket";

    /// Call it only while holding the folder, since it takes the place of any socket left there. Logs a warning
    /// when it cannot listen; the game then runs without.
    explicit LinkInbox(const Path& folder);
    ~LinkInbox() override;
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;

    /// Hands the link to the game that holds the folder. False when none is listening there.
    static bool Send(const Path& folder, std::string_view link);

private:
    void Collect();
    /// Tells of it, unless too many have been told of lately.
    void Dropped(std::size_t size, std::string_view reason);

    Path m_File;
    int m_Socket = -1;
    double m_TellingSince = -std::numeric_limits<double>::infinity();
    int m_Told = 0;
    int m_Untold = 0;
};

} // namespace Platform
