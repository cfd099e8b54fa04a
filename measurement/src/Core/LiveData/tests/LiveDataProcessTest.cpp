// The live result as the live-data service sees it: ZelNonTA started as a
// process on the simulated sound card, the system service and the local
// display played on their pairs, and the live-data service a raw datagram
// peer on its real pair. The records are taken apart by Python's struct at
// their wire offsets.

#include "CParams.h"
#include "DatagramPeer.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr std::size_t kRecordSize = 920;

uint32_t wireOf(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}

// The size, error word and running flag of a record, read by Python.
std::string runningFlagOf(const std::vector<uint8_t>& record)
{
    std::string strHex;
    char acByte[3];
    for (uint8_t u8 : record)
    {
        std::snprintf(acByte, sizeof(acByte), "%02x", u8);
        strHex += acByte;
    }
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import struct, sys
b = bytes.fromhex(sys.argv[1])
error, running = struct.unpack_from('<II', b, 0)
print(len(b), error, running, end='')
)",
                                                             {strHex});
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
    return r.strOutput;
}

class CLiveDataProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        zeltest::createSimulatedSoundCard(m_Root);
        // Silence is enough: nothing is measured here.
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16, '\0').data(), 96000 * 16);
        ASSERT_TRUE(m_LiveData.isBound());
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.raw"));
        ASSERT_TRUE(m_pProgram->isSpawned());
    }
    void TearDown() override
    {
        m_pProgram.reset();
        // A program that had to be killed leaves its queues behind.
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (!done())
        {
            if (Clock::now() > end || m_pProgram->hasExited())
                return done();
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        }
        return true;
    }
    // The next live record within the time, the peers played meanwhile.
    std::optional<std::vector<uint8_t>> nextRecord(Clock::duration deadline = 10s)
    {
        std::optional<std::vector<uint8_t>> record;
        pumpUntil(
            [&] {
                while (const std::optional<zeltest::SDatagram> d = m_LiveData.receive(1ms))
                    if (d->u32Wire == wireOf(CParams::SLM_LUMEX_LIVE_DATA_RESULT))
                    {
                        record = d->payload;
                        return true;
                    }
                return false;
            },
            deadline);
        return record;
    }
    std::string log() const { return m_pProgram != nullptr ? m_pProgram->err() : std::string(); }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    // Bound before the program starts, so that nothing it sends is lost.
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    zeltest::CPairEnd m_LiveData{Qor_Engine::SocketPath::FromMFCoreToLiveDataSvc,
                                 Qor_Engine::SocketPath::FromLiveDataSvcToMFCore};
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CLiveDataProcessTest, TheServicesSwitchStartsTheRecordsOfTheStoppedInstrument)
{
    ASSERT_TRUE(pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline)) << log();
    // Nothing for the service until it switches the live data on.
    EXPECT_FALSE(nextRecord(500ms).has_value());

    ASSERT_TRUE(m_LiveData.sendU32(wireOf(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE), 1));
    std::optional<std::vector<uint8_t>> record = nextRecord();
    ASSERT_TRUE(record.has_value()) << log();
    EXPECT_EQ(runningFlagOf(*record), std::to_string(kRecordSize) + " 0 0") << "stopped, and still sent";

}
