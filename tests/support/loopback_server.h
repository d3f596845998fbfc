#pragma once

#include <functional>
#include <memory>
#include <string>

class Stage;

/// A real HTTP server on a free port of this machine. A path that was not given an answer gets 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Each of these returns the path's address, and replaces any answer that the path had.
    std::string Serve(const std::string& path, std::string body, int status = 200);
    std::string Redirect(const std::string& path, std::string address);
    /// Takes the request, and says nothing for as long as the server lives.
    std::string Hang(const std::string& path);
    /// Sends bytes for as long as the client takes them and the server lives.
    std::string Endless(const std::string& path);

    std::string Url(const std::string& path) const;
    int Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// Steps the stage until the condition holds, at a pace that a real server can keep up with. False when the time,
/// which is the system's, runs out first.
[[nodiscard]] bool WaitForNetwork(Stage& stage, const std::function<bool()>& condition, double timeout = 30);
