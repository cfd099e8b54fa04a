#pragma once
// A test of ZelNonTA as a process on the simulated sound card under a root
// of its own: the system service announcing the memory card and the local
// display are played beside it while the test waits.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeltest
{
class CSimulatedCardProcessTest : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;

    // The capture file is the test's to write; the card reads silence
    // without one.
    void SetUp() override { m_CaptureFile = createSimulatedCardRoot(m_Root); }
    void TearDown() override
    {
        m_pProgram.reset();
        removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void startProgram()
    {
        std::vector<std::string> environment = simulatedCardEnvironment(m_Root, m_CaptureFile);
        environment.insert(environment.end(), m_ExtraEnvironment.begin(), m_ExtraEnvironment.end());
        m_pProgram = std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, environment);
    }
    // One round: the system service, then the display.
    void pumpPeers()
    {
        using namespace std::chrono_literals;
        if (m_bSystemServiceReads)
            m_SystemService.pump(5ms);
        m_Display.pump(20ms);
    }
    void pump(std::chrono::milliseconds time)
    {
        pumpFor(time, [&] { pumpPeers(); });
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] { pumpPeers(); });
    }
    // The stop signal, the peers played until the program has ended; true
    // once its exit status is in.
    bool endProgram(int iSignal, Clock::duration deadline)
    {
        return stopWhilePumping(*m_pProgram, iSignal, deadline, [&] { pumpPeers(); });
    }
    std::string log() const { return logOf(m_pProgram); }

    CQueueQuotaLock m_QueueQuota;
    CTempRoot m_Root;
    std::filesystem::path m_CaptureFile;
    // Runtime settings of the program beyond the simulated card's
    // ("NAME=value"), for the next start.
    std::vector<std::string> m_ExtraEnvironment;
    Qor_Engine::SimPeers::CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    Qor_Engine::SimPeers::CLocalDisplayPeer m_Display;
    // Cleared: the system service stops reading its socket.
    bool m_bSystemServiceReads = true;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace zeltest
