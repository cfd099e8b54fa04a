// The system service's parameter memory: what it loads, what it writes to
// "/root/ZelPavo.sqlite3" and when, and whole rows for its readers.

#include "Core/ParamMemory/ParamData.h"
#include "DefaultValue.h"
#include "DataBase/ParamPersistHandler.h"
#include "ThreadIdsSystemService.h"
#include "threads/StdMsg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace param_data_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t kProductionSwitch = 1u << CParamData::PRODUCTION_SWITCH_BIT;

// The value the settings database holds for the member, if any.
bool storedValue(CParams::Enum eId, uint32_t& u32Value)
{
    CParamPersistHandler persist(eId);
    return persist.getValue(&u32Value);
}

void forgetStoredValue(CParams::Enum eId)
{
    CParamPersistHandler(eId).deleteValue();
}

class CParamDataTest : public ::testing::Test
{
protected:
    void TearDown() override { ParamData.setValue(CParams::FILE_SWITCH, 0u); }
};

TEST_F(CParamDataTest, AStoredSettingIsWrittenOnlyWhenItChanges)
{
    const CParams::Enum eId = CParams::DISPLAY_OFF_TIME_VALUE;  // kept by this service
    ParamData.setValue(eId, 2u);
    uint32_t u32Stored = 0;
    ASSERT_TRUE(storedValue(eId, u32Stored));
    EXPECT_EQ(u32Stored, 2u);

    // The same value again writes nothing: the removed row stays away.
    forgetStoredValue(eId);
    ParamData.setValue(eId, 2u);
    EXPECT_FALSE(storedValue(eId, u32Stored));
    EXPECT_EQ(ParamData.getUint32Value(eId), 2u);

    ParamData.setValue(eId, 5u);
    ASSERT_TRUE(storedValue(eId, u32Stored));
    EXPECT_EQ(u32Stored, 5u);
}

TEST_F(CParamDataTest, WithTheProductionSwitchOnValuesChangeInMemoryOnly)
{
    const CParams::Enum eId = CParams::DISPLAY_OFF_TIME_VALUE;
    ParamData.setValue(eId, 1u);
    ParamData.setValue(CParams::FILE_SWITCH, kProductionSwitch);
    ParamData.setValue(eId, 6u);
    EXPECT_EQ(ParamData.getUint32Value(eId), 6u);
    uint32_t u32Stored = 0;
    ASSERT_TRUE(storedValue(eId, u32Stored));
    EXPECT_EQ(u32Stored, 1u);

    // Another bit of the switch word does not stop the writes.
    ParamData.setValue(CParams::FILE_SWITCH, kProductionSwitch >> 1);
    ParamData.setValue(eId, 4u);
    ASSERT_TRUE(storedValue(eId, u32Stored));
    EXPECT_EQ(u32Stored, 4u);
}

TEST_F(CParamDataTest, MembersWithoutARowReadAsNoValueAndAreNeverWritten)
{
    for (uint32_t u32Id : {415u, 500u, 1093u, 5000u})
    {
        SCOPED_TRACE(u32Id);
        ParamData.setValue(u32Id, 7u);
        EXPECT_EQ(ParamData.getUint32Value(u32Id), 0x7FFFFFFFu);
        EXPECT_EQ(ParamData.getSize(u32Id), 0u);
        uint32_t u32Buffer = 0x12345678;
        ParamData.getValue(u32Id, &u32Buffer, sizeof(u32Buffer));
        EXPECT_EQ(u32Buffer, 0x12345678u);
    }
}

TEST_F(CParamDataTest, AFloatIsTakenOnlyByAFloatMember)
{
    ParamData.setValue(CParams::DISPLAY_OFF_TIME_VALUE, 3u);
    ParamData.setValue(CParams::DISPLAY_OFF_TIME_VALUE, 2.5f);
    EXPECT_EQ(ParamData.getUint32Value(CParams::DISPLAY_OFF_TIME_VALUE), 3u);
}

TEST_F(CParamDataTest, AMessageStoresItsPayloadOrItsValueWords)
{
    ParamData.setValue(CParams::FILE_SWITCH, kProductionSwitch);  // no database writes needed here
    const hheapobj_t h = hheapobj_t::alloc(116);
    ASSERT_NE(h.dataptr(), nullptr);
    std::memset(h.dataptr(), 0, 116);
    std::strcpy(static_cast<char*>(h.dataptr()), "Bench 3");
    CStdMsg text(CParams::DEVICE_NAME, MAIN, h);
    ParamData.storeParam(text);
    text.freePayload();
    char szName[116] = {};
    ParamData.getValue(CParams::DEVICE_NAME, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Bench 3");

    CStdMsg word(CParams::DISPLAY_OFF_TIME_VALUE, MAIN, 4u);
    ParamData.storeParam(word);
    EXPECT_EQ(ParamData.getUint32Value(CParams::DISPLAY_OFF_TIME_VALUE), 4u);
    CStdMsg beyond(CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, MAIN, 4u);
    ParamData.storeParam(beyond);  // no row: ignored

    // The default back, still without a database write, for the tests after.
    char szDefault[116] = {};
    CDefaultValue::get(CParams::DEVICE_NAME, szDefault, sizeof(szDefault));
    ParamData.setValue(CParams::DEVICE_NAME, static_cast<const void*>(szDefault));
    ParamData.setValue(CParams::FILE_SWITCH, 0u);
}

TEST(ParamDataThreadSafety, AReaderNeverSeesHalfOfATextBeingWritten)
{
    // Without database writes: the test is about the rows in memory.
    ParamData.setValue(CParams::FILE_SWITCH, kProductionSwitch);
    std::string astrTexts[2] = {std::string(115, 'A'), std::string(115, 'B')};
    std::atomic<bool> bStop{false};
    std::thread writer([&] {
        for (int i = 0; !bStop.load(); ++i)
        {
            char szText[116] = {};
            std::memcpy(szText, astrTexts[i & 1].data(), 115);
            ParamData.setValue(CParams::DEVICE_NAME, static_cast<const void*>(szText));
        }
    });
    // Read until both texts were seen often, so that the writer was busy
    // all along.
    int iTorn = 0;
    int aiSeen[2] = {0, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((aiSeen[0] < 5000 || aiSeen[1] < 5000) && std::chrono::steady_clock::now() < deadline)
    {
        char szRead[116] = {};
        ParamData.getValue(CParams::DEVICE_NAME, szRead, sizeof(szRead));
        const std::string strRead(szRead, strnlen(szRead, sizeof(szRead)));
        if (strRead == astrTexts[0])
            ++aiSeen[0];
        else if (strRead == astrTexts[1])
            ++aiSeen[1];
        else if (strRead != "Bench 3" && strRead != "My Zel")
            ++iTorn;
    }
    bStop = true;
    writer.join();
    // The default back, still without a database write, for the tests after.
    char szDefault[116] = {};
    CDefaultValue::get(CParams::DEVICE_NAME, szDefault, sizeof(szDefault));
    ParamData.setValue(CParams::DEVICE_NAME, static_cast<const void*>(szDefault));
    ParamData.setValue(CParams::FILE_SWITCH, 0u);
    EXPECT_EQ(iTorn, 0);
    EXPECT_GE(aiSeen[0] + aiSeen[1], 5000);
}
}  // namespace
}  // namespace param_data_test
