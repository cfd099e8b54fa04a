#include "BasicDataTypes.h"
#include "CParams.h"
#include "DataBase/ParamPersistHandler.h"
#include "ProgramProfile.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace param_persist_handler_test
{

using namespace Qor_Engine;
using zeltest::sqliteCli;

// The numbers below are the catalogue's: PARAM_REQUEST (a CParams value) has
// memory id 138, TRIGGER_POWER_LOSS_MEAS_RESUME (CBoolean) 64, GPS_LATITUDE
// (CFloat64) 127; MEAS_FUNCTION has wire id 3, PARAM_REQUEST 7, UNDEF 10.
namespace
{
class CPersistedSettings : public ::testing::Test
{
protected:
    void TearDown() override { CParamPersistHandler::CloseDbInterface(); }

    std::string storedHex(unsigned u32MemId)
    {
        return sqliteCli(m_strFile, "SELECT hex(data) FROM core_settings WHERE memid = " + std::to_string(u32MemId));
    }
    void store(unsigned u32MemId, const std::string& strHex)
    {
        sqliteCli(m_strFile, "INSERT OR REPLACE INTO core_settings VALUES (" + std::to_string(u32MemId) + ", x'" +
                                 strHex + "', NULL);");
    }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    std::string m_strFile = RuntimeEnv::path(programProfile().pszSettingsDatabase);
};
}  // namespace

TEST_F(CPersistedSettings, AnEnumeratedValueIsStoredAsItsWireId)
{
    CParamPersistHandler handler(CParams::PARAM_REQUEST);
    const uint32_t u32Value = CParams::MEAS_FUNCTION;
    ASSERT_TRUE(handler.setValue(&u32Value));
    EXPECT_EQ(storedHex(138), "03000000");
}

// The blob is written from outside as a wire id, as another firmware version
// with another member order would have left it.
TEST_F(CPersistedSettings, AStoredWireIdIsReadBackAsItsMember)
{
    struct SCase
    {
        const char* pszStoredHex;
        CParams::Enum eMember;
    };
    const SCase aCases[] = {
        {"03000000", CParams::MEAS_FUNCTION},
        {"07000000", CParams::PARAM_REQUEST},
        {"0A000000", CParams::UNDEF},
    };
    CParamPersistHandler handler(CParams::PARAM_REQUEST);
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszStoredHex);
        store(138, c.pszStoredHex);
        uint32_t u32Value = 0xDEADBEEF;
        EXPECT_TRUE(handler.getValue(&u32Value));
        EXPECT_EQ(u32Value, static_cast<uint32_t>(c.eMember));
    }
}

// An undefined double is -0.0 inside and 0x7FFFFFFFFFFFFFFF on the wire;
// Python gives the stored bytes of a defined value.
TEST_F(CPersistedSettings, ValuesKeepTheirWireFormAcrossAReopen)
{
    {
        const uint32_t u32True = CBoolean::TRUE_;
        const double dLatitude = 51.5;
        EXPECT_TRUE(CParamPersistHandler(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME).setValue(&u32True));
        EXPECT_TRUE(CParamPersistHandler(CParams::GPS_LATITUDE).setValue(&dLatitude));
    }
    EXPECT_EQ(storedHex(64), "01000000");
    EXPECT_EQ(storedHex(127), zeltest::python("import struct; print(struct.pack('<d', 51.5).hex().upper())"));
    CParamPersistHandler::CloseDbInterface();

    uint32_t u32Flag = 0;
    double dLatitude = 0.0;
    EXPECT_TRUE(CParamPersistHandler(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME).getValue(&u32Flag));
    EXPECT_TRUE(CParamPersistHandler(CParams::GPS_LATITUDE).getValue(&dLatitude));
    EXPECT_EQ(u32Flag, static_cast<uint32_t>(CBoolean::TRUE_));
    EXPECT_EQ(dLatitude, 51.5);

    const uint64_t u64Undefined = 0x8000000000000000ull;
    CParamPersistHandler latitude(CParams::GPS_LATITUDE);
    ASSERT_TRUE(latitude.setValue(&u64Undefined));
    EXPECT_EQ(storedHex(127), "FFFFFFFFFFFFFF7F");
    uint64_t u64Read = 0;
    EXPECT_TRUE(latitude.getValue(&u64Read));
    EXPECT_EQ(u64Read, u64Undefined);
}

TEST_F(CPersistedSettings, WithoutARowTheValueIsUntouched)
{
    CParamPersistHandler handler(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME);
    uint32_t u32Value = 0xDEADBEEF;
    EXPECT_FALSE(handler.getValue(&u32Value));
    EXPECT_EQ(u32Value, 0xDEADBEEFu);

    const uint32_t u32True = CBoolean::TRUE_;
    ASSERT_TRUE(handler.setValue(&u32True));
    EXPECT_TRUE(handler.deleteValue());
    EXPECT_EQ(storedHex(64), "");
    EXPECT_FALSE(handler.getValue(&u32Value));
    EXPECT_EQ(u32Value, 0xDEADBEEFu);
}

