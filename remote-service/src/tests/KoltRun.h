#pragma once
// Kolt as a process under the test's root, through the shared launcher, with
// the control API and the four streaming ports moved by one ZEL_PORT_OFFSET
// onto ports that are free now. However a test ends, the process ends with
// it; its queues go with it.

#include "BuildPaths.h"
#include "PortBlock.h"
#include "ProgramProcess.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "tests/KoltTestSupport.h"

#include <gtest/gtest.h>

#include <mqueue.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeltest
{
class CKoltRun
{
public:
    static constexpr uint16_t CONTROL_PORT = 51300;
    static constexpr uint16_t STREAM_PORTS[4] = {51310, 51311, 51312, 51313};

    CKoltRun() : m_iOffset(m_Ports.offset()), m_Process(start(m_iOffset)) {}
    ~CKoltRun()
    {
        end();
        for (uint32_t i = 0; i < Qor_Engine::programProfile().u32ThreadCount; ++i)
            if (const char* psz = Qor_Engine::programProfile().pThreadInfo[i].pszQueueName; psz != nullptr)
                ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(psz).c_str());
    }
    CKoltRun(const CKoltRun&) = delete;
    CKoltRun& operator=(const CKoltRun&) = delete;

    bool started() const { return m_Process.isSpawned(); }
    uint16_t controlPort() const { return static_cast<uint16_t>(CONTROL_PORT + m_iOffset); }
    // Socket id 0 to 3.
    uint16_t streamPort(unsigned u) const { return static_cast<uint16_t>(STREAM_PORTS[u] + m_iOffset); }
    // Standard output and error, in the order written.
    std::string log() const { return m_Process.out(); }
    std::size_t countInLog(const std::string& strFragment) const
    {
        const std::string strLog = log();
        std::size_t n = 0;
        for (std::size_t pos = strLog.find(strFragment); pos != std::string::npos;
             pos = strLog.find(strFragment, pos + 1))
            ++n;
        return n;
    }

    // SIGTERM; true when the process ended with status 0 within the deadline.
    bool end()
    {
        if (!m_Process.isSpawned())
            return false;
        if (!m_Process.end())
        {
            ADD_FAILURE() << "Kolt did not end within " << CProgramProcess::END_DEADLINE.count()
                          << " s of SIGTERM: killed";
            return false;
        }
        return WIFEXITED(m_Process.status()) && WEXITSTATUS(m_Process.status()) == 0;
    }

private:
    static SProgramStart start(int iOffset)
    {
        return SProgramStart{
            ZEL_KOLT_PATH,
            {"ZEL_LOG_STDERR=1", "ZEL_PORT_OFFSET=" + std::to_string(iOffset)},
            {"ZEL_PORT_OFFSET="},
            true,
        };
    }

    // The control port and the four stream ports, this run's own.
    CPortBlock m_Ports;
    int m_iOffset;
    CProgramProcess m_Process;
};
}  // namespace zeltest

// The user's queue memory is shared by every process on the machine; without
// their queues the programs cannot be judged. missing: whether a program
// logged that it got none.
#define SKIP_WITHOUT_QUEUES(missing)                                                                                   \
    if (missing)                                                                                                       \
    GTEST_SKIP() << "the programs got no message queues (the user's queue memory is taken by other processes); "       \
                    "run again alone"
