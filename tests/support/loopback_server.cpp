/*
 * Runs an HTTP server on the local machine that gives each path the answer a test has set. The
 * test's thread stores answers while the server's threads look them up and count requests, with
 * one lock guarding both maps. Endless and hanging answers last until the destructor signals the
 * close.
 */
#include "tests/support/loopback_server.h"

#include "tests/support/stage.h"

#include <httplib.h>

#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* HOST = "127.0.0.1";

} // namespace

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void Set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(Lock);
        Answers[path] = std::move(answer);
    }

    // Returns a copy, so the answer runs after the lock is released and a hanging one does not
    // block other paths. An unknown path is counted too and yields an empty function.
    Answer Take(const std::string& path) {
        const std::scoped_lock lock(Lock);
        ++Requests[path];
        return Answers[path];
    }

    httplib::Server Server;
    int Port = 0;
    std::thread Listener;
    std::promise<void> Close;
    // Must be declared after `Close`, since members are initialised in that order.
    std::shared_future<void> Closed = Close.get_future();
    std::mutex Lock;
    std::map<std::string, Answer> Answers;
    std::map<std::string, int> Requests;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.Server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        // Stays in force when no answer is set for the path.
        response.status = 404;
        if (const State::Answer answer = state.Take(request.path)) {
            answer(response);
        }
    });
    // A connection that is kept open would hold up the end of the test.
    state.Server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known when addresses are built.
    state.Port = state.Server.bind_to_any_port(HOST);
    if (state.Port < 0) {
        throw std::runtime_error("No loopback port to listen on");
    }
    state.Listener = std::thread([&state] { state.Server.listen_after_bind(); });
    // Stopping a server that has not yet begun does nothing.
    while (!state.Server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // The signal comes first: it releases the handlers that wait on it, which the join would
    // otherwise wait for.
    m_State->Close.set_value();
    m_State->Server.stop();
    m_State->Listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    // Setting a path again replaces its answer. The body is held by the answer and serves repeated
    // requests.
    m_State->Set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
    return Url(path);
}

std::string LoopbackServer::Redirect(const std::string& path, std::string address) {
    m_State->Set(path, [address = std::move(address)](httplib::Response& response) { response.set_redirect(address); });
    return Url(path);
}

std::string LoopbackServer::Hang(const std::string& path) {
    m_State->Set(path, [closed = m_State->Closed](httplib::Response&) { closed.wait(); });
    return Url(path);
}

std::string LoopbackServer::Endless(const std::string& path) {
    m_State->Set(path, [closed = m_State->Closed](httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [closed](std::size_t, httplib::DataSink& sink) {
                static const std::string CHUNK(64 * 1024, 'x');
                // A wait of zero seconds just polls the signal. Returning false, on close or a
                // failed write, ends the transfer.
                return closed.wait_for(0s) != std::future_status::ready && sink.write(CHUNK.data(), CHUNK.size());
            });
    });
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{0}:{1}{2}", HOST, m_State->Port, path);
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(m_State->Lock);
    // A path that was never asked for gives 0.
    return m_State->Requests[path];
}

bool WaitForNetwork(Stage& stage, const std::function<bool()>& condition, double timeout) {
    return stage.WaitForThreads(condition, timeout);
}
