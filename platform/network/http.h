#pragma once
// Downloads over http and https, bounded in time and in size. The stand-in is a device with no network.

#include "platform/service.h"

namespace Platform {

struct HttpRequest {
    std::string Url;
    /// For the whole transfer, in seconds of the system's clock: a server does not follow a simulated one.
    double Timeout = 30;
    std::size_t MaxBytes = 16 * 1024 * 1024;
};

struct HttpResponse {
    int Status = 0;    ///< 0 when no server answered
    std::string Body;  ///< empty after a failure
    std::string Error; ///< empty only when a 2xx answer arrived whole. Never holds the address's path or query.

    bool Ok() const { return Error.empty(); }
};

bool IsWebAddress(std::string_view text);

class Http : public Service<Http> {
public:
    using Done = std::function<void(const HttpResponse&)>;

    static std::unique_ptr<Http> MakeStandIn();

    /// Never waits. `done` runs once, at the start of a later frame, unless the run ends first.
    virtual void Get(const HttpRequest& request, Done done) = 0;

    /// The same for a routine: `co_await Http::Download(request, response);` with `response` one of its locals.
    static Routine Download(HttpRequest request, HttpResponse& response);
};

} // namespace Platform
