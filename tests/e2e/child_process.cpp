// Starts, watches and ends the programs a test runs.

#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this; environmentWithout() walks it up to its null
// entry.
extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

std::string tempDir()
{
    // An empty TMPDIR counts as unset, otherwise files would land in the root directory.
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

// The file is unlinked at once: only the descriptor keeps it, and it goes with the test.
int anonymousFile()
{
    std::string name = tempDir() + "/tarvelin-e2e-XXXXXX";
    // mkostemp writes the chosen name over the six X's, so it needs a writable buffer. With
    // O_CLOEXEC a child keeps the file only through the copy made on its stderr.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot create a file in " + tempDir() + ": " + std::strerror(errno));
    unlink(name.c_str());
    return fd;
}

// The result points into the given strings, which must outlive it and stay unchanged. The closing
// null is how execve finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Waits for readability of a pidfd; without pidfds (old kernels, some sandboxes) the
// caller falls back to checking in short steps.
bool waitReadable(int fd, std::chrono::milliseconds limit)
{
    pollfd p{fd, POLLIN, 0};
    // A negative timeout would make poll wait for ever, so an expired limit becomes 0.
    const int ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit.count(), 0));
    int n;
    do
        n = poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

}  // namespace

std::vector<std::string> environmentWithout(const std::vector<std::string>& removed,
                                            const std::vector<std::string>& added)
{
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // A variable that is about to be added is dropped too, so its old value cannot stand
        // beside the new one. The "=" makes the whole name count: an inherited DISP is not dropped
        // because DISPLAY=:5 is added.
        const bool drop = std::ranges::find(removed, name) != removed.end() ||
                          std::ranges::any_of(added, [&](const std::string& a) { return a.starts_with(name + "="); });
        if (!drop)
            result.push_back(entry);
    }
    result.insert(result.end(), added.begin(), added.end());
    return result;
}

std::optional<std::string> findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    // Each round tests the first entry and then cuts it off with its colon: "/a::/b" tries /a, the
    // working directory and /b.
    while (true) {
        const auto colon = rest.find(':');
        // An empty entry means the working directory.
        std::string candidate = colon == 0 || rest.empty() ? std::string(".") : rest.substr(0, colon);
        candidate.append("/").append(name);
        struct stat st{};
        // Directories usually carry the execute bit as well, hence the test for a regular file.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string::npos)
            return std::nullopt;
        rest.erase(0, colon + 1);
    }
}

bool ExitStatus::exited() const { return WIFEXITED(raw); }
// Only meaningful when exited() holds, as signal() is only when signalled() does.
int ExitStatus::code() const { return WEXITSTATUS(raw); }
bool ExitStatus::signalled() const { return WIFSIGNALED(raw); }
int ExitStatus::signal() const { return WTERMSIG(raw); }

std::string ExitStatus::describe() const
{
    if (exited())
        return "exit status " + std::to_string(code());
    if (signalled())
        return "killed by signal " + std::to_string(signal()) + " (" + strsignal(signal()) + ")";
    return "wait status " + std::to_string(raw);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           int inheritedFd)
    : stderrFd_(anonymousFile())
{
    // execve wants writable char pointers, so the strings are copied. This happens before the fork
    // because allocating memory is not async-signal-safe in the child.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environment;
    const std::vector<char*> argp = pointers(args);
    const std::vector<char*> envp = pointers(env);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0)
        throw std::runtime_error(std::string("cannot open /dev/null: ") + std::strerror(errno));
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls from here to exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies takes its children along
        // If the parent died before prctl took effect, no death signal would ever come; a changed
        // parent pid reveals that.
        if (getppid() != parent)
            _exit(126);
        // dup2 leaves close-on-exec off on the new descriptor, so these three survive exec while
        // their originals close.
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(stderrFd_, STDERR_FILENO);
        if (inheritedFd >= 0)
            fcntl(inheritedFd, F_SETFD, 0);
        // No PATH search takes place, so argv[0] has to be a path, such as findOnPath() gives. The
        // call returns only on failure.
        execve(argp[0], argp.data(), envp.data());
        const char message[] = "e2e: exec failed\n";
        [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
        _exit(127);
    }
    // Saved first because close may overwrite errno.
    const int forkErrno = errno;
    close(devNull);
    if (pid_ < 0) {
        close(stderrFd_);
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(forkErrno));
    }
}

ChildProcess::~ChildProcess()
{
    // Once the status is known the child has been reaped and its pid may belong to another
    // process, so it must not be signalled.
    if (!status_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        int raw = 0;
        while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
    }
    close(stderrFd_);
}

bool ChildProcess::running()
{
    return !waitFor(std::chrono::milliseconds(0));
}

std::optional<ExitStatus> ChildProcess::waitFor(std::chrono::milliseconds limit)
{
    // A child can be reaped only once; a second waitpid would fail, so the stored status answers
    // from then on.
    if (status_)
        return status_;
    const auto deadline = Clock::now() + limit;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    while (true) {
        int raw = 0;
        // Looking before checking the time lets a limit of 0, as running() uses, still notice and
        // reap an ended child.
        const pid_t r = waitpid(pid_, &raw, WNOHANG);
        if (r == pid_) {
            status_ = ExitStatus{raw};
            break;
        }
        if (r < 0 && errno != EINTR)
            throw std::runtime_error(std::string("waitpid failed: ") + std::strerror(errno));
        // Rounded up, so a remaining 0.3 ms waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        if (pidfd >= 0)
            waitReadable(pidfd, left);
        else
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(2)));
    }
    if (pidfd >= 0)
        close(pidfd);
    return status_;
}

ExitStatus ChildProcess::stop(std::chrono::milliseconds grace)
{
    if (!status_) {
        kill(pid_, SIGTERM);
        if (!waitFor(grace)) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be caught or ignored, so the hour is a bound and not an expected
            // wait.
            waitFor(std::chrono::hours(1));
        }
    }
    return *status_;
}

std::string ChildProcess::stderrText() const
{
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    ssize_t n;
    // The child's stderr shares this descriptor's file offset. pread leaves that offset alone, so
    // reading while the child runs does not move where its next write lands.
    while ((n = pread(stderrFd_, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        offset += n;
    }
    return text;
}

}  // namespace e2e
