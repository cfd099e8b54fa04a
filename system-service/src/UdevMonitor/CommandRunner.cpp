#include "UdevMonitor/CommandRunner.h"

#include "ZelLog.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Qor_Engine
{
SCommandResult CProcessCommandRunner::run(const std::vector<std::string>& astrArgv, std::chrono::milliseconds timeout)
{
    SCommandResult result;
    if (astrArgv.empty())
        return result;
    // Everything the child needs is made before the fork: a child of a
    // threaded process may only call async-signal-safe functions.
    std::vector<char*> apArgv;
    for (const std::string& str : astrArgv)
        apArgv.push_back(const_cast<char*>(str.c_str()));
    apArgv.push_back(nullptr);
    int aiPipe[2] = {-1, -1};
    if (pipe2(aiPipe, O_CLOEXEC) != 0)
    {
        ZEL_LOG(ERROR, "%s: no pipe for its output: %s", astrArgv[0].c_str(), std::strerror(errno));
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(aiPipe[1], STDOUT_FILENO);
        const int iNull = open("/dev/null", O_RDWR);
        if (iNull >= 0)
        {
            dup2(iNull, STDIN_FILENO);
            dup2(iNull, STDERR_FILENO);
        }
        execvp(apArgv[0], apArgv.data());
        _exit(127);
    }
    close(aiPipe[1]);
    if (pid < 0)
    {
        ZEL_LOG(ERROR, "%s: cannot be started: %s", astrArgv[0].c_str(), std::strerror(errno));
        close(aiPipe[0]);
        return result;
    }
    result.bStarted = true;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char acBuffer[256];
    for (;;)
    {
        // Rounded up: a truncated remainder would end the wait just before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            result.bTimedOut = true;
            break;
        }
        pollfd pfd = {aiPipe[0], POLLIN, 0};
        const int iReady = poll(&pfd, 1, static_cast<int>(left.count()));
        if (iReady < 0 && errno == EINTR)
            continue;
        if (iReady <= 0)
            continue;  // the deadline is checked above
        const ssize_t n = read(aiPipe[0], acBuffer, sizeof(acBuffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;  // the helper closed its output: it is ending
        result.strOutput.append(acBuffer, static_cast<std::size_t>(n));
    }
    close(aiPipe[0]);
    int iStatus = 0;
    if (result.bTimedOut)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &iStatus, 0);
        ZEL_LOG(ERROR, "%s did not end within %lld ms and was killed", astrArgv[0].c_str(),
                static_cast<long long>(timeout.count()));
        return result;
    }
    // The output is closed; the exit follows, but not later than the deadline.
    for (;;)
    {
        const pid_t r = waitpid(pid, &iStatus, WNOHANG);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR)
            return result;
        if (std::chrono::steady_clock::now() >= deadline)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &iStatus, 0);
            result.bTimedOut = true;
            ZEL_LOG(ERROR, "%s did not end within %lld ms and was killed", astrArgv[0].c_str(),
                    static_cast<long long>(timeout.count()));
            return result;
        }
        usleep(1000);
    }
    if (WIFEXITED(iStatus))
    {
        result.iExitStatus = WEXITSTATUS(iStatus);
        if (result.iExitStatus == 127)
            result.bStarted = false;  // execvp failed: no such program
    }
    return result;
}
}  // namespace Qor_Engine
