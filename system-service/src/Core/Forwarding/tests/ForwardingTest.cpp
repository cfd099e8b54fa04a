// The pass-through handlers: each source's route, as a table where the
// routes share a shape.

#include "Core/tests/CoreHandlerFixture.h"

namespace forwarding_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t LOCAL = 0x10000;
constexpr uint32_t TAG = 0x20000;

class CForwardingTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override { clearAll(); }

    void dispatchText(CParams::Enum eId, uint32_t u32Source, const char* pszText, uint32_t u32Client)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        ASSERT_NE(h.dataptr(), nullptr);
        std::memset(h.dataptr(), 0, 116);
        std::strcpy(static_cast<char*>(h.dataptr()), pszText);
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
};

TEST_F(CForwardingTest, ADisplaySetSpreadsToEveryDisplayAndTheMeasurementProgram)
{
    for (const CParams::Enum eId : {CParams::APPERANCE_LANGUAGE, CParams::APPERANCE_COLOR_SCHEME,
                                    CParams::KEYBOARD_LAYOUT})
    {
        SCOPED_TRACE(eId);
        clearAll();
        dispatch(eId, REMOTEUI, 1, 9);
        const auto shown = toDisplays(eId);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(m_Displays.sent.back().eWay, zeltest::CRecordingDisplays::TO_ALL);  // the sender too
        const auto toMf = this->toMf(eId);
        ASSERT_EQ(toMf.size(), 1u);
        EXPECT_EQ(toMf[0].u32Client, 0u);
        EXPECT_EQ(ParamData.getUint32Value(eId), 1u);
        // The stored value answers both kinds of request.
        request(eId, LOCALUI, LOCAL);
        request(eId, MFCORECTL, 3);
        EXPECT_EQ(toDisplays(eId).back().u32(), 1u);
        EXPECT_EQ(this->toMf(eId).back().u32Client, 3u);
        dispatch(eId, LOCALUI, 0, LOCAL);
    }
}

TEST_F(CForwardingTest, ReadOnlyValuesAreAskedOfTheMeasurementProgramAndGoToTheAsker)
{
    request(CParams::GLOBAL_STATE_SET_B, REMOTEUI, 6);
    auto asked = toMf(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::GLOBAL_STATE_SET_B));
    EXPECT_EQ(asked[0].u32Client, 6u);
    EXPECT_TRUE(m_Displays.sent.empty());
    dispatch(CParams::GLOBAL_STATE_SET_B, MFCORECTL, 0x1021, 6);
    const auto answer = toDisplays(CParams::GLOBAL_STATE_SET_B);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].u32Client, 6u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::GLOBAL_STATE_SET_B), 0x1021u);
}

TEST_F(CForwardingTest, SetsAndReportsTakeTheirRoutesAsATable)
{
    enum ETarget
    {
        MF,
        ROOT,
        EXPLORER,
        DISPLAYS,
    };
    struct SRow
    {
        CParams::Enum eId;
        uint32_t u32Source;
        uint32_t u32Client;
        ETarget eTarget;
        uint32_t u32ClientThere;
    };
    const SRow aRows[] = {
        {CParams::DECIMAL_SEPARATOR, LOCALUI, LOCAL, MF, 0},
        {CParams::UI_RUNSTAT_EVENT, REMOTEUI, 4, MF, 0},
        {CParams::AUTO_SAVE_MODE, LOCALUI, LOCAL, MF, 0},
        {CParams::STORE_SCREEN_SHOT, LOCALUI, LOCAL, MF, LOCAL},  // the quick menu's screenshot entry
        {CParams::STORE_SCREEN_SHOT, MFCORECTL, 5, DISPLAYS, 5},
        {CParams::INVALIDATE_FILE_LIST, MFCORECTL, 0, EXPLORER, 0},
        {CParams::FILE_HISTORY_CONTENT, MFCORECTL, 5, EXPLORER, 5 | TAG},
        {CParams::FILE_HISTORY_CONTENT, FILEEXPL, 5 | TAG, MF, 5},
        {CParams::FILE_HISTORY_CONTENT, FILEEXPL, 5, DISPLAYS, 5},
        {CParams::FILE_HISTORY_CONTENT, FILEEXPL, 0, DISPLAYS, 0},
        {CParams::PROGRAM_LOST, ROOTSVC, 0, MF, 0},
        {CParams::USB_ETH_INVALID_ADAPTER, ROOTSVC, 0, MF, 0},
        {CParams::FILE_EXPLORER_LOAD_ACTION_DONE, MFCORECTL, 0, DISPLAYS, 0},
        {CParams::AUDIO_CLOCK_TIME_SHIFT, MFCORECTL, 0, ROOT, 0},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(testing::Message() << row.eId << " from " << row.u32Source);
        clearAll();
        dispatch(row.eId, row.u32Source, 2, row.u32Client);
        std::vector<zeltest::SSeenMsg> got;
        switch (row.eTarget)
        {
        case MF: got = toMf(row.eId); break;
        case ROOT: got = toRoot(row.eId); break;
        case EXPLORER: got = toExplorer(row.eId); break;
        case DISPLAYS: got = toDisplays(row.eId); break;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].u32Client, row.u32ClientThere);
        EXPECT_EQ(got[0].u32Source, static_cast<uint32_t>(OSCORE));
        EXPECT_EQ(m_Log.count(WARNING, "not implemented"), 0u);
    }
}

TEST_F(CForwardingTest, TheMeasurementProgramsHistoryRequestGoesToTheExplorerTagged)
{
    request(CParams::FILE_HISTORY_CONTENT, MFCORECTL, 5);
    const auto asked = toExplorer(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::FILE_HISTORY_CONTENT));
    EXPECT_EQ(asked[0].u32Client, 5u | TAG);
}

TEST_F(CForwardingTest, TheSerialNumberGoesWhereItWasAskedFor)
{
    request(CParams::SERIAL_NO_STRING, NWMGR);
    EXPECT_EQ(toMf(CParams::PARAM_REQUEST).at(0).u32Client, 0x10001u);
    request(CParams::SERIAL_NO_STRING, LOCALUI, LOCAL);
    EXPECT_EQ(toMf(CParams::PARAM_REQUEST).at(1).u32Client, LOCAL);

    // For the network manager alone.
    dispatchText(CParams::SERIAL_NO_STRING, MFCORECTL, "B7R-00042", 0x10001);
    EXPECT_EQ(toNwm(CParams::SERIAL_NO_STRING).size(), 1u);
    EXPECT_TRUE(toDisplays(CParams::SERIAL_NO_STRING).empty());
    // For everyone: the same bytes to the network manager and the displays.
    dispatchText(CParams::SERIAL_NO_STRING, MFCORECTL, "B7R-00043", 0);
    const auto nwm = toNwm(CParams::SERIAL_NO_STRING);
    const auto shown = toDisplays(CParams::SERIAL_NO_STRING);
    ASSERT_EQ(nwm.size(), 2u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(nwm[1].payload, shown[0].payload);
    EXPECT_STREQ(reinterpret_cast<const char*>(shown[0].payload.data()), "B7R-00043");
    // For one display.
    dispatchText(CParams::SERIAL_NO_STRING, MFCORECTL, "B7R-00044", 7);
    EXPECT_EQ(toDisplays(CParams::SERIAL_NO_STRING).back().u32Client, 7u);
    EXPECT_EQ(toNwm(CParams::SERIAL_NO_STRING).size(), 2u);
}
}  // namespace
}  // namespace forwarding_test
