#pragma once
// A program of the system started by a test as a real process: its own
// environment, its standard output and error collected, and, however the
// test ends, stopped (SIGTERM, then SIGKILL after a deadline) and reaped.

#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <utility>
#include <vector>

namespace zeltest
{
class CProgramProcess
{
public:
    using Clock = std::chrono::steady_clock;

    // The caller's environment without its ZEL_* and ALSA_* variables, plus
    // the given ones ("NAME=value").
    CProgramProcess(const std::string& strPath, const std::vector<std::string>& env);
    ~CProgramProcess();
    CProgramProcess(const CProgramProcess&) = delete;
    CProgramProcess& operator=(const CProgramProcess&) = delete;

    bool isSpawned() const { return m_Pid > 0; }
    pid_t pid() const { return m_Pid; }
    void signal(int iSignal) const;

    // Polls until the process has ended or the deadline passed; once it has
    // ended, everything it wrote has been read.
    bool waitForExit(Clock::duration deadline);
    bool hasExited();
    int status() const { return m_iStatus; }

    std::string out() const;
    std::string err() const;

private:
    void readUntilClosed(int iOut, int iErr);

    pid_t m_Pid = -1;
    bool m_bExited = false;
    int m_iStatus = 0;
    std::thread m_Reader;
    mutable std::mutex m_Lock;
    std::string m_strOut;
    std::string m_strErr;
};
}  // namespace zeltest
