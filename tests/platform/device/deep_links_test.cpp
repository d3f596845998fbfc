/*
 * Checks which texts pass as links of the game, and how a link travels from a second start to the
 * game already running. The sender puts a datagram into a Unix socket in a shared folder, the
 * LinkInbox on that folder hands it on during the next Step, and accepted links come out of
 * OnDeepLinkActivated, which the fixture records in Arrived. Messages that are turned away show up
 * in the log instead, and the last test limits how many lines they may take.
 */
#include "platform/device/deep_links.h"
#include "tests/support/stage_test.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(GameLinks, AreOfTheSchemePrintableAndShortAndARefusalSaysWhy) {
    constexpr std::string_view SCHEME = "give an address that begins orvane://";
    constexpr std::string_view LONG = "bytes long, and may be at most 1024";
    constexpr std::string_view UNPRINTABLE = "not printable ASCII at byte ";
    // The two lengths sit on either side of the limit: the scheme takes 9 bytes, so MAX_BYTES - 9
    // letters fill it exactly and one more is refused. A text that is both too long and
    // unprintable is refused for its length. Positions count from one: \xc3 is at offset 12 and is
    // reported as byte 13. The text with a zero byte needs its explicit length of 15, or it would
    // end at that byte.
    const std::pair<std::string, std::string_view> cases[] = {
        {"orvane://open?target=live_events", ""},
        {"orvane://open?target= live_events ", ""},
        {"orvane://", ""},
        {"orvane://" + std::string(DeepLinks::MAX_BYTES - 9, 'a'), ""},
        {"orvane://" + std::string(DeepLinks::MAX_BYTES - 8, 'a'), LONG},
        {"orvane://caf\xc3\xa9" + std::string(DeepLinks::MAX_BYTES, 'a'), LONG},
        {"https://example.org/?target=live_events", SCHEME},
        {"ORVANE://open", SCHEME},
        {"", SCHEME},
        {"orvane://open\n?target=live_events", UNPRINTABLE},
        {std::string("orvane://open\0x", 15), UNPRINTABLE},
        {"orvane://caf\xc3\xa9", "printable ASCII at byte 13"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(IsGameLink(text), reason.empty()) << text;
        if (reason.empty()) {
            EXPECT_EQ(WhyNotAGameLink(text), "");
        } else {
            EXPECT_THAT(WhyNotAGameLink(text), testing::HasSubstr(std::string(reason))) << text;
        }
    }
}

class LinkInboxTest : public StageTest {
protected:
    LinkInboxTest() {
        DeepLinks::Current().OnDeepLinkActivated.Add([this](const std::string& url) { Arrived.push_back(url); });
    }

    /// Sends what Send would refuse to.
    void SendRaw(std::string_view bytes) const {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        const std::string name = (Folder.Path / LinkInbox::FILE_NAME).string();
        // The address starts zeroed and the copy stops one byte short of its end, so the path
        // stays terminated.
        name.copy(address.sun_path, sizeof(address.sun_path) - 1);
        const int sender = socket(AF_UNIX, SOCK_DGRAM, 0);
        ASSERT_EQ(sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address)),
                  static_cast<ssize_t>(bytes.size()));
        close(sender);
    }

    TempFolder Folder;
    std::vector<std::string> Arrived;
};

TEST_F(LinkInboxTest, TakesTheLinksOfASecondStartInTheNextFrameAndNothingElse) {
    EXPECT_FALSE(LinkInbox::Send(Folder.Path, "orvane://open?target=live_events"));
    {
        const LinkInbox inbox(Folder.Path);
        EXPECT_TRUE(LinkInbox::Send(Folder.Path, "orvane://open?target=live_events"));
        EXPECT_FALSE(LinkInbox::Send(Folder.Path, "https://example.org"));
        SendRaw("orvane://open\r\n");
        SendRaw("orvane://" + std::string(4 * DeepLinks::MAX_BYTES, 'a'));
        EXPECT_TRUE(LinkInbox::Send(Folder.Path, "orvane://open?target=other"));
        EXPECT_THAT(Arrived, IsEmpty());
        Step();
        EXPECT_THAT(Arrived, ElementsAre("orvane://open?target=live_events", "orvane://open?target=other"));
        // One line for each raw datagram; the https address was refused by Send itself and adds
        // none.
        EXPECT_EQ(Logged.Count("not a link of the game"), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / LinkInbox::FILE_NAME));
    EXPECT_FALSE(LinkInbox::Send(Folder.Path, "orvane://open?target=live_events"));

    // A socket left by a game that ended without tidying up is taken over.
    const LinkInbox first(Folder.Path);
    // The first inbox is still alive here, so the second finds the socket file in place, just as
    // after a crash.
    const LinkInbox second(Folder.Path);
    EXPECT_TRUE(LinkInbox::Send(Folder.Path, "orvane://again"));
    Step();
    EXPECT_EQ(Arrived.back(), "orvane://again");
}

// A flood of what is not a link is told of as a count, not a line each, however long it goes on.
TEST_F(LinkInboxTest, AFloodOfWhatIsNoLinkIsToldInAFewLines) {
    const LinkInbox inbox(Folder.Path);
    for (int minute = 0; minute < 2; ++minute) {
        // A few at a time, as the socket holds only a few.
        for (int i = 0; i < 100; ++i) {
            SendRaw("\x01junk");
            if (i % 5 == 4) {
                Step();
            }
        }
        Wait(30);
    }
    Wait(60);
    SendRaw("\x01junk");
    Step();
    // The two rounds send 200 messages: 5 get their own line and 195 are summed up. After the long
    // pause the next one is written out again, which makes the sixth. The summary is worded
    // differently, so this count passes it by.
    EXPECT_EQ(Logged.Count("that are not a link of the game"), 5 + 1);
    EXPECT_THAT(Logged.Lines(LogLevel::Warning),
                testing::Contains("<LinkInbox> Dropped 195 more that were not links of the game"));
}

} // namespace
