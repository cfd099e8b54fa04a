// The explorer messages on the core thread: what reaches the file
// explorer, what a running measurement refuses, the explorer popups, the
// routes of the project lists, and the direct calls into a busy file
// explorer.

#include "Core/Explorer/ExplorerHandlers.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "Payloads/TextTimeNetwork.h"

namespace explorer_handlers_test
{
namespace
{
using namespace Qor_Engine;
using A = CExplorerEntryAction;

// Written out as numbers, so the tests pin the actual client ids and not merely that both sides
// use the same constant.
constexpr uint32_t LOCAL = 0x10000;
constexpr uint32_t TAG_MF = 0x20000;

// The parameter store and the popup manager are global and outlive a single test. Both are
// therefore reset before and after each one, so that no state bit or open popup leaks into the
// next.
class CExplorerHandlersTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        PopupManager.cleanAllPopups();
        // Comes last, so that messages caused by the reset are not counted by the test.
        clearAll();
    }
    void TearDown() override
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        PopupManager.cleanAllPopups();
        zeltest::restoreDefaults({CParams::FILE_EXPLORER_SELECTED_IDX, CParams::CONFIG_LOAD_ERROR,
                                  CParams::CONFIG_LOAD_PARSER_ERROR_TEXT});
    }
};

// Runs 8 actions in 3 states, 24 combinations. Deleting, restricted deleting and resuming are
// refused in the two busy states, which makes 6 refusals; the other 18 must be forwarded.
TEST_F(CExplorerHandlersTest, ActionsThatAMeasurementRefusesAsATable)
{
    struct SState
    {
        const char* pszState;
        uint32_t u32WordA;
        uint32_t u32WordB;
    };
    // Each busy state sets a bit in one word only, so the test fails if the handler asks just one
    // of the two state sets.
    constexpr SState aStates[] = {
        {"idle", 0, 0},
        {"running", 0, CGlobalStateSetB::MEAS_RUNNING},
        {"series", CGlobalStateSetA::MEAS_SERIES_ACTIVE, 0},
    };
    constexpr A::Enum aActions[] = {A::OPEN, A::DELETE, A::GET_INFO, A::VIEW, A::RESUME, A::LOAD, A::GET_METADATA,
                                    A::RESTRICTED_DELETE};
    for (const SState& s : aStates)
        for (const A::Enum eAction : aActions)
        {
            SCOPED_TRACE(testing::Message() << s.pszState << " action " << eAction);
            ParamData.setValue(CParams::GLOBAL_STATE_SET_A, s.u32WordA);
            ParamData.setValue(CParams::GLOBAL_STATE_SET_B, s.u32WordB);
            clearAll();
            // Packs the action into the upper and index 6 into the lower 32 bits, the layout the
            // handler takes apart.
            dispatch64(CParams::FILE_EXPLORER_ACTION, LOCALUI, (static_cast<uint64_t>(eAction) << 32) | 6u, LOCAL);
            // Also true for RESUME, which is refused together with the deletions.
            const bool bDeleting = eAction == A::DELETE || eAction == A::RESTRICTED_DELETE || eAction == A::RESUME;
            const bool bPassed = s.u32WordA == 0 && s.u32WordB == 0 ? true : !bDeleting;
            const auto forwarded = toExplorer(CParams::FILE_EXPLORER_ACTION);
            ASSERT_EQ(forwarded.size(), bPassed ? 1u : 0u);
            if (bPassed)
            {
                // The forwarded value must still hold both halves, as the file explorer needs the
                // index as well as the action.
                EXPECT_EQ(forwarded[0].u64Value, (static_cast<uint64_t>(eAction) << 32) | 6u);
            }
            // The index is kept in either case, and not sent.
            EXPECT_EQ(ParamData.getUint32Value(CParams::FILE_EXPLORER_SELECTED_IDX), 6u);
            EXPECT_TRUE(m_Displays.sent.empty());
        }
}

