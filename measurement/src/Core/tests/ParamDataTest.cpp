#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreTestSupport.h"
#include "DefaultValue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace param_data_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Memory ids of the settings used here (the catalogue's column).
constexpr uint32_t kSerialMemId = 16;        // SENSOR_SERIAL_NUMBER, u32, core database
constexpr uint32_t kLegacyPreRecMemId = 266;  // SLM_LEGACY_EVT_PRE_REC_TIME, u32, legacy
constexpr uint32_t kBrightnessMemId = 31;     // DISPLAY_BRIGHTNESS, the system service's

class CParamDataTest : public CCoreTest
{
protected:
    ~CParamDataTest() override { setStored(CParams::FILE_SWITCH, 0); }

    std::string dbFile() const { return (m_Root / "/root/ZelCore.sqlite3").string(); }

    // What the sqlite3 tool finds in the settings table: the blob as upper
    // case hex, or "" when there is no row.
    std::string storedBlob(uint32_t u32MemId) const
    {
        if (!std::filesystem::exists(dbFile()))
            return "";
        const std::string strCmd = "sqlite3 -readonly '" + dbFile() +
                                   "' \"SELECT hex(data) FROM core_settings WHERE memid = " +
                                   std::to_string(u32MemId) + ";\" 2>&1";
        std::string strOut;
        if (FILE* pPipe = popen(strCmd.c_str(), "r"))
        {
            char acBuf[256];
            while (std::fgets(acBuf, sizeof(acBuf), pPipe) != nullptr)
                strOut += acBuf;
            pclose(pPipe);
        }
        while (!strOut.empty() && (strOut.back() == '\n' || strOut.back() == '\r'))
            strOut.pop_back();
        return strOut;
    }

    static void store(CParams::Enum eId, uint32_t u32Value) { ParamData.setValue(eId, &u32Value, sizeof(u32Value)); }
};
}  // namespace

TEST_F(CParamDataTest, StartsWithTheDefaultsOrTheStoredSettings)
{
    const char acVersionStored[116] = "9.8.7";
    {
        // Rows as an earlier run left them.
        const uint32_t u32Serial = 4711;
        CParamPersistHandler(CParams::SENSOR_SERIAL_NUMBER).setValue(&u32Serial);
        const uint32_t u32PreRec = 5;
        CParamPersistHandler(CParams::SLM_LEGACY_EVT_PRE_REC_TIME).setValue(&u32PreRec);
        const uint32_t u32Brightness = 6;  // not the measurement program's to load
        CParamPersistHandler(CParams::DISPLAY_BRIGHTNESS).setValue(&u32Brightness);
        CParamPersistHandler(CParams::FW_VERSION_STR).setValue(acVersionStored);
    }
    ASSERT_FALSE(storedBlob(kBrightnessMemId).empty());

    const auto pData = std::make_unique<CParamData>();
    for (uint32_t i = 0; i < CParams::DFLT_N; ++i)
    {
        const auto eId = static_cast<CParams::Enum>(i);
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[i]);
        EXPECT_EQ(pData->at(i).getParam(), eId);
        std::vector<uint8_t> au8Expected(pData->getSize(i), 0);
        std::vector<uint8_t> au8Actual(pData->getSize(i), 0xEE);
        CDefaultValue::get(eId, au8Expected.data(), static_cast<unsigned>(au8Expected.size()));
        if (eId == CParams::SENSOR_SERIAL_NUMBER)
            au8Expected = {0x67, 0x12, 0, 0};  // 4711
        else if (eId == CParams::SLM_LEGACY_EVT_PRE_REC_TIME)
            au8Expected = {5, 0, 0, 0};
        else if (eId == CParams::FW_VERSION_STR)
            au8Expected.assign(acVersionStored, acVersionStored + sizeof(acVersionStored));
        pData->get(i, au8Actual.data(), static_cast<uint32_t>(au8Actual.size()));
        EXPECT_EQ(au8Actual, au8Expected);
    }
    EXPECT_EQ(pData->getValue(CParams::DFLT_N), 0x7FFFFFFFu);
    EXPECT_EQ(pData->getSize(CParams::DFLT_N), 0u);
    // A legacy setting found in the database waits for its conversion.
    EXPECT_TRUE(LegacyParamManager().isPending(CParams::SLM_LEGACY_EVT_PRE_REC_TIME));
    EXPECT_FALSE(pData->isDataBaseChanged());
}

