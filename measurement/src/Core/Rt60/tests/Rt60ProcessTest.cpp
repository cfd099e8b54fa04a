// Reverberation time through the real program: ZelNonTA under a temporary
// root on the simulated sound card, the system service choosing reverberation
// time as the function and the local display played on its socket pair.
// The display's view settings reach the post-processing (which sends the
// result table) and the signal processing (which sends the live levels); its
// request of the result table is answered to it. The table is decoded with
// Python's struct, apart from the program's own records.

#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace rt60_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

// Wire ids, written out so that this side does not learn them from the program.
constexpr uint32_t WIRE_MEAS_FUNCTION = 3;
constexpr uint32_t MEAS_FUNCTION_REVERBERATION_TIME = 2;
constexpr uint32_t WIRE_RT60_LEVEL_LIVE = 373;
constexpr uint32_t WIRE_RT60_LIVE_VISIBLE = 377;
constexpr uint32_t WIRE_RT60_RESULT_TABLE = 398;
constexpr uint32_t WIRE_RT60_TABLE_VISIBLE = 404;

// The table record: the vector length, then T30, T20, T15 and EDT as 36
// results (NaN where undefined) and 36 statuses each, of which the first
// vector-length entries are used.
const char* const kTableReader = R"(
import math, struct, sys
data = bytes.fromhex(sys.argv[1])
assert len(data) == 1156, len(data)
n = struct.unpack_from('<I', data, 0)[0]
assert n in (12, 36), n
for block in range(4):
    results = struct.unpack_from('<36f', data, 4 + block * 288)
    statuses = struct.unpack_from('<36I', data, 4 + block * 288 + 144)
    assert all(math.isnan(r) for r in results[:n]), results
    assert all(s == 0 for s in statuses[:n]), statuses
print(n)
)";

std::string hex(const std::vector<uint8_t>& data)
{
    std::ostringstream out;
    for (uint8_t u8 : data)
    {
        static const char* const kDigits = "0123456789abcdef";
        out << kDigits[u8 >> 4] << kDigits[u8 & 15];
    }
    return out.str();
}

class CRt60ProcessTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    void SetUp() override
    {
        CSimulatedCardProcessTest::SetUp();
        // A second of silence; the card goes on with silence after it.
        std::ofstream(m_CaptureFile, std::ios::binary) << std::string(96000 * 16, '\0');
    }
};

TEST_F(CRt60ProcessTest, ViewSettingsReachBothThreadsAndTheTableIsAnsweredToTheDisplay)
{
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, 40s);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_SystemService.isSynced()) << log();

    // The signal processing has handed its analyser over: the post-processing
    // never gave up waiting for it.
    EXPECT_EQ(log().find("CThreadPostProcedures m_pRT60 Initialization failed"), std::string::npos);

    ASSERT_TRUE(m_SystemService.set(WIRE_MEAS_FUNCTION, MEAS_FUNCTION_REVERBERATION_TIME));
    // Once the function's set-up handshake has ended the post-processing
    // shows its (empty) table on its own: the view is open from the start.
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_RESULT_TABLE) >= 1; }, 10s)) << log();
    pumpUntil([] { return false; }, 500ms);
    const unsigned u32Tables = m_Display.count(WIRE_RT60_RESULT_TABLE);

    // The display asks for the table: the answer comes to it.
    ASSERT_TRUE(m_Display.request(WIRE_RT60_RESULT_TABLE));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_RESULT_TABLE) == u32Tables + 1; }, 10s)) << log();
    EXPECT_EQ(m_Display.lastClient(WIRE_RT60_RESULT_TABLE), CLIENT_LOCAL_UI);
    const zeltest::SPythonResult decoded =
        zeltest::runPythonScript(kTableReader, {hex(*m_Display.last(WIRE_RT60_RESULT_TABLE))});
    ASSERT_EQ(decoded.iExitCode, 0) << decoded.strOutput;

    // The table view closes: nothing; it opens again: the table comes.
    ASSERT_TRUE(m_Display.set(WIRE_RT60_TABLE_VISIBLE, 0));
    pumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(m_Display.count(WIRE_RT60_RESULT_TABLE), u32Tables + 1);
    ASSERT_TRUE(m_Display.set(WIRE_RT60_TABLE_VISIBLE, 1));
    EXPECT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_RESULT_TABLE) == u32Tables + 2; }, 10s)) << log();
    // The live view opens: the signal processing sends its live levels.
    ASSERT_TRUE(m_Display.set(WIRE_RT60_LIVE_VISIBLE, 1));
    EXPECT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_LEVEL_LIVE) >= 3; }, 10s)) << log();
    const auto live = m_Display.last(WIRE_RT60_LEVEL_LIVE);
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(live->size(), 2344u);

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(20s)) << log();
    ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
    EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
}
}  // namespace
}  // namespace rt60_process_test
