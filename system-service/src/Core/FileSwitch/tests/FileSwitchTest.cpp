// The marker files of the configuration folder and the card root as the
// scan turns them into FILE_SWITCH, and where the mask goes.

#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "tests/TestRoot.h"

#include <filesystem>
#include <fstream>

namespace file_switch_test
{
namespace
{
using namespace Qor_Engine;

// Runs the real scan on a folder tree below a test root, with the configuration folder and the
// card root created empty for each test.
class CFileSwitchTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/Configurations");
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        clearAll();
    }
    // The parameter memory outlives the test, so the mask is set back to 0 for whatever runs next.
    void TearDown() override { ParamData.setValue(CParams::FILE_SWITCH, 0u); }

    // Creates a file with one byte in it; the scan looks at the name and not at the content.
    void touch(const std::string& strPath) { std::ofstream(m_Root / strPath).put('x'); }

    // The storage selector's order of a scan.
    void scan(bool bWithCard = true)
    {
        FileSwitchManagerOs.reset();
        FileSwitchManagerOs.findAndSetFileSwitches("/media/Configurations");
        FileSwitchManagerOs.findAndSetFileSwitches(bWithCard ? "/media/SdCard1" : "");
        FileSwitchManagerOs.distributeFileSwitches();
    }

    zeltest::CTestRoot m_Root;
};

TEST_F(CFileSwitchTest, NoMarkerFilesGiveTheScannedBitAlone)
{
    // Without a card the second folder name is empty and findAndSetFileSwitches() skips it.
    scan(false);
    const auto toMf = this->toMf(CParams::FILE_SWITCH);
    ASSERT_EQ(toMf.size(), 1u);
    EXPECT_EQ(toMf[0].u32(), 0x80000000u);
    EXPECT_EQ(toMf[0].u32Client, 0u);
    const auto shown = toDisplays(CParams::FILE_SWITCH);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].u32(), 0x80000000u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::FILE_SWITCH), 0x80000000u);
    // The debug bit of word A is cleared, the extended precision is off.
    const auto state = this->toMf(CParams::SET_CLEAR_GLOBAL_STATE_A);
    ASSERT_EQ(state.size(), 1u);
    // The 64-bit value holds the bits to set in its lower half and the bits to clear in its upper
    // half. Shifted up by 32, the debug bit is therefore cleared.
    EXPECT_EQ(state[0].u64Value, 0x80000000ull << 32);
    const auto precision = this->toMf(CParams::SLM_EXTENDED_PRECISION);
    ASSERT_EQ(precision.size(), 1u);
    EXPECT_EQ(precision[0].u32(), 0u);
}

TEST_F(CFileSwitchTest, MarkerFilesAsATable)
{
    struct SRow
    {
        const char* pszCase;
        std::vector<std::string> files;    // created as files
        std::vector<std::string> folders;  // created as folders
        uint32_t u32Expected;
    };
    // Expected masks are the scanned bit plus one bit per switch: 6 for debug, 7 for the dump
    // buffer, 3 for extended precision and 9 for production. Capitals do not matter, a folder of
    // the right name does not count, and a name present in both places sets its bit once.
    const SRow aRows[] = {
        {"debug in capitals in the card root", {"/media/SdCard1/DEBUG.TXT"}, {}, 0x80000000u | 1u << 6},
        {"a folder of a switch's name", {}, {"/media/SdCard1/Debug.txt"}, 0x80000000u},
        {"one name in both folders", {"/media/SdCard1/RtDumpBuf.txt", "/media/Configurations/rtdumpbuf.txt"}, {},
         0x80000000u | 1u << 7},
        {"extended precision and production", {"/media/Configurations/ExtendedPrecision.txt",
                                                "/media/SdCard1/production.txt"}, {},
         0x80000000u | 1u << 3 | 1u << 9},
        {"a name that is no switch", {"/media/SdCard1/notes.txt"}, {}, 0x80000000u},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszCase);
        // Empties both places first, or the marker files of the previous row would add their bits
        // to this one.
        for (const char* pszFolder : {"/media/Configurations", "/media/SdCard1"})
        {
            std::filesystem::remove_all(m_Root / pszFolder);
            std::filesystem::create_directories(m_Root / pszFolder);
        }
        for (const std::string& strFile : row.files)
            touch(strFile);
        for (const std::string& strFolder : row.folders)
            std::filesystem::create_directories(m_Root / strFolder);
        clearAll();
        scan();
        const auto toMf = this->toMf(CParams::FILE_SWITCH);
        ASSERT_EQ(toMf.size(), 1u);
        EXPECT_EQ(toMf[0].u32(), row.u32Expected);
        const bool bDebug = (row.u32Expected & 1u << 6) != 0;
        const auto state = this->toMf(CParams::SET_CLEAR_GLOBAL_STATE_A);
        ASSERT_EQ(state.size(), 1u);
        // An unshifted value sets the debug bit and a shifted one clears it. One of the two is
        // sent after each scan, so a switch that was removed also takes effect.
        EXPECT_EQ(state[0].u64Value, bDebug ? 0x80000000ull : 0x80000000ull << 32);
        const auto precision = this->toMf(CParams::SLM_EXTENDED_PRECISION);
        ASSERT_EQ(precision.size(), 1u);
        EXPECT_EQ(precision[0].u32(), (row.u32Expected & 1u << 3) != 0 ? 1u : 0u);
    }
}

TEST_F(CFileSwitchTest, TheMeasurementProgramsRequestGetsTheStoredMask)
{
    touch("/media/SdCard1/Debug.txt");
    scan();
    clearAll();
    request(CParams::FILE_SWITCH, MFCORECTL, 0);
    const auto answer = toMf(CParams::FILE_SWITCH);
    ASSERT_EQ(answer.size(), 1u);
    // Scanned bit 0x80000000 plus debug bit 1 << 6 = 0x40. No new scan runs; the answer is the
    // value stored by the last one.
    EXPECT_EQ(answer[0].u32(), 0x80000040u);
    // The debug bit of word A is asked for again.
    EXPECT_EQ(toMf(CParams::SET_CLEAR_GLOBAL_STATE_A).size(), 1u);
}
}  // namespace
}  // namespace file_switch_test
