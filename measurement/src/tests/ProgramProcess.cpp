#include "tests/ProgramProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zeltest
{
namespace
{
constexpr auto kKillDeadline = std::chrono::seconds(5);
}

CProgramProcess::CProgramProcess(const std::string& strPath, const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** p = environ; *p != nullptr; ++p)
        if (std::strncmp(*p, "ZEL_", 4) != 0 && std::strncmp(*p, "ALSA_", 5) != 0)
            env.emplace_back(*p);
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int aiOut[2] = {-1, -1};
    int aiErr[2] = {-1, -1};
    if (pipe2(aiOut, O_CLOEXEC) != 0 || pipe2(aiErr, O_CLOEXEC) != 0)
    {
        for (const int iFd : {aiOut[0], aiOut[1], aiErr[0], aiErr[1]})
            if (iFd >= 0)
                ::close(iFd);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, aiOut[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, aiErr[1], STDERR_FILENO);
    std::string strArg0 = strPath;
    char* apArgv[] = {strArg0.data(), nullptr};
    if (posix_spawn(&m_Pid, strPath.c_str(), &actions, nullptr, apArgv, envp.data()) != 0)
        m_Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(aiOut[1]);
    ::close(aiErr[1]);
    m_Reader = std::thread([this, iOut = aiOut[0], iErr = aiErr[0]] { readUntilClosed(iOut, iErr); });
}

CProgramProcess::~CProgramProcess()
{
    if (m_Pid > 0 && !hasExited())
    {
        ::kill(m_Pid, SIGTERM);
        if (!waitForExit(kKillDeadline))
        {
            ::kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &m_iStatus, 0);
            m_bExited = true;
        }
    }
    if (m_Reader.joinable())
        m_Reader.join();
}

void CProgramProcess::signal(int iSignal) const
{
    if (m_Pid > 0 && !m_bExited)
        ::kill(m_Pid, iSignal);
}

bool CProgramProcess::hasExited()
{
    if (!m_bExited && m_Pid > 0)
    {
        const pid_t r = waitpid(m_Pid, &m_iStatus, WNOHANG);
        m_bExited = r == m_Pid || (r < 0 && errno == ECHILD);
    }
    return m_bExited || m_Pid <= 0;
}

bool CProgramProcess::waitForExit(Clock::duration deadline)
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

std::string CProgramProcess::out() const
{
    std::lock_guard lock(m_Lock);
    return m_strOut;
}

std::string CProgramProcess::err() const
{
    std::lock_guard lock(m_Lock);
    return m_strErr;
}

void CProgramProcess::readUntilClosed(int iOut, int iErr)
{
    pollfd aFds[2] = {{iOut, POLLIN, 0}, {iErr, POLLIN, 0}};
    int iOpen = 2;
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
            (fd.fd == iOut ? m_strOut : m_strErr).append(acBuf, static_cast<std::size_t>(n));
        }
    }
    for (const pollfd& fd : aFds)
        if (fd.fd >= 0)
            ::close(fd.fd);
}
}  // namespace zeltest
