// Starts Xvfb and learns its display number from -displayfd, which it writes only once it
// accepts connections; no guessing of free numbers and no race with parallel tests.

#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Xvfb under a loaded machine (sanitizer builds running in parallel) can be slow to come up.
constexpr auto kStartLimit = std::chrono::seconds(20);

}  // namespace

XServer::XServer()
{
    const auto xvfb = findOnPath("Xvfb");
    if (!xvfb)
        throw std::runtime_error("Xvfb is not on PATH; install the xvfb package to run the end-to-end tests");

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
    const int readEnd = fds[0];
    const int writeEnd = fds[1];

    try {
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{*xvfb, "-displayfd", std::to_string(writeEnd), "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp", "-noreset"},
            environmentWithout({}), writeEnd);
    } catch (...) {
        close(readEnd);
        close(writeEnd);
        throw;
    }
    // Only the server holds the writing end now, so its end shows as end of file here.
    close(writeEnd);

    std::string text;
    const auto deadline = Clock::now() + kStartLimit;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{readEnd, POLLIN, 0};
        const int n = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        char buffer[64];
        const ssize_t got = read(readEnd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(readEnd);

    if (text.find('\n') == std::string::npos) {
        const std::string why = process_->running() ? "did not become ready within " +
                                                          std::to_string(kStartLimit.count()) + " s"
                                                    : "ended (" + process_->waitFor({})->describe() + ")";
        throw std::runtime_error("Xvfb " + why + "; it said:\n" + process_->stderrText());
    }
    std::ostringstream display;
    display << ':' << std::stoi(text);
    display_ = display.str();
}

XServer::~XServer()
{
    process_->stop();
}

}  // namespace e2e
