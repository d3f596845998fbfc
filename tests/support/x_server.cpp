/*
 * Starts Xvfb as a child process and reads from a pipe the number of the display that it took. The
 * constructor returns only when that number is in, and the destructor stops the process and reaps
 * it.
 */
#include "tests/support/x_server.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

XServer::XServer(const std::string& screen) {
    int ready[2];
    if (pipe(ready) != 0) {
        throw std::system_error(errno, std::generic_category(), "starting Xvfb");
    }
    m_Process = fork();
    if (m_Process < 0) {
        throw std::system_error(errno, std::generic_category(), "starting Xvfb");
    }
    if (m_Process == 0) {
        // This outlasts the exec, so the server is told to stop even if the test dies without
        // running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ready[1], STDOUT_FILENO);
        // It tells of every display that it finds taken on its way to a free one.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen.c_str(), nullptr);
        _exit(1);
    }
    // While this end stayed open here, the read below would never see the end of the pipe if the
    // child died without an answer.
    close(ready[1]);
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) {
        Name += digit;
    }
    close(ready[0]);
    if (Name == ":") {
        waitpid(m_Process, nullptr, 0);
        throw std::runtime_error("Xvfb did not start; is it installed?");
    }
}

XServer::~XServer() {
    kill(m_Process, SIGTERM);
    waitpid(m_Process, nullptr, 0);
}