TEST_F(CParamDataTest, WritesAChangedSettingThroughAndNothingForAnEqualOne)
{
    store(CParams::SENSOR_SERIAL_NUMBER, 0x01020304);
    EXPECT_EQ(storedBlob(kSerialMemId), "04030201");
    EXPECT_TRUE(ParamData.isDataBaseChanged());
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), 0x01020304u);

    // The same value again: no write (the row removed behind its back stays
    // away) and the flag stays clear.
    ParamData.clearDataBaseChanged();
    ASSERT_EQ(std::system(("sqlite3 '" + dbFile() + "' 'DELETE FROM core_settings WHERE memid = 16;'").c_str()), 0);
    store(CParams::SENSOR_SERIAL_NUMBER, 0x01020304);
    EXPECT_EQ(storedBlob(kSerialMemId), "");
    EXPECT_FALSE(ParamData.isDataBaseChanged());

    // Settings outside the core database, and legacy ones, are never written.
    store(CParams::DISPLAY_BRIGHTNESS, 3);
    store(CParams::SLM_LEGACY_EVT_PRE_REC_TIME, 9);
    store(CParams::FILE_SWITCH, 0x10);
    EXPECT_EQ(storedBlob(kBrightnessMemId), "");
    EXPECT_EQ(storedBlob(kLegacyPreRecMemId), "");
    EXPECT_FALSE(ParamData.isDataBaseChanged());
    EXPECT_EQ(ParamData.getValue(CParams::DISPLAY_BRIGHTNESS), 3u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_LEGACY_EVT_PRE_REC_TIME), 9u);
}

TEST_F(CParamDataTest, TheProductionSwitchKeepsChangesInMemoryOnly)
{
    store(CParams::FILE_SWITCH, 1u << 9);  // "production.txt"
    store(CParams::SENSOR_SERIAL_NUMBER, 77);
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), 77u);
    EXPECT_EQ(storedBlob(kSerialMemId), "");
    EXPECT_FALSE(ParamData.at(CParams::SENSOR_SERIAL_NUMBER).isDataBaseWritten());
    EXPECT_FALSE(ParamData.isDataBaseChanged());

    // Other switches do not stop the writes.
    store(CParams::FILE_SWITCH, ~(1u << 9));
    store(CParams::SENSOR_SERIAL_NUMBER, 78);
    EXPECT_EQ(storedBlob(kSerialMemId), "4E000000");
    EXPECT_TRUE(ParamData.isDataBaseChanged());
}

TEST_F(CParamDataTest, AFailedWriteIsLoggedAndNotReportedAsWritten)
{
    // The database file cannot be opened: a folder stands in its place.
    CParamPersistHandler::CloseDbInterface();
    std::filesystem::create_directories(dbFile());
    const uint32_t u32Before = ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER);
    store(CParams::SENSOR_SERIAL_NUMBER, u32Before + 1);

    EXPECT_EQ(m_Log.count(ERROR, "Unable to write parameter SENSOR_SERIAL_NUMBER to core database"), 1u);
    EXPECT_FALSE(ParamData.isDataBaseChanged());
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), u32Before + 1);  // the change holds in memory
}

