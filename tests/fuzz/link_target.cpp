#include "platform/device/deep_links.h"
#include "services/deep_links/deep_link_controller.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/stage.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Orvane::DeepLink;

namespace {

/// The inbox and the controller as a running game has them, and what the inbox let through.
struct LinkDesk {
    LinkDesk() {
        Platform::DeepLinks::Current().OnDeepLinkActivated.Add([this](const std::string& url) { Arrived = url; });
    }

    TempFolder Folder;
    Platform::LinkInbox Inbox{Folder.Path};
    Ref<DeepLinkController> Controller = Instantiate(
        "Deep Links", Scenes::Active(), [](Object& root) -> auto& { return root.Add<DeepLinkController>(); });
    std::optional<std::string> Arrived;
};

/// As another program may send it, without the checks of LinkInbox::Send.
void SendRaw(const std::filesystem::path& folder, std::string_view bytes) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (folder / Platform::LinkInbox::FILE_NAME).string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const ssize_t sent =
        sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    close(sender);
    Require(sent == std::ssize(bytes), "the inbox takes the datagram");
}

void Deliver(LinkDesk& desk, std::string_view bytes) {
    desk.Arrived.reset();
    SendRaw(desk.Folder.Path, bytes);
    Engine::Host::Current().Step(1.0 / 60);
    const bool isLink = Platform::IsGameLink(bytes);
    Require(desk.Arrived.has_value() == isLink, "a link arrives, and nothing else does");
    if (!isLink) {
        return;
    }
    Require(desk.Arrived == bytes, "a link arrives whole");
    const std::string value = DeepLinkController::GetQueryValue(bytes, DeepLinkController::TARGET_KEY);
    Require(bytes.find(value) != std::string_view::npos && value.find_first_of("&?") == std::string::npos,
            "a value is a part of its link, without a separator");
    const bool opens = desk.Controller->Target == DeepLinkTarget::LiveEvents;
    Require(opens == (value == DeepLinkController::LIVE_EVENTS), "a link opens the screen that it names");
}

} // namespace

// The bytes as they come, and with the scheme put on so that most get past the check.
void FuzzLinks(std::string_view bytes) {
    static PerRun<LinkDesk> desk;
    Deliver(*desk, bytes);
    Deliver(*desk, std::string(Platform::DeepLinks::SCHEME) + std::string(bytes));
}
