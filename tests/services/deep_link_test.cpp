/*
 * Checks how a link's text is parsed and how the controller holds its target. The first test calls
 * the parser alone, over a table of urls. The second activates links on the shared device object
 * before, during and after the controller's life, and reads the target that results.
 */
#include "platform/device/deep_links.h"
#include "services/deep_links/deep_link_controller.h"
#include "tests/support/stage_test.h"

using namespace Orvane::DeepLink;

namespace {

using DeepLinkTest = StageTest;

// The key is found as plain text, not as a whole parameter name: "xtarget=live_events" still
// answers for "target". Where the key occurs twice, the first value wins.
TEST_F(DeepLinkTest, TheValueOfAKeyIsTheTextUpToTheNextSeparatorTrimmed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"orvane://open?target=live_events", "live_events"},
        {"orvane://open?target=live_events&x=1", "live_events"},
        {"orvane://open?target= live_events ", "live_events"},
        {"orvane://open?x=1&target=live_events?y=2", "live_events"},
        {"orvane://open?xtarget=live_events", "live_events"},
        {"orvane://open?target=a target=b", "a"},
        {"orvane://open?target=", ""},
    };
    for (const auto& [url, value] : cases) {
        EXPECT_EQ(DeepLinkController::GetQueryValue(url, "target"), value) << url;
    }
    // A key with nothing after it gives empty text quietly. The missing key below gives the same
    // empty text but logs an error, so the log is what tells the two apart.
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
    EXPECT_EQ(DeepLinkController::GetQueryValue("orvane://open?page=live_events", "target"), "");
    EXPECT_THAT(Logged.Errors(), testing::ElementsAre(testing::StartsWith("[KV.URLUtils] An error has occured: ")));
    Logged.Clear();
}

TEST_F(DeepLinkTest, TheLinkThatOpenedTheGameIsPendingAtOnceAndEachLaterLinkReplacesIt) {
    Platform::DeepLinks& links = Platform::DeepLinks::Current();
    // Before the main scene, as from the consent screen.
    links.Activate("orvane://open?target=live_events&x=1");
    DeepLinkController& controller =
        Build([](Object& root) -> DeepLinkController& { return root.Child("Deep Links").Add<DeepLinkController>(); });
    EXPECT_EQ(controller.Target, DeepLinkTarget::LiveEvents);
    EXPECT_TRUE(Logged.Has("[DeepLinkController] scenename:live_events"));

    // A reset takes effect when its argument matches the pending target, so None leaves LiveEvents
    // standing.
    controller.ResetIf(DeepLinkTarget::None);
    EXPECT_EQ(controller.Target, DeepLinkTarget::LiveEvents);
    // An unknown target still replaces the earlier one, and reads as None.
    links.Activate("orvane://open?target=other");
    EXPECT_EQ(controller.Target, DeepLinkTarget::None);
    links.Activate("orvane://open?target=live_events");
    controller.ResetIf(DeepLinkTarget::LiveEvents);
    EXPECT_EQ(controller.Target, DeepLinkTarget::None);

    // Nothing is expected after this activation; the test passes if a link arriving after the
    // controller is destroyed does no harm.
    controller.Owner().DestroyNow();
    links.Activate("orvane://open?target=live_events");
}

} // namespace
