#pragma once
// The store's review flow: a request, then a launch with what the request gave. Each is answered once, in a later
// frame. By itself it opens the setting "store_url" in the browser, and fails when that is not set.

#include "platform/frame_queue.h"
#include "platform/service.h"

namespace Platform {

enum class ReviewError { NoError, StoreNotFound, ErrorLaunchingFlow };

std::string_view ToString(ReviewError error);

struct ReviewAnswer {
    ReviewError Error = ReviewError::NoError;
    /// Of a request that succeeded. It names the review, and holds no address.
    std::string ReviewInfo;
};

class StoreReview : public Service<StoreReview> {
public:
    using Done = std::function<void(const ReviewAnswer&)>;

    static constexpr std::string_view ADDRESS_SETTING = "store_url";

    virtual void RequestReviewFlow(Done done);
    /// Success does not tell whether the player rated.
    virtual void LaunchReviewFlow(const std::string& reviewInfo, Done done);

private:
    void Answer(Done done, ReviewAnswer answer);

    FrameQueue m_Answers;
};

} // namespace Platform