TEST_F(CParamDataTest, AChangeTheLockedDatabaseRefusesIsWrittenOnceTheLockEnds)
{
    // The database and its row exist; nothing is owed from earlier tests.
    ParamData.writePendingToDataBase();
    store(CParams::SENSOR_SERIAL_NUMBER, 2);
    store(CParams::SENSOR_SERIAL_NUMBER, 1);
    ASSERT_FALSE(ParamData.hasPendingDataBaseWrites());
    ParamData.clearDataBaseChanged();
    m_Log.clear();
    (void)CParamData::takeDataBaseWriteFailed();
    CDatabaseLockedElsewhere lock(dbFile());
    ASSERT_TRUE(lock.isLocked());

    store(CParams::SENSOR_SERIAL_NUMBER, 1234);
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), 1234u) << "the change is in force";
    EXPECT_TRUE(ParamData.at(CParams::SENSOR_SERIAL_NUMBER).isDataBasePending());
    EXPECT_TRUE(CParamData::takeDataBaseWriteFailed());
    EXPECT_FALSE(ParamData.isDataBaseChanged());
    // A second change while the lock lasts replaces the owed value.
    store(CParams::SENSOR_SERIAL_NUMBER, 4321);
    // The ticks: the first arms the retry, the next one RETRY_MS later tries
    // and is refused again.
    ParamData.retryPendingDataBaseWrites(1000);
    EXPECT_TRUE(ParamData.hasPendingDataBaseWrites());
    ParamData.retryPendingDataBaseWrites(1000 + CParamData::RETRY_MS);
    EXPECT_TRUE(ParamData.hasPendingDataBaseWrites());
    EXPECT_EQ(m_Log.count(ERROR, "Unable to write parameter SENSOR_SERIAL_NUMBER to core database"), 1u)
        << "one error for the refusal, not one per try";

    lock.release();
    EXPECT_EQ(storedBlob(kSerialMemId), "01000000") << "the old value until the retry";
    ParamData.retryPendingDataBaseWrites(1000 + 2 * CParamData::RETRY_MS - 1);
    EXPECT_TRUE(ParamData.hasPendingDataBaseWrites()) << "no try before its time";
    ParamData.retryPendingDataBaseWrites(1000 + 2 * CParamData::RETRY_MS);
    EXPECT_FALSE(ParamData.hasPendingDataBaseWrites());
    EXPECT_EQ(storedBlob(kSerialMemId), "E1100000");  // 4321
    EXPECT_TRUE(ParamData.isDataBaseChanged());
    EXPECT_EQ(m_Log.count(INFO, "Parameter SENSOR_SERIAL_NUMBER written to core database after all"), 1u);
}

TEST_F(CParamDataTest, TheShadowCarriesAConfigurationIntoTheLiveMemory)
{
    store(CParams::SENSOR_SERIAL_NUMBER, 10);
    store(CParams::SENSOR_MODEL_NUMBER, 20);
    ParamData.clearDataBaseChanged();
    ShadowParamData.copyParamToShadowParam(ParamData);

    const uint32_t u32NewSerial = 11;
    ShadowParamData.at(CParams::SENSOR_SERIAL_NUMBER).setValue(&u32NewSerial, false);
    ParamData.copyFromShadowParam(ShadowParamData);
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), 11u);
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_MODEL_NUMBER), 20u);
    EXPECT_EQ(storedBlob(kSerialMemId), "0B000000");
    EXPECT_EQ(storedBlob(15), "14000000");  // written with its first change above, not again
    EXPECT_TRUE(ParamData.isDataBaseChanged());

    // A scope set back to its defaults in the shadow only.
    ShadowParamData.setValueToDefault(CParams::SENSOR_SERIAL_NUMBER);
    uint32_t u32Shadow = 1;
    ShadowParamData.at(CParams::SENSOR_SERIAL_NUMBER).element().get(&u32Shadow, sizeof(u32Shadow));
    EXPECT_EQ(u32Shadow, CDefaultValue::get(CParams::SENSOR_SERIAL_NUMBER));
    EXPECT_EQ(ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER), 11u);
}

TEST_F(CParamDataTest, ShortValuesArePaddedAndLongOnesReadNoFurtherThanGiven)
{
    // A text setting set from the eight value bytes of a message.
    const char acEight[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    ParamData.setValue(CParams::FW_VERSION_STR, acEight, sizeof(acEight));
    std::array<char, 116> acStored{};
    acStored.fill('x');
    ParamData.get(CParams::FW_VERSION_STR, acStored.data(), static_cast<uint32_t>(acStored.size()));
    EXPECT_EQ(std::string(acStored.data(), 8), "abcdefgh");
    for (std::size_t i = 8; i < acStored.size(); ++i)
        ASSERT_EQ(acStored[i], '\0') << i;
}
}  // namespace param_data_test
