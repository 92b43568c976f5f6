#pragma once
// A program started by a test or the benchmark, with its own environment and its stderr
// kept in a file; it is killed and reaped when the owner goes, so a failed test leaves
// nothing behind.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The environment of this process without the named variables, plus the given ones.
std::vector<std::string> environmentWithout(const std::vector<std::string>& removed,
                                            const std::vector<std::string>& added = {});

// The full path of an executable found on PATH, or nothing.
std::optional<std::string> findOnPath(const std::string& name);

struct ExitStatus {
    int raw;  // as waitpid gives it
    bool exited() const;
    int code() const;
    bool signalled() const;
    int signal() const;
    std::string describe() const;
};

class ChildProcess {
public:
    // inheritedFd, if not -1, stays open in the child under the same number.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 int inheritedFd = -1);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();

    // The status once it has ended, or nothing if it still runs when the time is up.
    std::optional<ExitStatus> waitFor(std::chrono::milliseconds limit);

    // Asks it to end, then forces it if it does not; returns its status.
    ExitStatus stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

    // What it has written to stderr so far.
    std::string stderrText() const;

private:
    pid_t pid_ = -1;
    int stderrFd_ = -1;
    std::optional<ExitStatus> status_;
};

}  // namespace e2e
