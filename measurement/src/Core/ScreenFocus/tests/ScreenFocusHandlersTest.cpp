// The measurement screens' stack as the displays drive it through the core's
// handlers, with the program's own manager and popup queue.

#include "Core/ClientIds.h"
#include "Core/Popups/PopupHandlers.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Popups/ProgramLostHandler.h"
#include "Core/Popups/RoundTripTimingHandler.h"
#include "Core/ScreenFocus/ScreenFocusHandlers.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ScreenFocus/ShutdownHandler.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"

#include "Core/ScreenFocus/tests/ScreenStackReset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace screen_focus_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using SRecord = CScreenFocusSelectPopup::SData;
using TIdValue = std::pair<uint32_t, uint32_t>;

SRecord record(uint8_t u8Screen, uint16_t u16Popup = 0, uint8_t u8Command = 0, uint8_t u8Focus = 0)
{
    SRecord r{};
    r.Screen = u8Screen;
    r.Focus = u8Focus;
    r.Popup.ID = u16Popup;
    r.Popup.Command = u8Command;
    return r;
}

SRecord recordOf(const SSent& s)
{
    SRecord r{};
    std::memcpy(&r, &s.u64Value, sizeof(r));
    return r;
}

class CScreenFocusHandlersTest : public CCoreTest
{
protected:
    void SetUp() override
    {
        CCoreTest::SetUp();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SLM_SCREEN, CScreens::SLM_NUMERICAL);
        reset();
        m_Links.clear();
    }
    void TearDown() override
    {
        reset();
        CCoreTest::TearDown();
    }
    static void reset() { zeltest::resetPopupsAndScreens(); }

    // SCREEN_FOCUS_SELECT from the local display.
    static void fromDisplay(SRecord r)
    {
        CStdMsg msg(CParams::SCREEN_FOCUS_SELECT, LOCALUI);
        msg.setValue64ByRef(&r);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        ScreenFocusSelectHandler.handleParam(msg);
        msg.freePayload();
    }
    static void goBack(uint32_t u32How)
    {
        CStdMsg msg(CParams::SCREEN_HANDLING, LOCALUI, u32How);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        ScreenStackBackHandler.handleParam(msg);
    }

    // The screen-focus records that reached the local display.
    std::vector<SRecord> recordsToDisplay() const
    {
        std::vector<SRecord> result;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == CParams::SCREEN_FOCUS_SELECT)
                result.push_back(recordOf(s));
        return result;
    }
    std::vector<TIdValue> toSystemService() const
    {
        std::vector<TIdValue> result;
        for (const SSent& s : m_Links.to(PAVOCORE))
            result.emplace_back(s.u32Id, s.low());
        return result;
    }
    static SRecord top() { return ScreenFocusSelectManagerMf.getTopLayer(); }
};

TEST(ScreenAndPopupHandlers, EachIsRegisteredForItsParameterWhenTheCoreStarts)
{
    const std::pair<CParams::Enum, CCoreParamHandler*> kaHandlers[] = {
        {CParams::SCREEN_FOCUS_SELECT, &ScreenFocusSelectHandler},
        {CParams::SCREEN_HANDLING, &ScreenStackBackHandler},
        {CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, &ShutdownHandler},
        {CParams::POPUP_OPEN, &PopupOpenHandler},
        {CParams::CONFIRM_POPUP, &PopupConfirmHandler},
        {CParams::POPUP_CLOSE, &PopupCloseHandler},
        {CParams::PROGRAM_LOST, &ProgramLostHandler},
        {CParams::ROUNDTRIP_TIMING, &RoundTripTimingHandler},
    };
    for (const auto& [eId, pHandler] : kaHandlers)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[eId]);
        // The core thread registers every object of the handler list.
        bool bListed = false;
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            bListed = bListed || p == pHandler;
        EXPECT_TRUE(bListed);
        if (ParamDispatchTabObj.getObj(eId) != pHandler)
        {
            EXPECT_TRUE(pHandler->registerObjectToDispatcher());
        }
        EXPECT_EQ(ParamDispatchTabObj.getObj(eId), pHandler);
    }
}

