/*
 * Runs MspWriteCmd against a temporary file tree in place of the real sysfs paths. A case writes
 * the status file, the command file or neither, calls the class, then checks the result, the
 * decoded fields, the command text or the log lines. The fixture holds the tree and the log
 * capture, and GoogleTest builds a new fixture for each case. Rounds within one case share both,
 * so they must rewrite the files, and clear the log where they count lines.
 */
#include "BatteryStatus/MspWriteCmd.h"
#include "LogCapture.h"
#include "StatusRecord.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace msp_write_cmd_test
{

using namespace Qor_Engine;
using zeltest::CStatusRecord;

namespace
{
constexpr const char* kStatus = "/sys/bus/spi/devices/spi1.0/battery_status";
constexpr const char* kCommand = "/sys/bus/spi/devices/spi1.0/battery_cmd";

class CMspCommand : public ::testing::Test
{
protected:
    void put(const char* pszAbsolute, const std::string& strBytes) const
    {
        // This needs CTempRoot's own operator: with a plain std::filesystem::path on the left, an
        // absolute right side would replace the root.
        const std::filesystem::path file = m_Root / pszAbsolute;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed before the code under test
        // opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << strBytes;
    }
    void putStatus(const CStatusRecord& record, uint32_t u32Valid, std::size_t uPadTo = 0) const
    {
        const auto xchg = record.xchg(u32Valid);
        std::string strBytes(reinterpret_cast<const char*>(&xchg), sizeof(xchg));
        if (uPadTo > strBytes.size())
            strBytes.resize(uPadTo, '\x77');
        put(kStatus, strBytes);
    }
    // A missing file gives the same empty string as an empty one, so absence has to be checked
    // with exists().
    std::string get(const char* pszAbsolute) const
    {
        std::ifstream in(m_Root / pszAbsolute, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

// The two records differ only in bit 0x08 of byte 114.
CStatusRecord pageLockRecord(bool bLocked)
{
    CStatusRecord record(192, 3, 115);
    record.u8(14, 1).u8(114, bLocked ? 0x08 : 0x00);
    return record;
}
}  // namespace

TEST_F(CMspCommand, ReadBackDecodesAValidRecordEvenFromALongerDelivery)
{
    for (std::size_t uSize : {std::size_t{336}, std::size_t{512}})
    {
        SCOPED_TRACE(uSize);
        m_Log.clear();
        CStatusRecord record(192, 3, 160);
        record.u8(24, 42);
        putStatus(record, 1, uSize);
        MspBatteryStatus status;
        EXPECT_TRUE(MspWriteCmd().readBackStatus(status));
        EXPECT_EQ(status.fields().u8StateOfCharge_pct, 42);
        EXPECT_EQ(m_Log.count(INFO, "MspWriteCmd::readBackStatus - Found Battery Status "), 1u);
    }
}

TEST_F(CMspCommand, ReadBackFailsOnAMissingShortOrInvalidStatus)
{
    // One status object goes through all three failing calls, so the closing check for 0 covers
    // each of them.
    MspBatteryStatus status;
    EXPECT_FALSE(MspWriteCmd().readBackStatus(status));
    EXPECT_EQ(m_Log.count(ERROR, "MspWriteCmd::readBackStatus - can not read Battery Status File"), 1u);

    m_Log.clear();
    put(kStatus, std::string(100, '\x01'));  // no whole record
    EXPECT_FALSE(MspWriteCmd().readBackStatus(status));
    EXPECT_EQ(m_Log.count(ERROR, "MspWriteCmd::readBackStatus - can't read Battery Status Contents"), 3u);

    m_Log.clear();
    CStatusRecord record(192, 3, 160);
    record.u8(24, 42);
    putStatus(record, 0);
    EXPECT_FALSE(MspWriteCmd().readBackStatus(status));
    EXPECT_EQ(status.fields().u8StateOfCharge_pct, 0);  // an invalid record is not decoded
    EXPECT_EQ(m_Log.count(INFO, "Found Battery Status"), 0u);
}

TEST_F(CMspCommand, PageLockCommandIsOneLineAndChecksTheControllersAnswer)
{
    struct SCase
    {
        bool bEnable;
        bool bReportedLocked;
        bool bExpected;
    };
    const SCase aCases[] = {
        {true, true, true},
        {true, false, false},
        {false, false, true},
        {false, true, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "enable " << c.bEnable << ", reported " << c.bReportedLocked);
        // The file must exist before the call, and emptying it ensures that the text compared
        // below comes from this round.
        put(kCommand, "");
        putStatus(pageLockRecord(c.bReportedLocked), 1);
        EXPECT_EQ(MspWriteCmd().enablePackCodeWritePageLock(c.bEnable), c.bExpected);
        const std::string strExpected = "5," + std::to_string(MspWriteCmd::PACK_CODE_PAGE_LOCK_GUARD) + "," +
                                        (c.bEnable ? "1" : "0");
        EXPECT_EQ(get(kCommand), strExpected);
    }
}

TEST_F(CMspCommand, PageLockFailsWithoutTheCommandFile)
{
    // This status would confirm the lock, so the failure below comes from the absent command file.
    putStatus(pageLockRecord(true), 1);
    EXPECT_FALSE(MspWriteCmd().enablePackCodeWritePageLock(true));
    EXPECT_FALSE(std::filesystem::exists(m_Root / kCommand));
    EXPECT_EQ(m_Log.count(INFO, "Found Battery Status"), 0u);  // nothing read back for a command not sent
}
}  // namespace msp_write_cmd_test
