/*
 * Decides by a shared draw whether a request reaches the inner service or is answered with a
 * failure. A failure comes through the same callback or event as a real answer, but by way of a
 * queue that the wrapper owns. Requests that are spared pass on with the caller's callback as it
 * is. The wrappers for game services and ads also pass on what their inner object reports, since
 * the game listens to the wrapper alone. All four draw from one Mishaps, so the order of requests
 * across the services settles which of them fail.
 */
#include "tests/playtest/flaky_services.h"

#include "platform/frame_queue.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/network/curl_http.h"
#include "services/ads/desktop_ads.h"

using namespace Platform;

// A draw is spent on each call, struck or not, so the same seed and odds give the same failures
// only while the requests come in the same order.
bool Mishaps::Strike(std::string_view service) {
    // The draw lies from 0 up to but not including 1: odds of 0 never strike and odds of 1 always
    // do. With odds of 0.1, a draw of 0.07 strikes and one of 0.1 does not.
    if (std::uniform_real_distribution<double>(0, 1)(m_Dice) >= m_Odds) {
        return false;
    }
    ++m_Count;
    Log::Info("[Mishap] {0} fails", service);
    return true;
}

namespace {

constexpr std::string_view SERVICE_DOWN = "The service is not available";

/// No server answered, or one answered that it is too busy.
class FlakyHttp final : public Http {
public:
    explicit FlakyHttp(Mishaps& mishaps) : m_Mishaps(mishaps) {}

    void Get(const HttpRequest& request, Done done) override {
        if (!m_Mishaps.Strike("Http")) {
            m_Inner.Get(request, std::move(done));
            return;
        }
        HttpResponse failure{.Error = "Could not connect to the server"};
        // The two kinds of failure take turns rather than being drawn, so even a short run with
        // two failures meets both: the first is the 503, the second the lost connection.
        if (m_Busy = !m_Busy; m_Busy) {
            failure = {.Status = 503, .Error = "HTTP 503"};
        }
        // The callable owns both the callback and the response, because the locals here are gone
        // once Get returns.
        m_Answers.Post(std::bind_front(std::move(done), std::move(failure)));
    }

private:
    Mishaps& m_Mishaps;
    CurlHttp m_Inner;
    FrameQueue m_Answers;
    bool m_Busy = false;
};

/// The account can be out of reach for any one request, and a write can be stored although its answer is lost.
class FlakyGameServices final : public GameServices {
public:
    explicit FlakyGameServices(Mishaps& mishaps) : m_Mishaps(mishaps) {
        // The game subscribes to the events of this object, not to those of the inner one, so
        // without these two handlers a sign-in that was spared would end unheard.
        m_Inner.OnSignInSucceeded.Add(this, [this] { OnSignInSucceeded.Raise(); });
        m_Inner.OnSignInFailed.Add(this, [this] { OnSignInFailed.Raise(); });
    }

    bool IsInitialized() const override { return m_Inner.IsInitialized(); }
    void SignIn() override {
        // A struck sign-in never reaches the inner service, so IsInitialized goes on giving
        // whatever the inner service said before.
        if (m_Mishaps.Strike("SignIn")) {
            m_Answers.Post(Bind(this, [this] { OnSignInFailed.Raise(); }));
        } else {
            m_Inner.SignIn();
        }
    }

    void OpenSavedGame(const std::string& name, Done done) override {
        if (m_Mishaps.Strike("OpenSavedGame")) {
            m_Answers.Post([name, done = std::move(done)] { done({.Name = name}, std::string(SERVICE_DOWN)); });
        } else {
            m_Inner.OpenSavedGame(name, std::move(done));
        }
    }
    void ReadSavedGame(const SavedGame& game, ReadDone done) override {
        if (m_Mishaps.Strike("ReadSavedGame")) {
            m_Answers.Post([game, done = std::move(done)] { done(game, std::nullopt, std::string(SERVICE_DOWN)); });
        } else {
            m_Inner.ReadSavedGame(game, std::move(done));
        }
    }
    void WriteSavedGame(const SavedGame& game, std::string bytes, Done done) override {
        // Struck writes alternate, starting with one that is stored: the first, third and fifth
        // reach the inner service, the second and fourth do not. The caller gets the same error
        // for both, and so cannot tell from it whether its bytes were kept.
        if (!m_Mishaps.Strike("WriteSavedGame")) {
            m_Inner.WriteSavedGame(game, std::move(bytes), std::move(done));
        } else if (m_Stored = !m_Stored; m_Stored) {
            // The inner service's own error is dropped, and the caller hears of a failure even
            // when the write went well. The saved game handed on is the one that the inner service
            // gave back.
            m_Inner.WriteSavedGame(game, std::move(bytes), [done = std::move(done)](const SavedGame& written, auto&) {
                done(written, std::string(SERVICE_DOWN));
            });
        } else {
            m_Answers.Post([game, done = std::move(done)] { done(game, std::string(SERVICE_DOWN)); });
        }
    }

    void SetAsideSavedGame(const SavedGame& game, Done done) override {
        if (m_Mishaps.Strike("SetAsideSavedGame")) {
            m_Answers.Post([game, done = std::move(done)] { done(game, std::string(SERVICE_DOWN)); });
        } else {
            m_Inner.SetAsideSavedGame(game, std::move(done));
        }
    }