TEST_F(CScreenFocusHandlersTest, AScreenOfAnotherFunctionBecomesTheCurrentFunctionsDefaultScreen)
{
    // Default screens: level meter 1, sound insulation 30, reverberation 10.
    struct SCase
    {
        CMeasFunction::Enum eFunction;
        uint8_t u8Requested;
        uint8_t u8Shown;
    };
    const SCase kaCases[] = {
        {CMeasFunction::SLM, CScreens::RT_MAIN_SCREEN, 1},
        {CMeasFunction::SLM, CScreens::SOUND_INS_RESULT_TABLE, 1},
        {CMeasFunction::SLM, CScreens::STIPA_NUMERICAL, 1},
        {CMeasFunction::SLM, CScreens::SLM_RTA, CScreens::SLM_RTA},
        {CMeasFunction::SLM, CScreens::FILE_EXPLORER_SCREEN, CScreens::FILE_EXPLORER_SCREEN},  // any function
        {CMeasFunction::SOUND_INSULATION, CScreens::SLM_NUMERICAL, 30},
        {CMeasFunction::SOUND_INSULATION, CScreens::SOUND_INS_RT_BAR, CScreens::SOUND_INS_RT_BAR},
        {CMeasFunction::REVERBERATION_TIME, CScreens::STIPA_NUMERICAL, 10},
        {CMeasFunction::REVERBERATION_TIME, CScreens::RT_TABLE_RESULTS, CScreens::RT_TABLE_RESULTS},
        // Only the first three functions are kept to their own screens.
        {CMeasFunction::STIPA, CScreens::SLM_NUMERICAL, CScreens::SLM_NUMERICAL},
        {CMeasFunction::NOISE_CURVES, CScreens::RT_MAIN_SCREEN, CScreens::RT_MAIN_SCREEN},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "function " << c.eFunction << ", screen " << unsigned(c.u8Requested));
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        reset();
        m_Links.clear();
        fromDisplay(record(c.u8Requested, 0, 0, 4));
        EXPECT_EQ(top().Screen, c.u8Shown);
        EXPECT_EQ(top().Focus, 4u);
        const std::vector<SRecord> sent = recordsToDisplay();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].Screen, c.u8Shown);
        // The screen is the function's screen from now on; a stacked one
        // only lies on top of it.
        if (!CScreenFocusSelectManager::isStackedScreen(c.u8Shown))
        {
            EXPECT_EQ(ParamData.getValue(CMeasFunction::m_eScreenParamTable[c.eFunction]), c.u8Shown);
        }
    }
}

TEST_F(CScreenFocusHandlersTest, TheStackStartsWithTheFunctionsScreenAndTakesTheInputControlState)
{
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    setStored(CParams::RT60_SCREEN, CScreens::RT_TABLE_RESULTS);
    setStored(CParams::INPUT_CONTROL_STATUS, 3);
    reset();
    EXPECT_EQ(top().Screen, CScreens::RT_TABLE_RESULTS);
    fromDisplay(record(CScreens::RT_TABLE_RESULTS, 2, 1));
    ASSERT_EQ(ScreenFocusSelectManagerMf.getNumOfLayers(), 2u);
    EXPECT_EQ(ScreenFocusSelectManagerMf.layers().back().u32InputControlState, 3u);

    // A display that starts gets the top layer, only it, and the blocking
    // popup that is open.
    m_Links.clear();
    unsigned u32Blocking = BlockingPopup.open(static_cast<CWorkingMessage::Enum>(1));
    m_Links.clear();
    ScreenFocusSelectHandler.handleUiRequest(CParams::SCREEN_FOCUS_SELECT, 7);
    const std::vector<SSent> sent = m_Links.all();
    BlockingPopup.close(u32Blocking);
    std::vector<uint32_t> au32Ids;
    for (const SSent& s : sent)
    {
        if (s.eTo != REMOTEUI)
            continue;
        EXPECT_EQ(s.u32Client, 7u);
        au32Ids.push_back(s.u32Id);
        if (s.u32Id == CParams::SCREEN_FOCUS_SELECT)
        {
            EXPECT_EQ(recordOf(s).Screen, CScreens::RT_TABLE_RESULTS);
            EXPECT_EQ(recordOf(s).Popup.ID, 2u);
            EXPECT_EQ(recordOf(s).Popup.Command, 1u);
        }
    }
    EXPECT_EQ(au32Ids, (std::vector<uint32_t>{CParams::SCREEN_FOCUS_SELECT, CParams::SHOW_WORKING_MESSAGE,
                                              CParams::WORKING_MESSAGE_TEXT}));
    for (const SSent& s : sent)
    {
        EXPECT_NE(s.eTo, LOCALUI) << s.u32Id;
    }
}