// A member that never leaves its program has no wire id to store, and a
// stored id beyond the parameter set has no member: both are refused with a
// warning, and neither the table nor the caller's value changes.
TEST_F(CPersistedSettings, ConversionErrorsStoreAndReadNothing)
{
    CParamPersistHandler handler(CParams::PARAM_REQUEST);
    const uint32_t u32Internal = CParams::RESERVED_70;
    EXPECT_FALSE(handler.setValue(&u32Internal));
    EXPECT_EQ(m_Log.count(WARNING, "Storing parameter PARAM_REQUEST to database failed: "
                                   "RESERVED_70 is not allowed to send to UI"),
              1u);
    EXPECT_EQ(storedHex(138), "");

    store(138, "12030000");  // 786
    uint32_t u32Value = 0xDEADBEEF;
    EXPECT_FALSE(handler.getValue(&u32Value));
    EXPECT_EQ(u32Value, 0xDEADBEEFu);
    EXPECT_EQ(m_Log.count(WARNING, "Reading parameter PARAM_REQUEST to database failed: CParams: Id >= 786"), 1u);
}

TEST_F(CPersistedSettings, OnlyRememberedParametersHaveAHandler)
{
    try {
        CParamPersistHandler handler(static_cast<CParams::Enum>(329));
        ADD_FAILURE() << "no exception";
    } catch (const CDataTypeException& ex) {
        EXPECT_STREQ(ex.what(), "CParams: EnumMember >= RMBR_N (329)");
    }
    EXPECT_NO_THROW(CParamPersistHandler handler(static_cast<CParams::Enum>(328)));
}

namespace
{
std::string fileBytes(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeBytes(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << strBytes;
}
// The files beside the settings database that a damaged one was moved to.
std::vector<std::string> asideFiles(const std::string& strFile)
{
    std::vector<std::string> astrAside;
    const std::filesystem::path path(strFile);
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind(path.filename().string() + ".damaged-", 0) == 0)
            astrAside.push_back(entry.path().string());
    return astrAside;
}
}  // namespace

// A file cut short by a power loss, or overwritten by something that is no
// database, is found once at the open: kept beside under a dated name, byte
// for byte, and a fresh database takes every later change.
TEST_F(CPersistedSettings, ADamagedDatabaseIsKeptAsideAndAFreshOneSavesTheChanges)
{
    // A sound database of several pages, cut to half its size.
    std::string strTruncated;
    {
        const std::string strSound = RuntimeEnv::pathForCreate("/scratch/sound.sqlite3");
        std::string strSql = "CREATE TABLE t (a BLOB);";
        for (int i = 0; i < 200; ++i)
            strSql += "INSERT INTO t VALUES (randomblob(200));";
        sqliteCli(strSound, strSql);
        const std::string strBytes = fileBytes(strSound);
        ASSERT_GT(strBytes.size(), 8192u);
        strTruncated = strBytes.substr(0, strBytes.size() / 2);
    }
    struct SCase
    {
        const char* pszName;
        std::string strBytes;
    };
    const SCase aCases[] = {
        {"garbage", std::string(5000, '\x5A')},
        {"truncated", strTruncated},
        {"text", "core_settings memid=1 data=7\n"},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CParamPersistHandler::CloseDbInterface();
        std::filesystem::create_directories(std::filesystem::path(m_strFile).parent_path());
        for (const std::string& strOld : asideFiles(m_strFile))
            std::filesystem::remove(strOld);
        writeBytes(m_strFile, c.strBytes);
        m_Log.clear();

        CParamPersistHandler handler(CParams::PARAM_REQUEST);
        const std::vector<std::string> astrAside = asideFiles(m_strFile);
        ASSERT_EQ(astrAside.size(), 1u);
        EXPECT_EQ(fileBytes(astrAside[0]), c.strBytes);
        EXPECT_EQ(m_Log.count(CRIT, m_strFile), 1u);
        EXPECT_EQ(m_Log.count(CRIT, astrAside[0]), 1u);

        const uint32_t u32Value = CParams::MEAS_FUNCTION;
        ASSERT_TRUE(handler.setValue(&u32Value));
        EXPECT_EQ(storedHex(138), "03000000");
        EXPECT_EQ(m_Log.count(ERROR, ""), 0u);
    }
}

// A sound database, also one that was never written, stays where it is.
TEST_F(CPersistedSettings, ASoundDatabaseIsLeftInPlace)
{
    {
        CParamPersistHandler handler(CParams::PARAM_REQUEST);
        const uint32_t u32Value = CParams::MEAS_FUNCTION;
        ASSERT_TRUE(handler.setValue(&u32Value));
    }
    CParamPersistHandler::CloseDbInterface();
    CParamPersistHandler handler(CParams::PARAM_REQUEST);
    EXPECT_TRUE(asideFiles(m_strFile).empty());
    EXPECT_EQ(m_Log.count(CRIT, ""), 0u);
    uint32_t u32Value = 0;
    ASSERT_TRUE(handler.getValue(&u32Value));
    EXPECT_EQ(u32Value, static_cast<uint32_t>(CParams::MEAS_FUNCTION));
}
}  // namespace param_persist_handler_test
