/*
 * Runs downloads through curl's multi interface, a little at each frame. Get makes a Transfer,
 * which sets up one easy handle and adds it to the shared Multi. Poll lets curl work, collects
 * what has finished and posts the responses to m_Answers, so callbacks run from that queue and not
 * inside Get or Poll. The Multi must outlive its transfers, whose destructors take their handles
 * out of it; the order of CurlHttp's members sees to that.
 */
#include "platform/network/curl_http.h"

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// One read of the socket is made for each frame, so a large buffer is what makes a picture arrive quickly.
constexpr long RECEIVE_BUFFER = 512 * 1024;

/// The machine's own list, and the machine itself: a proxy's loopback is not ours.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) {
        listed = std::getenv("NO_PROXY");
    }
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

} // namespace

class CurlHttp::Multi {
public:
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(Handle);
        curl_global_cleanup();
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    CURLM* Handle;
};

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Done done)
        : Handle(curl_easy_init()), OnDone(std::move(done)), m_Multi(multi), m_MaxBytes(request.MaxBytes) {
        curl_easy_setopt(Handle, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(Handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Holds redirects to the same schemes, so that a server cannot send the transfer on to a
        // file address.
        curl_easy_setopt(Handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(Handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Curl copies the strings it is given, so this temporary may end with the statement.
        curl_easy_setopt(Handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // To curl, zero means no limit.
        curl_easy_setopt(Handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.Timeout * 1000)));
        // A name look-up that hangs is abandoned instead of waited for.
        curl_easy_setopt(Handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Handle, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER);
        curl_easy_setopt(Handle, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this pointer, so a Transfer must stay where it is: it cannot be copied, and
        // the list holds it by unique_ptr.
        curl_easy_setopt(Handle, CURLOPT_WRITEDATA, this);
        IsStarted = curl_multi_add_handle(multi, Handle) == CURLM_OK;
    }
    ~Transfer() {
        curl_multi_remove_handle(m_Multi, Handle);
        curl_easy_cleanup(Handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse Finish(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &code);
        HttpResponse response{.Status = static_cast<int>(code)};
        // Asked first, because stopping in Receive also makes curl report a write error, which
        // would hide the real reason. The status is kept whatever the outcome.
        if (m_TooLarge) {
            response.Error = fmt::format("The answer is larger than {0} bytes", m_MaxBytes);
        } else if (result != CURLE_OK) {
            response.Error = curl_easy_strerror(result);
        } else if (code / 100 != 2) {
            response.Error = fmt::format("HTTP {0}", code);
        } else {
            response.Body = std::move(m_Body);
        }
        return response;
    }

    CURL* const Handle;
    Done OnDone;
    bool IsStarted = false;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more fit and 11 end the transfer.
        if (count > transfer.m_MaxBytes - transfer.m_Body.size()) {
            transfer.m_TooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.m_Body.append(bytes, count);
        return count;
    }

    CURLM* m_Multi;
    std::size_t m_MaxBytes;
    std::string m_Body;
    bool m_TooLarge = false;
};

CurlHttp::CurlHttp() {
    Application::OnFrame.Add(this, &CurlHttp::Poll);
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Get(const HttpRequest& request, Done done) {
    if (!IsWebAddress(request.Url)) {
        m_Answers.Post([done] { done({.Error = "Not an http or https address"}); });
        return;
    }
    if (!m_Multi) {
        m_Multi = std::make_unique<Multi>();
    }
    // The callback is copied, as it is still needed below if the transfer does not start.
    auto transfer = std::make_unique<Transfer>(m_Multi->Handle, request, done);
    if (transfer->IsStarted) {
        m_Transfers.push_back(std::move(transfer));
    } else {
        m_Answers.Post([done] { done({.Error = "The request could not be started"}); });
    }
}

void CurlHttp::Poll() {
    // Also covers the time before the first Get, when m_Multi is still null.
    if (m_Transfers.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(m_Multi->Handle, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi->Handle, &remaining)) {
        const auto finished = std::ranges::find(m_Transfers, message->easy_handle, &Transfer::Handle);
        Transfer& transfer = **finished;
        // Erasing destroys the Transfer and removes its handle, after which curl's message is no
        // longer valid. The result, the body and the callback are therefore taken out first.
        m_Answers.Post(std::bind_front(std::move(transfer.OnDone), transfer.Finish(message->data.result)));
        m_Transfers.erase(finished);
    }
}

} // namespace Platform
