#include "BatteryStatus/HexDumpSysfs.h"
#include "StatusRecord.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace hex_dump_sysfs_test
{

using namespace Qor_Engine;
using zeltest::CStatusRecord;

namespace
{
constexpr const char* kDump = "/sys/bus/spi/devices/spi1.0/debug_msp";

// Counts the waits between attempts instead of sleeping through them, and
// lets a test change the dump while "waiting".
class CCountingHexDump : public HexDumpSysfs
{
public:
    unsigned m_uWaits = 0;
    std::function<void()> m_OnWait;

protected:
    void waitBeforeRetry() override
    {
        ++m_uWaits;
        if (m_OnWait)
            m_OnWait();
    }
};

class CHexDump : public ::testing::Test
{
protected:
    void putDump(const std::string& strText) const
    {
        const std::filesystem::path file = m_Root / kDump;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << strText;
    }
    // Reads the dump quietly; the printed text goes to pstrOut when given.
    int read(CCountingHexDump& reader, unsigned uAttempts, std::string* pstrOut = nullptr)
    {
        ::testing::internal::CaptureStdout();
        const int iResult = reader.readHexdumpBatteryStatus(uAttempts, pstrOut != nullptr);
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        if (pstrOut != nullptr)
            *pstrOut = strOut;
        return iResult;
    }

    zeltest::CTempRoot m_Root;
};

CStatusRecord sealedRecord(unsigned uLength)
{
    CStatusRecord record(uLength, 3, 147);
    record.u8(14, 1).u8(24, 64).u16(66, 256);
    return record.seal();
}
}  // namespace

TEST_F(CHexDump, ReadsAndDecodesEveryStatusSize)
{
    for (unsigned uLength : {96u, 128u, 160u, 192u})
    {
        SCOPED_TRACE(uLength);
        putDump(sealedRecord(uLength).dump(uLength / 8));
        CCountingHexDump reader;
        EXPECT_EQ(read(reader, 1), HexDumpSysfs::RESULT_OK);
        EXPECT_EQ(reader.getXchgStatus().u32StatusValid, 1u);
        EXPECT_EQ(reader.fields().u32StatusLength, uLength);
        EXPECT_EQ(reader.fields().u32DriverVersion, 12u);
        EXPECT_EQ(reader.fields().u8StateOfCharge_pct, 64);
        EXPECT_EQ(reader.fields().i32BattTemperature_mdegC, 1000);
    }
}

TEST_F(CHexDump, RowCountsOfNoKnownStatusSizeAreRefused)
{
    for (unsigned uRows : {13u, 11u, 25u, 33u, 40u})  // 104 bytes, ..., rows beyond the record's room
    {
        SCOPED_TRACE(uRows);
        putDump(sealedRecord(192).dump(uRows));
        CCountingHexDump reader;
        std::string strOut;
        EXPECT_EQ(read(reader, 1, &strOut), HexDumpSysfs::RESULT_UNKNOWN_STATUS_SIZE);
        EXPECT_NE(strOut.find("Unknown MSP Status Data Size!"), std::string::npos);
        EXPECT_EQ(reader.getXchgStatus().u32StatusValid, 0u);
    }
}

TEST_F(CHexDump, LengthByteOutsideTheKnownSizesIsCheckedOver192Bytes)
{
    CStatusRecord record = sealedRecord(192);
    record.u8(0, 200).seal();
    putDump(record.dump(24));
    CCountingHexDump reader;
    EXPECT_EQ(read(reader, 1), HexDumpSysfs::RESULT_OK);
    EXPECT_EQ(reader.getXchgStatus().u32StatusLength, 192u);
    EXPECT_EQ(reader.fields().u32StatusLength, 192u);
}

TEST_F(CHexDump, CrcCoversTheLengthTheRecordNamesNotTheRowsRead)
{
    // A 128-byte record in 160 bytes of rows: its CRC ends at byte 128.
    CStatusRecord record = sealedRecord(128);
    record.u8(140, 0x55);
    putDump(record.dump(20));
    CCountingHexDump reader;
    EXPECT_EQ(read(reader, 1), HexDumpSysfs::RESULT_OK);
    EXPECT_EQ(reader.fields().u32StatusLength, 128u);

    // The same record sealed over 160 bytes fails the check over 128.
    CStatusRecord wrong = sealedRecord(128);
    wrong.u8(140, 0x55).sealOver(160);
    wrong.u8(126, 0).u8(127, 0);
    putDump(wrong.dump(20));
    std::string strOut;
    EXPECT_EQ(read(reader, 1, &strOut), HexDumpSysfs::RESULT_CRC_FAILED);
    EXPECT_NE(strOut.find("CRC check failed!"), std::string::npos);
    EXPECT_EQ(reader.getXchgStatus().u32StatusValid, 0u);
}

TEST_F(CHexDump, ShortRowsEmptyLinesAndBadDigitsEndTheParse)
{
    const std::string strRecord = sealedRecord(96).dump(12);
    struct SCase
    {
        const char* pszName;
        std::string strText;
        int iResult;
    };
    const SCase aCases[] = {
        {"row of 22 characters", strRecord + "00 00 00 00 00 00 00 0\n", HexDumpSysfs::RESULT_UNKNOWN_STATUS_SIZE},
        {"empty line ends the dump", strRecord + "\nzz zz zz\n", HexDumpSysfs::RESULT_OK},
        {"no line feed at the end", strRecord.substr(0, strRecord.size() - 1), HexDumpSysfs::RESULT_OK},
        {"no top row", strRecord.substr(strRecord.find('\n') + 1), HexDumpSysfs::RESULT_OK},
        {"not a hex digit", "RX:\n0g 00 00 00 00 00 00 00\n", HexDumpSysfs::RESULT_UNEXPECTED_ERROR},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        putDump(c.strText);
        CCountingHexDump reader;
        std::string strOut;
        EXPECT_EQ(read(reader, 3, &strOut), c.iResult);
        if (c.iResult == HexDumpSysfs::RESULT_UNEXPECTED_ERROR)
        {
            EXPECT_NE(strOut.find("\nunhandled exception in HexDumpSysfs::readHexdumpBatteryStatus: "),
                      std::string::npos);
            EXPECT_EQ(reader.m_uWaits, 0u);
        }
    }
}

TEST_F(CHexDump, TopRowGivesTheDriverVersion)
{
    struct SCase
    {
        const char* pszTopRow;
        uint32_t u32Version;
        const char* pszPrinted;
    };
    const SCase aCases[] = {
        {"RX: 96 DRV:42", 42, nullptr},
        {"RX: 96 DRV: 7 more", 7, nullptr},
        {"RX: 96", 0, nullptr},
        {"RX: 96 DRV:x", 0, "invalid argument exception while parsing top row"},
        {"RX: 96 DRV:99999999999", 0, "out of range exception while parsing top row"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszTopRow);
        putDump(sealedRecord(96).dump(12, c.pszTopRow));
        CCountingHexDump reader;
        std::string strOut;
        EXPECT_EQ(read(reader, 1, &strOut), HexDumpSysfs::RESULT_OK);
        EXPECT_EQ(reader.fields().u32DriverVersion, c.u32Version);
        if (c.pszPrinted != nullptr)
        {
            EXPECT_NE(strOut.find(c.pszPrinted), std::string::npos);
        }
    }
}

TEST_F(CHexDump, TriesAtLeastOnceAndAtMostThreeTimes)
{
    putDump("");
    struct SCase
    {
        unsigned uAttempts, uTries;
    };
    for (const SCase& c : {SCase{0, 1}, SCase{1, 1}, SCase{2, 2}, SCase{3, 3}, SCase{5, 3}})
    {
        SCOPED_TRACE(c.uAttempts);
        CCountingHexDump reader;
        std::string strOut;
        EXPECT_EQ(read(reader, c.uAttempts, &strOut), HexDumpSysfs::RESULT_NOTHING_READ);
        EXPECT_EQ(reader.m_uWaits, c.uTries - 1);
        std::size_t uReports = 0;
        for (std::size_t uPos = 0; (uPos = strOut.find("Failed to read status: ", uPos)) != std::string::npos; ++uPos)
            ++uReports;
        EXPECT_EQ(uReports, c.uTries);
    }
}

TEST_F(CHexDump, LaterAttemptReadsTheRecordThatHasArrived)
{
    CStatusRecord broken = sealedRecord(96);
    broken.u8(24, 65);  // after sealing: the CRC no longer fits
    putDump(broken.dump(12));
    CCountingHexDump reader;
    reader.m_OnWait = [this] { putDump(sealedRecord(96).dump(12)); };
    EXPECT_EQ(read(reader, 3), HexDumpSysfs::RESULT_OK);
    EXPECT_EQ(reader.m_uWaits, 1u);
    EXPECT_EQ(reader.fields().u8StateOfCharge_pct, 64);
}

TEST_F(CHexDump, MissingDumpFileEndsAtOnce)
{
    CCountingHexDump reader;
    std::string strOut;
    EXPECT_EQ(read(reader, 3, &strOut), HexDumpSysfs::RESULT_OPEN_FAILED);
    EXPECT_EQ(reader.m_uWaits, 0u);
    EXPECT_EQ(strOut, "\n   Failed to open driver file /sys/bus/spi/devices/spi1.0/debug_msp: No such file or directory\n");
}
}  // namespace hex_dump_sysfs_test