// Covers the plain routes: requests become a PARAM_REQUEST, scrolling and the tree reset pass
// unchanged, and the selected index stays in the core and goes to the displays.
TEST_F(CExplorerHandlersTest, ContentRequestsAndScrollingGoToTheFileExplorer)
{
    for (const Enum eId : {CParams::FILE_EXPLORER_CONTENT, CParams::CONFIG_CONTENT, CParams::FILE_EXPLORER_MEASUREMENT_INFO,
                           CParams::FILE_EXPLORER_MEASUREMENT_METADATA, CParams::FILE_EXPLORER_DELETE_OPERATION_INFO})
    {
        clearAll();
        request(eId, REMOTEUI, 9);
        const auto asked = toExplorer(CParams::PARAM_REQUEST);
        ASSERT_EQ(asked.size(), 1u) << eId;
        // The wanted parameter is the value of the request, and client 9 must survive so that the
        // answer reaches the remote display that asked.
        EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(eId));
        EXPECT_EQ(asked[0].u32Client, 9u);
    }
    for (const Enum eId : {CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, CParams::FILE_EXPLORER_TREE_RESET,
                           CParams::CONFIG_SCROLL_TO_LIST_IDX})
    {
        clearAll();
        dispatch(eId, LOCALUI, 14, LOCAL);
        ASSERT_EQ(toExplorer(eId).size(), 1u) << eId;
        EXPECT_EQ(toExplorer(eId)[0].u32(), 14u);
    }
    // The selected index is shown on every display.
    clearAll();
    dispatch(CParams::FILE_EXPLORER_SELECTED_IDX, LOCALUI, 3, LOCAL);
    // Sending to all displays is recorded as one entry, not as one for each display.
    ASSERT_EQ(toDisplays(CParams::FILE_EXPLORER_SELECTED_IDX).size(), 1u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::FILE_EXPLORER_SELECTED_IDX), 3u);
    // The projects folder of the measurement program reaches the file explorer.
    dispatch(CParams::PROJECTS_FOLDER, MFCORECTL, 0);
    EXPECT_EQ(toExplorer(CParams::PROJECTS_FOLDER).size(), 1u);
}

// Makes the same selection twice, idle and then during a measurement, so that the state bit is the
// only reason for the different outcome.
TEST_F(CExplorerHandlersTest, AConfigurationChosenDuringAMeasurementOpensTheErrorPopup)
{
    dispatch(CParams::CONFIG_SELECT_IDX, LOCALUI, 2, LOCAL);
    EXPECT_EQ(toExplorer(CParams::CONFIG_SELECT_IDX).size(), 1u);
    EXPECT_FALSE(PopupManager.isPopupOpen());

    ParamData.setValue(CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB::MEAS_RUNNING);
    // Cleared beforehand, so that the 2 expected below can only come from the popup's opening
    // callback.
    ParamData.setValue(CParams::CONFIG_LOAD_ERROR, 0u);
    clearAll();
    dispatch(CParams::CONFIG_SELECT_IDX, LOCALUI, 2, LOCAL);
    EXPECT_TRUE(toExplorer(CParams::CONFIG_SELECT_IDX).empty());
    EXPECT_TRUE(PopupManager.isPopupOpen());
    // Asks as a display would which popup is open. The window id is in the lower 32 bits of the
    // answer, hence the cast.
    request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
    ASSERT_EQ(toDisplays(CParams::POPUP_OPEN).size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(toDisplays(CParams::POPUP_OPEN)[0].u64Value),
              static_cast<uint32_t>(CPopupWindow::CONFIG_LOAD_ERROR_RESPONSE));
    // The number behind CRemoteResponseError::MEASUREMENT_IS_RUNNING, written out because it is
    // what a display receives.
    EXPECT_EQ(ParamData.getUint32Value(CParams::CONFIG_LOAD_ERROR), 2u);
    CString::SData text{};
    ParamData.getValue(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT, &text, sizeof(text));
    EXPECT_STREQ(text.String, " ");
}

