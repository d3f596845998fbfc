#pragma once

#include <string>
#include <sys/types.h>

/// An X server of the test's own, on a free display, for as long as it lives.
class XServer {
public:
    /// The screen is "WIDTHxHEIGHTxDEPTH".
    explicit XServer(const std::string& screen = "1280x800x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// The display's name, ":N".
    std::string Name = ":";

private:
    pid_t m_Process = 0;
};
