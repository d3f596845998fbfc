#include "flow/startup/quality_check.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/platform.h"
#include "tests/player/game_test.h"

namespace {

class StartupTest : public GameTest {
protected:
    bool Reaches(std::string_view scene) {
        return WaitUntil([scene] { return Scenes::Active().Name == scene; });
    }
};

TEST_F(StartupTest, ConsentIsAskedOnceAndStoredAsAnswered) {
    Platform::Settings::Install(Platform::TextTable{{"website", "https://example.org"}});
    Start("Splash");
    ASSERT_TRUE(Reaches("Consent"));
    EXPECT_TRUE(PhPlayerPrefs::GetBool("consent_asked"));
    EXPECT_TRUE(PhPlayerPrefs::GetBool("advertising_consent"));

    Tap(Named("Ads Switch"));
    Tap(Named("Privacy Link"));
    Tap(Named("Privacy Switch"));
    Tap(Named("Play"));
    Wait(2);
    EXPECT_FALSE(PhPlayerPrefs::HasKey("PrivacyPolicyAccepted")) << "play waits for the privacy switch";
    EXPECT_THAT(Platform::Browser::Current().Opened, testing::ElementsAre("https://example.org/privacy-policy/"));

    Tap(Named("Privacy Switch"));
    Tap(Named("Play"));
    Tap(Named("Play"));
    ASSERT_TRUE(Reaches("MainScene"));
    Wait(2);
    EXPECT_EQ(PhPlayerPrefs::GetInt("session"), 1) << "the main scene was loaded once";
    EXPECT_EQ(PhPlayerPrefs::GetInt("first_boot"), 1);
    EXPECT_TRUE(PhPlayerPrefs::GetBool("PrivacyPolicyAccepted"));
    EXPECT_FALSE(PhPlayerPrefs::GetBool("advertising_consent"));

    Scenes::Load("Splash");
    Step();
    EXPECT_TRUE(Reaches("MainScene"));
}

TEST_F(StartupTest, ThePlainerLoadersGoByTheSceneList) {
    Start("Preloader");
    EXPECT_TRUE(Reaches("Consent"));
    PhPlayerPrefs::SetBool("PrivacyPolicyAccepted", true);
    Scenes::Load("Preloader");
    EXPECT_TRUE(Reaches("MainScene"));

    Scenes::Load("Loading");
    Wait(0.4);
    EXPECT_EQ(Named("Bar").Get<Image>()->FillAmount, SceneOperation::READY);
    EXPECT_TRUE(Reaches("Splash"));
}

TEST_F(StartupTest, QualityDropsOnlyAfterAnUnbrokenStretchOfSlowFrames) {
    QualityCheck& check = Scenes::Active().Child("Watchdog").Add<QualityCheck>();
    const auto crawl = [this](double seconds) {
        constexpr double SLOW_FRAME = 0.08;
        for (double left = seconds; left > 0; left -= SLOW_FRAME) {
            Host.Step(SLOW_FRAME);
        }
    };
    crawl(check.m_SilentTime + check.m_TresholdTime - 0.5);
    Step();
    crawl(check.m_TresholdTime - 0.5);
    EXPECT_EQ(*Application::QualityLevel, 1);
    crawl(1);
    EXPECT_EQ(*Application::QualityLevel, 0);
}

} // namespace
