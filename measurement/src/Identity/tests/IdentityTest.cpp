// The board EEPROM's identity and the type-approval mode, from fixture files
// under a private root; the EEPROM images are made by Python's hashlib, an
// independent MD5.

#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreTestSupport.h"
#include "Identity/IdentityHandlers.h"
#include "Identity/TaManager.h"
#include "Identity/ZelEEprom.h"
#include "testing/PythonOracle.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <semaphore.h>
#include <sstream>
#include <string>

namespace identity_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class CEEpromTest : public ::testing::Test
{
protected:
    ~CEEpromTest() override { ::sem_unlink(RuntimeEnv::ipcName(CZelEEprom::m_pszLockName).c_str()); }

    // A 32 KiB nvmem image: the three blocks, the checked area up to byte 192
    // with the right digest (or a wrong one), 0xFF to 16384, 100 bytes of the
    // second part and 0xFF again.
    void writeNvmem(uint32_t u32Serial, const char* pszLevel, bool bGoodDigest)
    {
        const std::filesystem::path path = m_Root / CZelEEprom::m_pszNvmemPath;
        std::filesystem::create_directories(path.parent_path());
        runPython("import hashlib, struct\n"
                  "img = bytearray(b'\\xff' * 32768)\n"
                  "img[0:64] = b'XH00' + struct.pack('<I', 1) + bytes(16) + struct.pack('<I', 192) + bytes(36)\n"
                  "img[64:128] = b'XI00' + struct.pack('<III', 7, 8, " + std::to_string(u32Serial) + ") + b'" +
                  pszLevel + "'.ljust(4, b'\\0') + bytes(44)\n"
                  "img[128:192] = b'XF00' + bytes(60)\n"
                  "d = hashlib.md5(bytes(img[24:192])).digest()\n" +
                  (bGoodDigest ? "" : "d = bytes([d[0] ^ 1]) + d[1:]\n") +
                  "img[8:24] = d\n"
                  "img[16384:16484] = bytes(range(100))\n"
                  "open(r'" + path.string() + "', 'wb').write(img)\n");
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
};
}  // namespace

TEST_F(CEEpromTest, TheBoardsIdentityThroughTheCache)
{
    writeNvmem(42, "B3", true);
    CZelEEprom eeprom;
    ASSERT_TRUE(eeprom.isRead());
    EXPECT_EQ(eeprom.getSerialNumber(), 42u);
    EXPECT_EQ(eeprom.getHardwareLevel(), "B3");
    const std::filesystem::path cache = m_Root / CZelEEprom::m_pszCachePath;
    ASSERT_TRUE(std::filesystem::exists(cache));
    EXPECT_EQ(std::filesystem::file_size(cache), 32768u);
    EXPECT_EQ(std::filesystem::status(cache).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The cache's layout: the blocks, 0xFF, then the second part and 0xFF.
    const std::string strCache = fileText(cache);
    EXPECT_EQ(strCache.substr(0, 4), "XH00");
    EXPECT_EQ(strCache.substr(192, 16), std::string(16, '\xFF'));
    EXPECT_EQ(static_cast<uint8_t>(strCache[16384 + 99]), 99);
    EXPECT_EQ(static_cast<uint8_t>(strCache[16384 + 100]), 0xFF);
    EXPECT_TRUE(std::filesystem::exists(m_Root / CZelEEprom::m_pszValidLog));
    EXPECT_FALSE(std::filesystem::exists(m_Root / CZelEEprom::m_pszErrorLog));
    EXPECT_EQ(fileText(m_Root / CZelEEprom::m_pszValidLog).substr(0, 12), "0xC0 \n0x0 \n0");  // L = 192, LSB first

    // A second program: the cache is there, the device is not touched.
    std::filesystem::remove(m_Root / CZelEEprom::m_pszNvmemPath);
    CZelEEprom second;
    EXPECT_TRUE(second.isRead());
    EXPECT_EQ(second.getSerialNumber(), 42u);
}

TEST_F(CEEpromTest, ALowerCaseLevelReadsXX)
{
    writeNvmem(42, "b3", true);
    CZelEEprom eeprom;
    EXPECT_TRUE(eeprom.isRead());
    EXPECT_EQ(eeprom.getHardwareLevel(), "XX");
}

TEST_F(CEEpromTest, ABadDigestLeavesTheEEpromUnreadWithTheErrorLog)
{
    writeNvmem(42, "B3", false);
    CZelEEprom eeprom;
    EXPECT_FALSE(eeprom.isRead());
    EXPECT_EQ(eeprom.getSerialNumber(), CZelEEprom::NO_SERIAL);
    EXPECT_EQ(eeprom.getHardwareLevel(), "XX");
    EXPECT_GE(m_Log.count(ERROR, "Zel EEprom: invalid checksum!"), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_Root / CZelEEprom::m_pszErrorLog));
}

