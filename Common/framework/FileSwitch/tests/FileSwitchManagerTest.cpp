#include "FileSwitch/FileSwitchManager.h"
#include "ScreenFocus/tests/FakeCoreUiLink.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace file_switch_manager_test
{

using namespace Qor_Engine;
using FS = CFileSwitchManager;

TEST(FileSwitchNames, EachNameGivesItsSwitchWhateverItsCase)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Switch;
    };
    const SCase aCases[] = {
        {"FutureUse.txt", 0},
        {"AudioFileSplitSetup.txt", 1},
        {"BattPackProduction.txt", 2},
        {"ExtendedPrecision.txt", 3},
        {"AutoMeasStart.txt", 4},
        {"RtAllowOvld.txt", 5},
        {"Debug.txt", 6},
        {"RtDumpBuf.txt", 7},
        {"ChronyRefClockLog.txt", 8},
        {"production.txt", 9},
        {"ChronyOffline.txt", 10},
        {"AllowUBootConsole.txt", 11},
        {"LogAlsaXRuns.txt", 12},
        {"LogAudioSyncTimestamps.txt", 13},
        {"SuppressTimeShiftRestart.txt", 14},
        {"ExportDecays.txt", 15},
        {"ServiceTest.txt", 16},
        {"DEBUG.TXT", 6},
        {"debug.txt", 6},
        {"dEbUg.TxT", 6},
        {"PRODUCTION.TXT", 9},
        // No switch.
        {"Debug.txt ", 17},
        {"Debug", 17},
        {"Debug.txt.bak", 17},
        {"xDebug.txt", 17},
        {"", 17},
        {nullptr, 17},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName != nullptr ? c.pszName : "(null)");
        EXPECT_EQ(static_cast<uint32_t>(FS::getFileNameEnum(c.pszName)), c.u32Switch);
    }
}

TEST(FileSwitchState, ASwitchIsOnWhileItsBitIsSetInTheParameterMemory)
{
    zeltest::CFakeCoreUiLink link;
    CFileSwitchManager manager("", &link);
    link.m_au32Values[CParams::FILE_SWITCH] = 0x80000240;  // scanned; Debug.txt and production.txt
    for (uint32_t u32Switch = 0; u32Switch < 40; ++u32Switch)
    {
        SCOPED_TRACE(u32Switch);
        const bool bOn = u32Switch == 6 || u32Switch == 9 || u32Switch == 31;
        EXPECT_EQ(manager.isOn(static_cast<FS::EFileSwitch>(u32Switch)), bOn);
    }
    link.m_au32Values[CParams::FILE_SWITCH] = 0;
    EXPECT_FALSE(manager.isOn(FS::FS_DEBUG));
}

class CFileSwitchFilesTest : public ::testing::Test
{
protected:
    void write(const std::string& strName, const std::string& strContent)
    {
        const std::string strPath = RuntimeEnv::pathForCreate("/media/SdCard1/" + strName);
        std::ofstream(strPath, std::ios::binary) << strContent;
    }
    bool exists(const std::string& strName) const
    {
        return std::filesystem::exists(m_Root / ("/media/SdCard1/" + strName));
    }
    void switchOn(FS::EFileSwitch e) { m_Link.m_au32Values[CParams::FILE_SWITCH] |= 1u << e; }

    zeltest::CTempRoot m_Root;
    zeltest::CFakeCoreUiLink m_Link;
    CFileSwitchManager m_Card{"/media/SdCard1", &m_Link};
};

TEST_F(CFileSwitchFilesTest, TheContentOfASwitchFileIsReadOnlyWhileTheSwitchIsOn)
{
    write("AudioFileSplitSetup.txt", "1800\n");
    char ac[16] = {};
    EXPECT_EQ(m_Card.getContent(FS::FS_AUDIO_FILE_SPLIT_SETUP, ac, sizeof(ac)), 0u);

    switchOn(FS::FS_AUDIO_FILE_SPLIT_SETUP);
    EXPECT_EQ(m_Card.getContent(FS::FS_AUDIO_FILE_SPLIT_SETUP, ac, sizeof(ac)), 5u);
    EXPECT_EQ(std::string(ac, 5), "1800\n");

    char acShort[3] = {'x', 'x', 'x'};
    EXPECT_EQ(m_Card.getContent(FS::FS_AUDIO_FILE_SPLIT_SETUP, acShort, 2), 2u);
    EXPECT_EQ(std::string(acShort, 3), "18x");

    switchOn(FS::FS_AUTO_MEAS_START);  // its file is not on the card
    EXPECT_EQ(m_Card.getContent(FS::FS_AUTO_MEAS_START, ac, sizeof(ac)), 0u);

    // A manager without a folder reads nothing.
    CFileSwitchManager noFolder("", &m_Link);
    EXPECT_EQ(noFolder.getContent(FS::FS_AUDIO_FILE_SPLIT_SETUP, ac, sizeof(ac)), 0u);
}

TEST_F(CFileSwitchFilesTest, ASwitchFileIsRemovedOnlyWhileTheSwitchIsOn)
{
    write("RtDumpBuf.txt", "");
    m_Card.remove(FS::FS_RT_DUMP_BUF);
    EXPECT_TRUE(exists("RtDumpBuf.txt"));

    switchOn(FS::FS_RT_DUMP_BUF);
    CFileSwitchManager noFolder("", &m_Link);
    noFolder.remove(FS::FS_RT_DUMP_BUF);
    EXPECT_TRUE(exists("RtDumpBuf.txt"));

    m_Card.remove(FS::FS_RT_DUMP_BUF);
    EXPECT_FALSE(exists("RtDumpBuf.txt"));
    m_Card.remove(FS::FS_RT_DUMP_BUF);  // gone already: nothing happens
}
}  // namespace file_switch_manager_test