TEST_F(CScreenFocusHandlersTest, TheServicePopupFollowsThePopupQueue)
{
    struct SCase
    {
        const char* pszWhat;
        bool bPopupQueued;
        SRecord request;
        uint16_t u16SentPopup;
        uint8_t u8SentCommand;
        uint16_t u16TopPopup;  // afterwards
    };
    const SCase kaCases[] = {
        {"a stale service popup is closed", false, record(1, 1, 1), 1, 2, 0},
        {"another popup opens", false, record(1, 87, 1), 87, 1, 87},
        {"the service popup stays on top", true, record(1, 87, 1), 1, 1, 1},
        {"a focus change passes", true, record(1, 0, 0, 5), 0, 0, 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        reset();
        if (c.bPopupQueued)
            PopupManager.storePopup(static_cast<CPopupWindow::Enum>(4), nullptr, nullptr);
        m_Links.clear();
        fromDisplay(c.request);
        const std::vector<SRecord> sent = recordsToDisplay();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].Popup.ID, c.u16SentPopup);
        EXPECT_EQ(sent[0].Popup.Command, c.u8SentCommand);
        EXPECT_EQ(top().Popup.ID, c.u16TopPopup);
        // After a close every display is given the top layer again.
        EXPECT_EQ(sent.size(), c.u8SentCommand == 2 ? 2u : 1u);
        if (sent.size() == 2)
        {
            EXPECT_EQ(sent[1].Popup.ID, c.u16TopPopup);
        }
    }
}

TEST_F(CScreenFocusHandlersTest, TheSystemServiceHearsOfBlinkingPopupsAndTheClosedFileHistory)
{
    struct SStep
    {
        SRecord request;
        std::vector<TIdValue> expected;
    };
    const SStep kaSteps[] = {
        {record(1, 87, 1), {{CParams::POPUP_IS_OPEN_ON_MF, 1}}},  // the file history blinks
        {record(1, 2, 1), {}},                                    // popup 2 does not blink
        {record(1, 2, 2), {}},
        {record(1, 87, 2), {{CParams::INVALIDATE_FILE_LIST, 0}, {CParams::POPUP_IS_OPEN_ON_MF, 0}}},
        {record(1, 9, 1), {{CParams::POPUP_IS_OPEN_ON_MF, 1}}},
        {record(1, 10, 1), {}},  // a second blinking popup: already blinking
        {record(1, 10, 2), {}},
        {record(1, 9, 2), {{CParams::POPUP_IS_OPEN_ON_MF, 0}}},
    };
    for (std::size_t i = 0; i < std::size(kaSteps); ++i)
    {
        SCOPED_TRACE(i);
        m_Links.clear();
        fromDisplay(kaSteps[i].request);
        EXPECT_EQ(toSystemService(), kaSteps[i].expected);
    }
}

TEST_F(CScreenFocusHandlersTest, GoingBackPopsOneLayerOrAllButTheBottom)
{
    fromDisplay(record(CScreens::SLM_NUMERICAL));
    fromDisplay(record(CScreens::SLM_SETTINGS));  // stacked
    fromDisplay(record(CScreens::SLM_SETTINGS_K_SET));
    fromDisplay(record(CScreens::SLM_SETTINGS_K_SET, 2, 1));
    ASSERT_EQ(ScreenFocusSelectManagerMf.getNumOfLayers(), 4u);

    m_Links.clear();
    goBack(CScreenHandling::SCREEN_BACK);
    std::vector<SRecord> sent = recordsToDisplay();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Screen, CScreens::SLM_SETTINGS_K_SET);
    EXPECT_EQ(sent[0].Popup.ID, 0u);

    m_Links.clear();
    goBack(CScreenHandling::SCREEN_ALL_BACK);
    sent = recordsToDisplay();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Screen, CScreens::SLM_NUMERICAL);
    EXPECT_EQ(ScreenFocusSelectManagerMf.getNumOfLayers(), 1u);
}

TEST_F(CScreenFocusHandlersTest, LeavingTheReverberationSettingsMovesTheCurvesOffUnselectedResults)
{
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    setStored(CParams::RT60_SCREEN, CScreens::RT_SETTINGS_SCREEN);
    // The bar shows T30, which the settings have just switched off.
    setStored(CParams::RT60_RESULT_SELECT_T30, 0);
    setStored(CParams::RT60_RESULT_SELECT_T20, 1);
    setStored(CParams::RT60_T_MEAS_BAR, CRT60TMeas::T30);
    setStored(CParams::RT60_T_MEAS_DASH, CRT60TMeas::T20);
    reset();
    fromDisplay(record(CScreens::RT_TIME));
    EXPECT_EQ(ParamData.getValue(CParams::RT60_T_MEAS_BAR), static_cast<uint32_t>(CRT60TMeas::T20));
    EXPECT_EQ(ParamData.getValue(CParams::RT60_T_MEAS_DASH), static_cast<uint32_t>(CRT60TMeas::OFF));
    // Only leaving that screen moves them.
    setStored(CParams::RT60_T_MEAS_BAR, CRT60TMeas::T30);
    fromDisplay(record(CScreens::RT_MAIN_SCREEN));
    EXPECT_EQ(ParamData.getValue(CParams::RT60_T_MEAS_BAR), static_cast<uint32_t>(CRT60TMeas::T30));
}
}  // namespace
}  // namespace screen_focus_handlers_test
