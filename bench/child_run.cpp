// Spawns a measuring copy of this program and collects its figures.

#include "child_run.h"

#include "child_process.h"
#include "clock.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

}  // namespace

std::string selfPath()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the returned length marks the end of the string.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        fail("cannot find its own executable");
    return std::string(path, static_cast<std::size_t>(n));
}

// The stamp is taken just before the spawn, so a start covers everything the user waits
// for: fork, exec, loading the libraries, the toolkit's set-up and the first paint.
ChildRun runChild(const std::string& self, std::string_view mode, const std::vector<std::string>& environment)
{
    int out[2];
    // O_CLOEXEC closes both original pipe ends in the child at exec; the copy that adddup2 puts on
    // its stdout does not inherit the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    // The toolkit's chatter goes aside and is shown only when a run fails.
    const int err = memfd_create("tarvelin_bench-stderr", MFD_CLOEXEC);
    if (err < 0)
        fail(std::string("memfd_create: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::string modeArg(mode);
    std::string selfArg(self);
    char* argv[] = {selfArg.data(), modeArg.data(), nullptr};
    // argv and envp need pointers to writable characters, so the strings are copied first. The
    // copies must stay unchanged until the spawn, because envp points into them.
    std::vector<std::string> envStrings = environment;
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const std::int64_t spawn = monotonicNs();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before the reading starts; while it is open, read
    // never returns 0 and the loop below would not end.
    close(out[1]);
    // posix_spawn returns its error number instead of setting errno, so rc is what strerror gets.
    if (rc != 0) {
        close(out[0]);
        close(err);
        fail(std::string("cannot start itself: ") + std::strerror(rc));
    }

    std::string text;
    char buffer[512];
    // Reading to the end before waitpid matters: a child with more output than the pipe holds
    // would block on writing while the parent waited for its exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (const e2e::ExitStatus ended{status}; !ended.exited() || ended.code() != 0) {
        std::string said;
        // The child's writes moved the file offset shared with this descriptor, so pread names its
        // own position, starting at 0 and advancing by what said already holds.
        for (ssize_t n; (n = pread(err, buffer, sizeof buffer, static_cast<off_t>(said.size()))) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        close(err);
        fail("the " + modeArg + " run failed (" + ended.describe() + "); it said:\n" + said);
    }
    close(err);

    ChildRun run{spawn, {}};
    std::istringstream lines(text);
    std::string key;
    long long value = 0;
    // Reading stops at the first pair that does not parse, and a key reported twice keeps its last
    // value.
    while (lines >> key >> value)
        run.figures[key] = value;
    return run;
}

long long figure(const ChildRun& run, std::string_view key)
{
    const auto it = run.figures.find(key);
    if (it == run.figures.end())
        fail("a run did not report " + std::string(key));
    return it->second;
}

}  // namespace bench
