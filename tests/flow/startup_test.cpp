/*
 * Plays through the start of the game, from the first scenes to the main one, and checks the
 * choices stored on the way. Most tests start or load a scene by name, tap objects by name and
 * wait for the next scene to become active, then read the preferences that were written. A stored
 * acceptance of the policy decides whether the consent scene appears. The last test leaves the
 * scenes aside and feeds slow frames to the quality watchdog.
 */
#include "flow/startup/privacy_policy.h"
#include "flow/startup/quality_check.h"
#include "framework/localization/parlio.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/platform.h"
#include "tests/player/game_test.h"

namespace {

class StartupTest : public GameTest {
protected:
    // Waits for the named scene to be the active one. If that scene is already active the wait can
    // end at once, so a reload needs a step first.
    bool Reaches(std::string_view scene) {
        return WaitUntil([scene] { return Scenes::Active().Name == scene; });
    }
};

TEST_F(StartupTest, ConsentIsAskedOnceAndStoredAsAnswered) {
    // Installed before the game starts. With this address the privacy link opens the browser; the
    // next test leaves it out and gets the game's own page.
    Platform::Settings::Install(Platform::TextTable{{"website", "https://example.org"}});
    Start("Splash");
    ASSERT_TRUE(Reaches("Consent"));
    EXPECT_TRUE(PhPlayerPrefs::GetBool("consent_asked"));
    // Advertising consent is stored as given before anything is tapped, so the single tap on the
    // ads switch below withdraws it.
    EXPECT_TRUE(PhPlayerPrefs::GetBool("advertising_consent"));

    Tap(Named("Ads Switch"));
    Tap(Named("Privacy Link"));
    // The privacy switch starts on, so this tap turns it off and Play must then do nothing. The
    // second tap, further down, turns it on again.
    Tap(Named("Privacy Switch"));
    Tap(Named("Play"));
    Wait(2);
    EXPECT_FALSE(PhPlayerPrefs::HasKey("PrivacyPolicyAccepted")) << "play waits for the privacy switch";
    EXPECT_THAT(Platform::Browser::Current().Opened, testing::ElementsAre("https://example.org/privacy-policy/"));

    Tap(Named("Privacy Switch"));
    Tap(Named("Play"));
    // A double tap on Play must not load the main scene twice; a session count of 1 shows that it
    // did not.
    Tap(Named("Play"));
    ASSERT_TRUE(Reaches("MainScene"));
    Wait(2);
    EXPECT_EQ(PhPlayerPrefs::GetInt("session"), 1) << "the main scene was loaded once";
    EXPECT_EQ(PhPlayerPrefs::GetInt("first_boot"), 1);
    EXPECT_TRUE(PhPlayerPrefs::GetBool("PrivacyPolicyAccepted"));
    EXPECT_FALSE(PhPlayerPrefs::GetBool("advertising_consent"));

    Scenes::Load("Splash");
    // MainScene is still active when the load is requested, and without this step the wait could
    // be met by the old scene.
    Step();
    EXPECT_TRUE(Reaches("MainScene"));
}

/// Without a web address the policy is the game's own, in the language that the player chose among the consent screen's
/// buttons.
TEST_F(StartupTest, WithoutAWebAddressThePolicyIsTheGamesOwnInTheChosenLanguage) {
    using PorthavenFramework::Parlio::Parlio;
    using PorthavenFramework::VisualIdentity::Consent::Scripts::PrivacyPolicyPage;
    Start("Splash");
    ASSERT_TRUE(Reaches("Consent"));
    Wait(0.5);
    Tap(Named("Language zh"));
    EXPECT_EQ(PhPlayerPrefs::GetString(Parlio::SelectedUserLanguage), "zh");
    EXPECT_EQ(Named("CONSENT_TOGGLE_PP").Get<Text>()->Content, "我接受隐私政策");

    Tap(Named("Privacy Link"));
    Wait(1);
    const auto& page = *Ref(Scenes::Find<PrivacyPolicyPage>());
    EXPECT_EQ(page.Title->Content, "隐私政策");
    EXPECT_THAT(page.Body->Content, testing::HasSubstr("发送的内容。没有。"));
    EXPECT_THAT(Platform::Browser::Current().Opened, testing::IsEmpty());
    // The page has to be gone before Play is tapped, since it would otherwise cover the button.
    Back();
    Wait(1);
    EXPECT_EQ(Scenes::FindObject("Privacy Policy"), nullptr) << "the back key closes the policy";
    Tap(Named("Play"));
    EXPECT_TRUE(Reaches("MainScene")) << "the policy is out of the way once it is closed";
}

TEST_F(StartupTest, APolicyThatCannotBeReadGivesWayToTheEnglishOne) {
    using PorthavenFramework::VisualIdentity::Consent::Scripts::PrivacyPolicyPage;
    EXPECT_EQ(PrivacyPolicyPage::Read("xx")->Title, "Privacy policy");
    // The name is shaped like a path to another file. It must be treated as an unknown language,
    // with the English policy as the answer.
    EXPECT_EQ(PrivacyPolicyPage::Read("../Strings/en")->Title, "Privacy policy") << "a damaged preference";
    EXPECT_EQ(PrivacyPolicyPage::Read("fr")->Title, "Politique de confidentialité");
}

TEST_F(StartupTest, ThePlainerLoadersGoByTheSceneList) {
    Start("Preloader");
    EXPECT_TRUE(Reaches("Consent"));
    // The same scene now leads elsewhere: the stored acceptance is what takes the player past
    // Consent.
    PhPlayerPrefs::SetBool("PrivacyPolicyAccepted", true);
    Scenes::Load("Preloader");
    EXPECT_TRUE(Reaches("MainScene"));

    Scenes::Load("Loading");
    Wait(0.4);
    // The bar stands at READY while the loading scene is still up; the change to Splash follows.
    EXPECT_EQ(Named("Bar").Get<Image>()->FillAmount, SceneOperation::READY);
    EXPECT_TRUE(Reaches("Splash"));
}

TEST_F(StartupTest, QualityDropsOnlyAfterAnUnbrokenStretchOfSlowFrames) {
    QualityCheck& check = Scenes::Active().Child("Watchdog").Add<QualityCheck>();
    // Runs whole slow frames until the time is used up, so it overshoots by less than one frame: 1
    // second takes 13 frames, or 1.04 seconds.
    const auto crawl = [this](double seconds) {
        constexpr double SLOW_FRAME = 0.08;
        for (double left = seconds; left > 0; left -= SLOW_FRAME) {
            Host.Step(SLOW_FRAME);
        }
    };
    // Outlasts the silent time and stops half a second short of the threshold, a margin wider than
    // the overshoot of one frame.
    crawl(check.m_SilentTime + check.m_TresholdTime - 0.5);
    // One ordinary frame breaks the stretch, so the count has to start again.
    Step();
    crawl(check.m_TresholdTime - 0.5);
    EXPECT_EQ(*Application::QualityLevel, 1);
    // Added to the unbroken run before it, this makes the threshold plus half a second, and the
    // quality drops from 1 to 0.
    crawl(1);
    EXPECT_EQ(*Application::QualityLevel, 0);
}

} // namespace
