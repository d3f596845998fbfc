/*
 * Drives the store's two-step review flow as a routine on a persistent component. AskReview
 * installs the callbacks and starts Review, which requests the review info, launches the flow with
 * it and raises OnSuccess or OnFail. Await turns each callback-style store call into something the
 * routine can wait on, frame by frame.
 */
#include "services/rating/in_app_rating.h"

using Platform::ReviewAnswer;
using Platform::ReviewError;
using Platform::StoreReview;

namespace {

void Replace(Event<>& event, Action handler) {
    event.Clear();
    if (handler) {
        event.Add(std::move(handler));
    }
}

} // namespace

InAppRating* InAppRating::Instance() {
    if (!_instance) {
        _instance = Scenes::Persistent().Child("InApp Rating").Add<InAppRating>();
    }
    return _instance;
}

void InAppRating::AskReview(Action onSuccess, Action onFail) {
    Replace(OnSuccess, std::move(onSuccess));
    Replace(OnFail, std::move(onFail));
    Instance()->StartRoutine(Instance()->Review());
}

Routine InAppRating::Review() {
    Log::Info("[InAppRating]: Flow Started!");
    StoreReview& store = StoreReview::Current();
    ReviewAnswer answer;
    Routine request = Await(std::bind_front(&StoreReview::RequestReviewFlow, &store), answer);
    co_await std::move(request);
    if (answer.Error == ReviewError::NoError) {
        Log::Info("[InAppRating]: ReviewInfo : {0}", answer.ReviewInfo);
        Routine launch = Await(std::bind_front(&StoreReview::LaunchReviewFlow, &store, answer.ReviewInfo), answer);
        co_await std::move(launch);
    }
    // Serves both steps: a failed request leaves its error in the answer, while a launch has
    // overwritten it with its own result.
    if (answer.Error == ReviewError::NoError) {
        Log::Info("[InAppRating]: Flow Finished");
        OnSuccess.Raise();
    } else {
        Log::Error("[InAppRating]: Flow Operation Error: {0}", ToString(answer.Error));
        OnFail.Raise();
    }
}

Routine InAppRating::Await(std::function<void(StoreReview::Done)> ask, ReviewAnswer& answer) {
    // Shared between the callback and this routine, so the callback has a valid place to write
    // even if the routine is gone. The empty optional means no answer yet, and an answer given
    // during the call itself is kept too.
    const auto given = std::make_shared<std::optional<ReviewAnswer>>();
    ask([given](const ReviewAnswer& arrived) { *given = arrived; });
    while (!*given) {
        co_await NextFrame();
    }
    answer = **given;
}