    void ReportScore(const std::string& leaderboardName, std::int64_t score, Reported done) override {
        if (m_Mishaps.Strike("ReportScore")) {
            m_Answers.Post(std::bind_front(std::move(done), false));
        } else {
            m_Inner.ReportScore(leaderboardName, score, std::move(done));
        }
    }
    void ReportProgress(const std::string& achievementName, double percent, Reported done) override {
        if (m_Mishaps.Strike("ReportProgress")) {
            m_Answers.Post(std::bind_front(std::move(done), false));
        } else {
            m_Inner.ReportProgress(achievementName, percent, std::move(done));
        }
    }
    void LoadAchievements(AchievementsLoaded done) override {
        if (m_Mishaps.Strike("LoadAchievements")) {
            m_Answers.Post([done = std::move(done)] { done({}, std::string(SERVICE_DOWN)); });
        } else {
            m_Inner.LoadAchievements(std::move(done));
        }
    }
    void LoadScore(const std::string& leaderboardId, ScoreLoaded done) override {
        if (m_Mishaps.Strike("LoadScore")) {
            m_Answers.Post([done = std::move(done)] { done(std::nullopt, std::string(SERVICE_DOWN)); });
        } else {
            m_Inner.LoadScore(leaderboardId, std::move(done));
        }
    }

    void ShowPage(Page page) override { m_Inner.ShowPage(page); }
    // An answer may lead the game to make another request. The first pass lets inner answers come
    // in, along with any failures they cause to be queued; the drain delivers the queued failures;
    // the last pass finishes the inner requests that those failures set off.
    void FinishRequests() override {
        m_Inner.FinishRequests();
        m_Answers.Drain();
        m_Inner.FinishRequests();
    }

private:
    Mishaps& m_Mishaps;
    FolderGameServices m_Inner;
    FrameQueue m_Answers;
    // Whether the last struck write was passed on to be stored.
    bool m_Stored = false;
};

/// Ads that find no fill, or that fail to appear.
class FlakyAds final : public AdMediation {
public:
    explicit FlakyAds(Mishaps& mishaps) : m_Mishaps(mishaps), m_Inner(DesktopAds::Pace::InStep) {
        // The wrapper's callback is looked up when the inner one fires. Assigning it directly
        // would copy what it holds now, and miss a handler that the game sets after construction.
        m_Inner.Initialized = [this](bool consentApplies) { Initialized(consentApplies); };
        for (const AdFormat format : AD_FORMATS) {
            AdCallbacks& inner = m_Inner.On(format);
            inner.Loaded = [this, format] { On(format).Loaded(); };
            inner.LoadFailed = [this, format](const std::string& error) { On(format).LoadFailed(error); };
            inner.Displayed = [this, format] { On(format).Displayed(); };
            inner.DisplayFailed = [this, format](const std::string& error) { On(format).DisplayFailed(error); };
            inner.RewardReceived = [this, format] { On(format).RewardReceived(); };
            inner.Hidden = [this, format] { On(format).Hidden(); };
            inner.RevenuePaid = [this, format](const std::string& unit, const std::optional<AdInfo>& info) {
                On(format).RevenuePaid(unit, info);
            };
        }
    }

    void SetKey(const std::string& key) override { m_Inner.SetKey(key); }
    void Initialize(const std::vector<std::string>& units) override { m_Inner.Initialize(units); }
    void SetHasUserConsent(bool consent) override { m_Inner.SetHasUserConsent(consent); }

    void Load(AdFormat format, const std::string& unit) override {
        // The inner ads never hear of a struck load, so it cannot make IsReady true for the unit.
        if (m_Mishaps.Strike("Ads.Load")) {
            m_Answers.Post(Bind(this, [this, format] { On(format).LoadFailed("NoFill"); }));
        } else {
            m_Inner.Load(format, unit);
        }
    }
    bool IsReady(AdFormat format, const std::string& unit) const override { return m_Inner.IsReady(format, unit); }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override {
        if (m_Mishaps.Strike("Ads.Show")) {
            // The inner ad is not shown, so this show brings no Displayed, RewardReceived or
            // Hidden, only the failure.
            m_Answers.Post(Bind(this, [this, format] { On(format).DisplayFailed("NotShown"); }));
        } else {
            m_Inner.Show(format, unit, placement);
        }
    }

private:
    Mishaps& m_Mishaps;
    DesktopAds m_Inner;
    FrameQueue m_Answers;
};

/// The store is not reached, or its flow does not start.
class FlakyStoreReview final : public StoreReview {
public:
    explicit FlakyStoreReview(Mishaps& mishaps) : m_Mishaps(mishaps) {}

    void RequestReviewFlow(Done done) override {
        if (m_Mishaps.Strike("RequestReviewFlow")) {
            m_Answers.Post(std::bind_front(std::move(done), ReviewAnswer{.Error = ReviewError::StoreNotFound}));
        } else {
            // There is no inner object here: the base class does the real work. The call must name
            // the class, or it would come back to this override and draw again.
            StoreReview::RequestReviewFlow(std::move(done));
        }
    }
    void LaunchReviewFlow(const std::string& reviewInfo, Done done) override {
        if (m_Mishaps.Strike("LaunchReviewFlow")) {
            m_Answers.Post(std::bind_front(std::move(done), ReviewAnswer{.Error = ReviewError::ErrorLaunchingFlow}));
        } else {
            StoreReview::LaunchReviewFlow(reviewInfo, std::move(done));
        }
    }

private:
    Mishaps& m_Mishaps;
    FrameQueue m_Answers;
};

} // namespace

void InstallFlakyServices(Mishaps& mishaps) {
    Http::Install<FlakyHttp>(mishaps);
    GameServices::Install<FlakyGameServices>(mishaps);
    AdMediation::Install<FlakyAds>(mishaps);
    StoreReview::Install<FlakyStoreReview>(mishaps);
}