TEST_F(CEEpromTest, ACacheThatFailsIsRebuiltFromTheDeviceNeverThroughALink)
{
    writeNvmem(42, "B3", true);
    // A stale cache from elsewhere, and a link where the cache goes.
    const std::filesystem::path cache = m_Root / CZelEEprom::m_pszCachePath;
    std::filesystem::create_directories(cache.parent_path());
    const std::filesystem::path victim = m_Root / "/etc/victim";
    std::filesystem::create_directories(victim.parent_path());
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim, cache);
    // The lock exists already: this is not the first program after boot.
    sem_t* pLock = ::sem_open(RuntimeEnv::ipcName(CZelEEprom::m_pszLockName).c_str(), O_CREAT, 0644, 1);
    ASSERT_NE(pLock, SEM_FAILED);
    ::sem_close(pLock);

    CZelEEprom eeprom;
    EXPECT_TRUE(eeprom.isRead());
    EXPECT_EQ(eeprom.getSerialNumber(), 42u);
    EXPECT_EQ(fileText(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(cache));
    EXPECT_EQ(std::filesystem::file_size(cache), 32768u);
}

TEST_F(CEEpromTest, ALockHeldElsewhereGivesFourTimedOutWaits)
{
    writeNvmem(42, "B3", true);
    sem_t* pLock = ::sem_open(RuntimeEnv::ipcName(CZelEEprom::m_pszLockName).c_str(), O_CREAT, 0644, 0);
    ASSERT_NE(pLock, SEM_FAILED);
    CZelEEprom eeprom;
    ::sem_close(pLock);
    EXPECT_FALSE(eeprom.isRead());
    for (int i : {3, 2, 1, 0})
        EXPECT_EQ(m_Log.count(ERROR, "Zel EEprom: semaphore wait timed out, retries left: " + std::to_string(i)), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Zel EEprom: cannot lock semaphore"), 1u);
}

TEST(CIdentityTextTest, SerialTextAndProjectsFolderOfTheProgramsEEprom)
{
    // The program's copy is built under the process's root, which holds no
    // EEPROM: the placeholders.
    char szText[116] = {};
    EXPECT_TRUE(CSerialNoStringHandler::getString(szText, sizeof(szText)));
    EXPECT_STREQ(szText, "B7R-XXXXX-XX");
    EXPECT_TRUE(CProjectsFolderHandler::getString(szText, sizeof(szText)));
    EXPECT_STREQ(szText, "B7R-XXXXX_Projects");
    // 18 characters and the terminator do not fit into 18 bytes.
    EXPECT_FALSE(CProjectsFolderHandler::getString(szText, 18));
    EXPECT_TRUE(CProjectsFolderHandler::getString(szText, 19));
}

namespace
{
class CTypeApprovalTest : public CCoreTest
{
protected:
    CTypeApprovalTest()
    {
        std::filesystem::create_directories((m_Root / "/etc").string());
        const std::filesystem::path led = m_Root / CTaManager::m_pszLedFile;
        std::filesystem::create_directories(led.parent_path());
        std::ofstream(led) << "";
    }
    void put(const char* pszFile, const char* pszText) { std::ofstream(m_Root / pszFile) << pszText; }
    std::string led() { return fileText(m_Root / CTaManager::m_pszLedFile); }
    static std::string stored(CParams::Enum eId)
    {
        char sz[117] = {};
        ParamData.get(eId, sz, 116);
        return sz;
    }
};
}  // namespace

TEST_F(CTypeApprovalTest, TheContainerFilesDecideTheModeAndTheVersion)
{
    struct SCase
    {
        const char* pszWhat;
        const char* pszList;  // nullptr: no file
        const char* pszTa;
        bool bTa;
        const char* pszFirmware;
    };
    const SCase kaCases[] = {
        {"no list", nullptr, "1.2.3.99 build", false, ""},
        {"None", "None\n", "1.2.3.99", false, ""},
        {"stage 99", "OIML PTB\n", "1.2.3.99\n", true, "1.2.3-TA"},
        {"stage 7", "OIML\n", "1.2.3.7", true, "1.2.3.7"},
        {"no stage", "OIML\n", "12.4", true, "12.4"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        std::filesystem::remove(m_Root / CTaManager::m_pszTypeApprovalsFile);
        if (c.pszList != nullptr)
            put(CTaManager::m_pszTypeApprovalsFile, c.pszList);
        put(CTaManager::m_pszTaVersionFile, c.pszTa);
        CTaManager ta;
        ta.checkContainer();
        EXPECT_EQ(ta.isTaMode(), c.bTa);
        EXPECT_EQ(ta.getFirmwareVersion(), c.pszFirmware);
        // The shown version text is the first word of "/etc/ta" in any case.
        EXPECT_EQ(stored(CParams::FW_VERSION_STR), std::string(c.pszTa).substr(0, std::string(c.pszTa).find_first_of(" \n")));
    }
}

TEST_F(CTypeApprovalTest, TheIndicatorFollowsBrightnessAndFunction)
{
    put(CTaManager::m_pszTypeApprovalsFile, "OIML");
    put(CTaManager::m_pszTaVersionFile, "1.2.3.99");
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    CTaManager ta;
    ta.checkContainer();
    ta.setDisplayBrightness(CDisplayBrightness::LEVEL_7);
    EXPECT_EQ(led(), "224");
    ta.setDisplayBrightness(CDisplayBrightness::LEVEL_1);
    EXPECT_EQ(led(), "32");
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    ta.setLed();
    EXPECT_EQ(led(), "0");
    // Without type approval it stays dark.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    CTaManager plain;
    plain.setLed();
    EXPECT_EQ(led(), "0");
}
}  // namespace identity_test
