#pragma once
// A program of the system started by a test as a real process: its own
// environment, its standard output and error collected, and, however the
// test ends, stopped (SIGTERM, then SIGKILL after a deadline) and reaped. The
// one launcher of every multi-program test. A race that ThreadSanitizer
// reports in the program fails the test that started it.

#include "BuildVersion.h"
#include "QueueQuotaGate.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <poll.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zeltest
{
struct SProgramStart
{
    std::string strPath;
    // Added to the inherited environment ("NAME=value").
    std::vector<std::string> astrEnv;
    // Inherited variables that start with one of these are left out.
    std::vector<std::string> astrDropPrefixes;
    // Standard error goes into standard output, in the order written.
    bool bOneStream = false;
    // A test run by root starts the program as user and group 65534.
    bool bUnprivileged = false;
    // Follow the program's name on its command line.
    std::vector<std::string> astrArgs;
    // The program's own RLIMIT_MSGQUEUE (bytes), lower than the test's: a
    // user whose queue memory is short, without touching the test's own.
    std::optional<rlim_t> queueMemoryLimit;
    // The program's RLIMIT_FSIZE (bytes), SIGXFSZ ignored: a write beyond
    // that many bytes of a file fails with EFBIG, as on a file system that
    // takes no more.
    std::optional<rlim_t> fileSizeLimit;
    // The reader of the program's standard output or error goes away after
    // that many bytes (the pipe's read end is closed), as a terminal that was
    // closed or a log reader that ended.
    std::optional<std::size_t> outReaderGoesAfter;
    std::optional<std::size_t> errReaderGoesAfter;
};

class CProgramProcess
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds END_DEADLINE{5};
    static constexpr uid_t NOBODY = 65534;

    explicit CProgramProcess(const SProgramStart& start) { spawn(start); }
    // The caller's environment without its ZEL_* and ALSA_* variables, plus
    // the given ones.
    CProgramProcess(const std::string& strPath, const std::vector<std::string>& env,
                    const std::vector<std::string>& args = {})
    {
        spawn({.strPath = strPath, .astrEnv = env, .astrDropPrefixes = {"ZEL_", "ALSA_"}, .astrArgs = args});
    }
    ~CProgramProcess()
    {
        end();
        if (m_Reader.joinable())
            m_Reader.join();
        failOnRaceReport();
    }
    CProgramProcess(const CProgramProcess&) = delete;
    CProgramProcess& operator=(const CProgramProcess&) = delete;

    bool isSpawned() const { return m_Pid > 0; }
    pid_t pid() const { return m_Pid; }
    void signal(int iSignal) const
    {
        if (m_Pid > 0 && !m_bExited)
            ::kill(m_Pid, iSignal);
    }

    bool hasExited()
    {
        if (!m_bExited && m_Pid > 0)
        {
            const pid_t r = ::waitpid(m_Pid, &m_iStatus, WNOHANG);
            m_bExited = r == m_Pid || (r < 0 && errno == ECHILD);
        }
        return m_bExited || m_Pid <= 0;
    }
    // Polls until the process has ended or the deadline passed; once it has
    // ended, everything it wrote has been read.
    bool waitForExit(Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (!hasExited())
        {
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The pipes reach their end with the process.
        if (m_Reader.joinable())
            m_Reader.join();
        return true;
    }
    // The wait status, once it has ended.
    int status() const { return m_iStatus; }

    // SIGTERM, then SIGKILL when it has not gone within the deadline. True
    // when it ended by itself (or had already ended); false when it had to be
    // killed.
    bool end(Clock::duration deadline = END_DEADLINE)
    {
        if (m_Pid <= 0 || hasExited())
            return true;
        ::kill(m_Pid, SIGTERM);
        if (waitForExit(deadline))
            return true;
        ::kill(m_Pid, SIGKILL);
        ::waitpid(m_Pid, &m_iStatus, 0);
        m_bExited = true;
        return false;
    }

    std::string out() const
    {
        std::lock_guard lock(m_Lock);
        return m_strOut;
    }
    std::string err() const
    {
        std::lock_guard lock(m_Lock);
        return m_strErr;
    }

private:
    // The sanitizer's report goes to the program's error output, and its exit
    // code only to a test that looks at the status; a program stopped with
    // SIGKILL does not even get that far. So the report itself fails the test.
    // Not a report of a call that is unsafe in a signal handler: the fault
    // handlers' last log lines are a best effort on the way to the abort,
    // ended by an alarm should they hang.
    void failOnRaceReport() const
    {
        static constexpr std::string_view MARK = "WARNING: ThreadSanitizer: ";
        static constexpr std::string_view SIGNAL_UNSAFE = "signal-unsafe call inside of a signal";
        std::lock_guard lock(m_Lock);
        for (const std::string* pText : {&m_strOut, &m_strErr})
            for (std::size_t at = pText->find(MARK); at != std::string::npos; at = pText->find(MARK, at + 1))
                if (pText->compare(at + MARK.size(), SIGNAL_UNSAFE.size(), SIGNAL_UNSAFE) != 0)
                {
                    ADD_FAILURE() << m_strPath << " reported a race:\n" << pText->substr(at, 16384);
                    break;
                }
    }

    void spawn(const SProgramStart& start)
    {
        m_strPath = start.strPath;
        // The program opens its queues on the test's slot.
        std::string strWhy;
        if (!holdQueueQuotaSlot(std::chrono::minutes(5), &strWhy))
            std::fprintf(stderr, "starting %s without a queue-quota slot: %s\n", start.strPath.c_str(), strWhy.c_str());
        // Everything the child needs is ready before the fork: after it, the
        // child of a threaded process may call async-signal-safe functions
        // only.
        std::vector<std::string> env;
        for (char** p = environ; *p != nullptr; ++p)
        {
            bool bDrop = false;
            for (const std::string& strPrefix : start.astrDropPrefixes)
                bDrop = bDrop || std::strncmp(*p, strPrefix.c_str(), strPrefix.size()) == 0;
            if (!bDrop)
                env.emplace_back(*p);
        }
        env.insert(env.end(), start.astrEnv.begin(), start.astrEnv.end());
        // The program's root gets the build's version, as run.sh gives it.
        for (auto it = env.rbegin(); it != env.rend(); ++it)
            if (it->starts_with("ZEL_ROOT="))
            {
                layBuildVersion(it->substr(9));
                break;
            }
        std::vector<char*> envp;
        for (std::string& s : env)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> astrArgv{start.strPath};
        astrArgv.insert(astrArgv.end(), start.astrArgs.begin(), start.astrArgs.end());
        std::vector<char*> apArgv;
        for (std::string& s : astrArgv)
            apArgv.push_back(s.data());
        apArgv.push_back(nullptr);
        const bool bDropRights = start.bUnprivileged && ::geteuid() == 0;
        rlimit queueLimit{};
        ::getrlimit(RLIMIT_MSGQUEUE, &queueLimit);
        if (start.queueMemoryLimit)
            queueLimit.rlim_cur = std::min(*start.queueMemoryLimit, queueLimit.rlim_max);

        int aiOut[2] = {-1, -1};
        int aiErr[2] = {-1, -1};
        if (pipe2(aiOut, O_CLOEXEC) != 0 || (!start.bOneStream && pipe2(aiErr, O_CLOEXEC) != 0))
        {
            for (const int iFd : {aiOut[0], aiOut[1], aiErr[0], aiErr[1]})
                if (iFd >= 0)
                    ::close(iFd);
            return;
        }
        const int iChildErr = start.bOneStream ? aiOut[1] : aiErr[1];
        m_Pid = ::fork();
        if (m_Pid == 0)
        {
            ::dup2(aiOut[1], STDOUT_FILENO);
            ::dup2(iChildErr, STDERR_FILENO);
            if (bDropRights && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0))
                ::_exit(126);
            if (start.queueMemoryLimit && ::setrlimit(RLIMIT_MSGQUEUE, &queueLimit) != 0)
                ::_exit(126);
            if (start.fileSizeLimit)
            {
                const rlimit sizeLimit = {*start.fileSizeLimit, *start.fileSizeLimit};
                if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &sizeLimit) != 0)
                    ::_exit(126);
            }
            ::execve(apArgv[0], apArgv.data(), envp.data());
            ::_exit(127);
        }
        ::close(aiOut[1]);
        if (aiErr[1] >= 0)
            ::close(aiErr[1]);
        if (m_Pid < 0)
        {
            ::close(aiOut[0]);
            if (aiErr[0] >= 0)
                ::close(aiErr[0]);
            return;
        }
        m_OutReaderGoesAfter = start.outReaderGoesAfter;
        m_ErrReaderGoesAfter = start.errReaderGoesAfter;
        m_Reader = std::thread([this, iOut = aiOut[0], iErr = aiErr[0]] { readUntilClosed(iOut, iErr); });
    }

    void readUntilClosed(int iOut, int iErr)
    {
        pollfd aFds[2] = {{iOut, POLLIN, 0}, {iErr, POLLIN, 0}};
        int iOpen = iErr >= 0 ? 2 : 1;
        while (iOpen > 0)
        {
            if (poll(aFds, 2, 1000) < 0 && errno != EINTR)
                break;
            for (pollfd& fd : aFds)
            {
                if (fd.fd < 0 || fd.revents == 0)
                    continue;
                char acBuf[4096];
                const ssize_t n = ::read(fd.fd, acBuf, sizeof(acBuf));
                if (n <= 0)
                {
                    ::close(fd.fd);
                    fd.fd = -1;
                    --iOpen;
                    continue;
                }
                std::lock_guard lock(m_Lock);
                std::string& strText = fd.fd == iOut ? m_strOut : m_strErr;
                strText.append(acBuf, static_cast<std::size_t>(n));
                const std::optional<std::size_t>& goesAfter = fd.fd == iOut ? m_OutReaderGoesAfter : m_ErrReaderGoesAfter;
                if (goesAfter && strText.size() >= *goesAfter)
                {
                    ::close(fd.fd);
                    fd.fd = -1;
                    --iOpen;
                }
            }
        }
        for (const pollfd& fd : aFds)
            if (fd.fd >= 0)
                ::close(fd.fd);
    }

    std::string m_strPath;
    pid_t m_Pid = -1;
    bool m_bExited = false;
    int m_iStatus = 0;
    std::thread m_Reader;
    std::optional<std::size_t> m_OutReaderGoesAfter;
    std::optional<std::size_t> m_ErrReaderGoesAfter;
    mutable std::mutex m_Lock;
    std::string m_strOut;
    std::string m_strErr;
};
// Plays a test's peers, one round at a time, until done holds, the deadline
// has passed or one of the programs it waits on has ended (one not started
// yet, nullptr, is passed over): done's last word.
template <class TPred, class TRound>
bool pumpUntil(TPred done, CProgramProcess::Clock::duration deadline, std::initializer_list<CProgramProcess*> programs,
               TRound round)
{
    const auto end = CProgramProcess::Clock::now() + deadline;
    while (!done())
    {
        const bool bEnded = std::any_of(programs.begin(), programs.end(),
                                        [](CProgramProcess* p) { return p != nullptr && p->hasExited(); });
        if (CProgramProcess::Clock::now() > end || bEnded)
            return done();
        round();
    }
    return true;
}

// Sends the program a stop signal and plays its peers until it has ended: on
// its way out it saves a running measurement, and its pair to the system
// service waits for room meanwhile. True once it has exited; the playing and
// the wait for its exit status each get the deadline.
template <class TRound>
bool stopWhilePumping(CProgramProcess& program, int iSignal, CProgramProcess::Clock::duration deadline, TRound round)
{
    program.signal(iSignal);
    (void)pumpUntil([&] { return program.hasExited(); }, deadline, {&program}, round);
    return program.waitForExit(deadline);
}

// Plays them for the time given, one round at least.
template <class TRound>
void pumpFor(CProgramProcess::Clock::duration time, TRound round)
{
    const auto end = CProgramProcess::Clock::now() + time;
    do
        round();
    while (CProgramProcess::Clock::now() < end);
}

// What the program has written to its error output; nothing before it
// started.
inline std::string logOf(const std::unique_ptr<CProgramProcess>& pProgram)
{
    return pProgram != nullptr ? pProgram->err() : std::string();
}

}  // namespace zeltest
