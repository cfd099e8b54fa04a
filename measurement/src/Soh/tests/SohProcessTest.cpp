// ZelNonTA as a process under a private root with board fixture files and a
// fake gpsd: the system service asks for the state-of-health record, and a
// stop ends the state-of-health thread and its GPS reader while the reader
// waits to reconnect.

#include "BuildPaths.h"
#include "CParams.h"
#include "ValueSets/Units.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "Soh/tests/FakeGpsd.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"
#include "testing/HexBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace soh_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

class CSohProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        zeltest::createSimulatedSoundCard(m_Root);
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16 * 30, '\0').data(), 96000 * 16 * 30);
        write("/sys/bus/iio/devices/iio:device1/in_voltage2_raw", "2048\n");
        write("/sys/class/thermal/thermal_zone0/temp", "45000\n");
        write("/sys/class/thermal/thermal_zone0/trip_point_0_temp", "95000\n");
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }
    void write(const std::string& strPath, const std::string& strText)
    {
        const std::filesystem::path path = m_Root / strPath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << strText;
    }
    void pump(std::chrono::milliseconds time)
    {
        zeltest::pumpFor(time, [&] { m_SystemService.pump(20ms); });
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    zeltest::CFakeGpsd m_Gpsd;  // sets the port offset the program gets
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CSohProcessTest, TheSystemServiceGetsThePositionAndAStopEndsTheReaderWhileItWaits)
{
    ASSERT_TRUE(m_Gpsd.isListening());
    ASSERT_TRUE(m_SystemService.isBound());
    m_pProgram = std::make_unique<CProgramProcess>(
        ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.raw"));
    ASSERT_TRUE(m_pProgram->isSpawned());
    zeltest::pumpUntil([&] { return m_SystemService.isSynced(); }, 40s, {m_pProgram.get()}, [&] { pump(25ms); });
    if (m_pProgram->err().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
    ASSERT_TRUE(m_SystemService.isSynced()) << m_pProgram->err();

    // The reader connects 10 s after the thread's start; a sample follows
    // within 10 s of a position.
    const uint32_t u32Wire = Qor_Engine::CParams::m_u32IdTable[Qor_Engine::CParams::SOH_DATA_FOR_TELEMETRY_FEED];
    std::string strRecord;
    const auto located = std::chrono::steady_clock::now() + 45s;
    while (std::chrono::steady_clock::now() < located && !m_pProgram->hasExited())
    {
        m_Gpsd.sendLine(R"({"class":"TPV","device":"/dev/ttyS0","mode":3,"lat":48.1,"lon":11.5,"alt":520.0})");
        const unsigned uBefore = m_SystemService.count(u32Wire);
        m_SystemService.set(WIRE_PARAM_REQUEST, u32Wire);
        zeltest::pumpUntil([&] { return m_SystemService.count(u32Wire) != uBefore; }, 2s, {}, [&] { pump(25ms); });
        const auto record = m_SystemService.last(u32Wire);
        if (!record || record->size() != 384)
            continue;
        strRecord = zeltest::runPython("import struct\n"
                                       "b = bytes.fromhex('" + zeltest::toHex(*record) + "')\n"
                                       "print(struct.unpack_from('<IIdd', b, 64), "
                                       "round(struct.unpack_from('<f', b, 48)[0], 3), "
                                       "struct.unpack_from('<fI', b, 352))\n");
        if (strRecord.starts_with("(3,"))
            break;
    }
    // On the wire the unit is the wire id of degrees Celsius.
    const uint32_t u32Celsius = Qor_Engine::CUnits::m_u32IdTable[Qor_Engine::CUnits::DEG_CELSIUS];
    EXPECT_EQ(strRecord, "(3, 0, 48.1, 11.5) 10.8 (45.0, " + std::to_string(u32Celsius) + ")\n") << m_pProgram->err();

    // gpsd goes away: the reader waits 10 s before it tries again, and a stop
    // ends it in that wait.
    m_Gpsd.stopListening();
    m_Gpsd.dropClient();
    pump(1s);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_pProgram->end(8s)) << "killed: " << m_pProgram->err();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    EXPECT_TRUE(WIFEXITED(m_pProgram->status()) && WEXITSTATUS(m_pProgram->status()) == 0) << m_pProgram->err();
}
}  // namespace soh_process_test