// Checks both halves of the route: the tag is added to the measurement program's request, and the
// answer is delivered according to the client it comes back with.
TEST_F(CExplorerHandlersTest, ProjectListsGoBackToWhoeverAsked)
{
    request(CParams::PROJECT_LIST, LOCALUI, LOCAL);
    request(CParams::PROJECT_LIST, MFCORECTL, 5);
    const auto asked = toExplorer(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].u32Client, LOCAL);
    EXPECT_EQ(asked[1].u32Client, TAG_MF + 5);

    struct SCase
    {
        uint32_t u32Client;
        bool bToMf;
        zeltest::CRecordingDisplays::EWay eWay;
        uint32_t u32Delivered;
    };
    // Client 0x20005 goes to the measurement program as 5, and 0x20000 goes there as 0 instead of
    // being taken for a message to all displays. 0x10000 goes to one display, and a plain 0 to all
    // of them.
    constexpr SCase aCases[] = {
        {TAG_MF + 5, true, zeltest::CRecordingDisplays::TO_CLIENT, 5},
        {TAG_MF, true, zeltest::CRecordingDisplays::TO_CLIENT, 0},
        {LOCAL, false, zeltest::CRecordingDisplays::TO_CLIENT, LOCAL},
        {0, false, zeltest::CRecordingDisplays::TO_ALL, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Client);
        clearAll();
        dispatch(CParams::PROJECT_LIST, FILEEXPL, 0, c.u32Client);
        const auto mf = toMf(CParams::PROJECT_LIST);
        ASSERT_EQ(mf.size(), c.bToMf ? 1u : 0u);
        // Counts everything sent to the displays, so an answer meant for the measurement program
        // must not reach them in any form.
        ASSERT_EQ(m_Displays.sent.size(), c.bToMf ? 0u : 1u);
        if (c.bToMf)
            EXPECT_EQ(mf[0].u32Client, c.u32Delivered);
        else
        {
            EXPECT_EQ(m_Displays.sent[0].eWay, c.eWay);
            EXPECT_EQ(m_Displays.sent[0].msg.u32Client, c.u32Delivered);
        }
    }
    // Scrolling and selection: the measurement program's are tagged.
    for (const Enum eId : {CParams::PROJECT_LIST_SCROLL_IDX, CParams::PROJECT_SELECTED, CParams::STIPA_AN_FOLDER_SELECT})
    {
        clearAll();
        dispatch(eId, LOCALUI, 1, LOCAL);
        // The same message from the measurement program with client 2 must arrive as 0x20002,
        // while the display's client passes unchanged.
        dispatch(eId, MFCORECTL, 1, 2);
        const auto sent = toExplorer(eId);
        ASSERT_EQ(sent.size(), 2u) << eId;
        EXPECT_EQ(sent[0].u32Client, LOCAL);
        EXPECT_EQ(sent[1].u32Client, TAG_MF + 2);
    }
}

// Walks through the popup as a display meets it: it opens, the display asks for its text, that
// becomes a request for the number, and the number comes back as text.
TEST_F(CExplorerHandlersTest, TheTooManyEntriesPopupAndItsLimit)
{
    dispatch(CParams::MEASEXPLORER_SHOW_TOO_MANY_ENTRIES_POPUP, FILEEXPL, 0);
    ASSERT_TRUE(PopupManager.isPopupOpen());
    request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
    // Takes the newest entry, because opening the popup may already have sent the same parameter.
    EXPECT_EQ(static_cast<uint32_t>(toDisplays(CParams::POPUP_OPEN).back().u64Value),
              static_cast<uint32_t>(CPopupWindow::MEASEXPLORER_TOO_MANY_ENTRIES));
    // The popup's text asks for the limit, which the file explorer answers.
    request(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT, LOCALUI, LOCAL);
    const auto asked = toExplorer(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE));
    clearAll();
    // Plays the file explorer's answer. The client id given here has to come back with the text,
    // since the handler keeps no record of who asked.
    dispatch(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE, FILEEXPL, 1000, LOCAL);
    const auto text = toDisplays(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT);
    ASSERT_EQ(text.size(), 1u);
    // The characters start at the first byte of the payload, so it can be read directly as a
    // terminated string.
    EXPECT_STREQ(reinterpret_cast<const char*>(text[0].payload.data()), "1000");
    EXPECT_EQ(text[0].u32Client, LOCAL);
}

}  // namespace
}  // namespace explorer_handlers_test
