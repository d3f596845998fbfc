/*
 * Runs the review flow on one address from the settings: a request only checks that it is set, and
 * a launch opens it. Both post their answer to the frame queue, so no caller is called back from
 * inside its own call.
 */
#include "platform/store/store_review.h"

#include "platform/device/browser.h"
#include "platform/storage/settings.h"

namespace Platform {

std::string_view ToString(ReviewError error) {
    // Indexed by the enumerator's value, so the order must follow ReviewError.
    constexpr std::string_view NAMES[] = {"NoError", "StoreNotFound", "ErrorLaunchingFlow"};
    return NAMES[static_cast<int>(error)];
}

void StoreReview::RequestReviewFlow(Done done) {
    if (Settings::Current().Get(ADDRESS_SETTING).empty()) {
        Answer(std::move(done), {.Error = ReviewError::StoreNotFound});
    } else {
        Answer(std::move(done), {.ReviewInfo = "store page"});
    }
}

void StoreReview::LaunchReviewFlow(const std::string&, Done done) {
    const bool opened = Browser::Current().Open(Settings::Current().Get(ADDRESS_SETTING));
    Answer(std::move(done), {.Error = opened ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow});
}

void StoreReview::Answer(Done done, ReviewAnswer answer) {
    m_Answers.Post(std::bind_front(std::move(done), std::move(answer)));
}

} // namespace Platform
