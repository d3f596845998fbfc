/*
 * Recognises web addresses, supplies an Http that answers each request with an error, and lets a
 * routine await a download by looking for its answer once a frame.
 */
#include "platform/network/http.h"

#include "platform/frame_queue.h"

#include <strings.h>

namespace Platform {
namespace {

class OfflineHttp : public Http {
public:
    void Get(const HttpRequest&, Done done) override {
        m_Answers.Post([done = std::move(done)] { done({.Error = "There is no network"}); });
    }

private:
    FrameQueue m_Answers;
};

bool HasScheme(std::string_view text, std::string_view scheme) {
    return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
}

} // namespace

bool IsWebAddress(std::string_view text) {
    return HasScheme(text, "http://") || HasScheme(text, "https://");
}

std::unique_ptr<Http> Http::MakeStandIn() {
    return std::make_unique<OfflineHttp>();
}

Routine Http::Download(HttpRequest request, HttpResponse& response) {
    // Shared, because the routine may be stopped before the answer comes.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Current().Get(request, [answer](const HttpResponse& arrived) { *answer = arrived; });
    while (!answer->has_value()) {
        co_await NextFrame();
    }
    response = std::move(**answer);
}

} // namespace Platform
