// The popup queue as the displays and the system service see it: through the
// core's handlers, with the program's own popup manager and screen stack.

#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/Popups/PopupHandlers.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Popups/ProgramLostHandler.h"
#include "Core/Popups/RoundTripTimingHandler.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"
#include "Payloads/UiPopupChartMarker.h"
#include "UIController/UIController.h"
#include "UIController/tests/FakePeer.h"

#include "Core/ScreenFocus/tests/ScreenStackReset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace popup_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using SRecord = CScreenFocusSelectPopup::SData;
using TPopup = std::pair<uint32_t, uint32_t>;  // window, instance

SRecord recordOf(const SSent& s)
{
    // The record travels inside the 64-bit value word, so SRecord must not grow beyond 8 bytes or
    // this copy would read past u64Value.
    SRecord r{};
    std::memcpy(&r, &s.u64Value, sizeof(r));
    return r;
}

CPopupWindow::Enum W(uint32_t u32Window)
{
    return static_cast<CPopupWindow::Enum>(u32Window);
}

// An owner of popups as the program's owners are: its member operations are
// bound with CTypedEmit / CTypedConfirm, and it notes what ran.
class COwner
{
public:
    COwner(std::string strName, std::vector<std::string>& log) : m_strName(std::move(strName)), m_rLog(log) {}
    void onEmit() { m_rLog.push_back(m_strName + " emit"); }
    void onConfirm(CPopupButton::Enum eButton) { m_rLog.push_back(m_strName + " confirm " + std::to_string(eButton)); }
    // Returns the instance number the manager gave the popup, which a test needs to confirm it.
    // Both callbacks refer to this owner, so it must outlive its popup or the popup must be
    // dropped unconfirmed.
    uint32_t store(uint32_t u32Window)
    {
        return PopupManager.storePopup(W(u32Window), new CTypedEmit<COwner>(*this, &COwner::onEmit),
                                       new CTypedConfirm<COwner>(*this, &COwner::onConfirm));
    }

private:
    std::string m_strName;
    // Shared by the owners of one test, so the entries show the order of callbacks across owners,
    // not just within one.
    std::vector<std::string>& m_rLog;
};

// Runs the handlers against the program's global PopupManager and reads back what they sent from
// m_Links. Because the queue and the screen stack are global, each test has to start and end with
// reset.
class CPopupHandlersTest : public CCoreTest
{
protected:
    // Both the dispatch in fromDisplay and the lookup in askedByNewDisplay go through the dispatch
    // table, so the handlers must be registered before the first test body.
    static void SetUpTestSuite()
    {
        // As the core thread does at its start; once per process.
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &PopupOpenHandler, &PopupConfirmHandler, &PopupCloseHandler, &ProgramLostHandler,
                 &RoundTripTimingHandler})
            p->registerObjectToDispatcher();
    }

    void SetUp() override
    {
        CCoreTest::SetUp();
        reset();
        // Cleared last, so that messages caused by the reset do not count as results of the test.
        m_Links.clear();
    }
    void TearDown() override
    {
        // A test may end with popups still queued whose callbacks point to owners on its finished
        // stack; they are dropped here, before a later confirmation could reach them.
        reset();
        CCoreTest::TearDown();
    }
    static void reset() { zeltest::resetPopupsAndScreens(); }

    // Takes the same path as a message from a display: through the dispatch table to the
    // registered handler, with LOCALUI as the source whatever the client id is.
    static void fromDisplay(CParams::Enum eId, uint64_t u64Value, uint32_t u32Client = CLIENT_ID_LOCAL_UI)
    {
        CStdMsg msg(eId, LOCALUI, u64Value);
        msg.setClient(u32Client);
        ParamDispatchTabObj.handleParam(msg, "MFCore");
        msg.freePayload();
    }
    static void confirm(uint32_t u32Button, uint32_t u32Instance)
    {
        // Button 3 for instance 1 is packed as low word 3 and high word 1, the layout that
        // CPopupConfirmHandler takes apart.
        fromDisplay(CParams::CONFIRM_POPUP, CPopupManager::packValue(u32Button, u32Instance));
    }

    // What a display that starts now is told about the current popup.
    std::optional<TPopup> askedByNewDisplay(uint32_t u32Client = CLIENT_ID_LOCAL_UI)
    {
        // Wipes the earlier recordings, so a test must check those before it calls this helper.
        m_Links.clear();
        CStdMsg request(CParams::PARAM_REQUEST, LOCALUI, static_cast<uint32_t>(CParams::POPUP_OPEN));
        request.setClient(u32Client);
        // Called directly, since the suite does not register the request handler itself; the
        // lookup of POPUP_OPEN still goes through the table.
        ParamRequestHandler.handleParam(request);
        const std::vector<SSent> sent = m_Links.all();
        // No message at all is how an empty queue shows itself to the asking display, so it
        // becomes nullopt and not a failure.
        if (sent.empty())
            return std::nullopt;
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::POPUP_OPEN));
        EXPECT_EQ(sent[0].u32Client, u32Client);
        EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(MFCORE));
        return TPopup{sent[0].low(), sent[0].high()};
    }

    // The popup records that reached the local display, as (popup, command).
    std::vector<std::pair<uint32_t, uint32_t>> popupCommandsToDisplay() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> result;
        // Screen-focus records also travel without a popup command; those have Command 0 and are
        // left out. In the results below, command 1 opens the window and 2 closes it.
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == CParams::SCREEN_FOCUS_SELECT && recordOf(s).Popup.Command != 0)
                result.emplace_back(recordOf(s).Popup.ID, recordOf(s).Popup.Command);
        return result;
    }
    std::vector<std::pair<uint32_t, uint32_t>> toSystemService() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> result;
        // Keeps just the id and the low word, which is enough for the on and off values (1 and 0)
        // that the tests compare.
        for (const SSent& s : m_Links.to(PAVOCORE))
            result.emplace_back(s.u32Id, s.low());
        return result;
    }

    // A member of the fixture, so it outlives the owners declared in a test body and starts empty
    // for each test.
    std::vector<std::string> m_aLog;
};

// Follows two popups through the queue: a wrong instance number must change nothing, whether it
// belongs to a popup still waiting or to one already answered.
TEST_F(CPopupHandlersTest, PopupsAreShownFirstInFirstOutAndOnlyTheCurrentInstanceIsConfirmed)
{
    COwner a("a", m_aLog);
    COwner b("b", m_aLog);
    const uint32_t u32A = a.store(5);
    const uint32_t u32B = b.store(6);
    EXPECT_NE(u32A, u32B);
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit"}));  // b's emit waits until b is shown
    // The displays are told to open the service popup, the system service
    // to show it and to blink the power indicator.
    EXPECT_EQ(popupCommandsToDisplay(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}}));
    // The list is compared as a whole, so an additional message or a swapped order fails as well.
    EXPECT_EQ(toSystemService(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SHOW_HIDDEN_MF_POPUP, 1},
                                                                              {CParams::POPUP_IS_OPEN_ON_MF, 1}}));
    EXPECT_EQ(askedByNewDisplay(), TPopup(5, u32A));

    confirm(CPopupButton::OK, u32B);  // b is not shown yet
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit"}));
    EXPECT_EQ(askedByNewDisplay(), TPopup(5, u32A));

    confirm(CPopupButton::OK, u32A);
    // The confirm callback of a runs before the emit of b: the answered popup is finished before
    // the next one is shown. The 3 is CPopupButton::OK.
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "a confirm 3", "b emit"}));
    EXPECT_EQ(askedByNewDisplay(7), TPopup(6, u32B));  // a remote display asks as well

    // Such a late answer could come from a second display that still shows a. Its instance number
    // no longer matches, so b is not cancelled by it.
    confirm(CPopupButton::CANCEL, u32A);  // a second answer to a, after the popup changed
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "a confirm 3", "b emit"}));
    EXPECT_EQ(askedByNewDisplay(), TPopup(6, u32B));

    // Drops the open messages recorded so far, leaving the lists below with what closing the last
    // popup sends.
    m_Links.clear();
    confirm(CPopupButton::CANCEL, u32B);
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "a confirm 3", "b emit", "b confirm 1"}));
    EXPECT_EQ(popupCommandsToDisplay(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}}));
    EXPECT_EQ(toSystemService(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SHOW_HIDDEN_MF_POPUP, 0},
                                                                              {CParams::POPUP_IS_OPEN_ON_MF, 0}}));
    EXPECT_EQ(askedByNewDisplay(), std::nullopt);
}

// With an empty queue a confirmation still sends the close command, so a display whose window was
// left open gets rid of it.
TEST_F(CPopupHandlersTest, AConfirmWithoutPopupOnlyClosesTheDisplaysWindow)
{
    confirm(CPopupButton::OK, 0);
    EXPECT_EQ(popupCommandsToDisplay(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}}));
    for (const SSent& s : m_Links.all())
    {
        // Rules out the two popup messages to the system service, which would otherwise report a
        // change that did not happen.
        EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::SCREEN_FOCUS_SELECT)) << "to " << s.eTo;
    }
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    // The next popup is shown as usual.
    COwner a("a", m_aLog);
    const uint32_t u32A = a.store(9);
    EXPECT_EQ(askedByNewDisplay(), TPopup(9, u32A));
}

// Each value meets the same queue of one shown and two waiting popups, so the outcomes can be
// compared directly.
TEST_F(CPopupHandlersTest, OnlyTheCloseAllValueClearsThePopups)
{
    struct SCase
    {
        uint32_t u32Value;
        bool bClears;
    };
    // 0x7FFFFFFE and 0xFFFFFFFF differ from the accepted value by one bit each, which would expose
    // a comparison that is too loose.
    const SCase kaCases[] = {{0x7FFFFFFF, true}, {0, false}, {1, false}, {0x7FFFFFFE, false}, {0xFFFFFFFF, false}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32Value);
        // Also drops the popups of the previous case, whose owners went out of scope with its loop
        // pass.
        reset();
        m_aLog.clear();
        COwner a("a", m_aLog);
        COwner b("b", m_aLog);
        COwner d("d", m_aLog);
        a.store(5);
        const uint32_t u32B = b.store(6);
        d.store(7);
        // With a as instance 0, b must be 1; any other number means that the reset did not restart
        // the count, and the instance checks below would mislead.
        ASSERT_EQ(u32B, 1u);  // every case starts from instance 0
        m_Links.clear();

        fromDisplay(CParams::POPUP_CLOSE, c.u32Value);
        if (c.bClears)
        {
            // The cleared popups go without their confirm callbacks, and b and d are never emitted
            // although they were next in line.
            EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit"}));  // no confirm ran, nothing else shown
            EXPECT_EQ(popupCommandsToDisplay(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}}));
            EXPECT_EQ(askedByNewDisplay(), std::nullopt);
            // The instance ids start again from 0.
            EXPECT_EQ(a.store(8), 0u);
            EXPECT_EQ(askedByNewDisplay(), TPopup(8, 0));
        }
        else
        {
            EXPECT_TRUE(m_Links.all().empty());
            EXPECT_EQ(askedByNewDisplay(), TPopup(5, 0));
            // The queued count leaves out the popup being shown: three were stored, a is current,
            // b and d wait.
            EXPECT_EQ(PopupManager.getQueuedCount(), 2u);
        }
    }
}

// Checks the answer as it arrives at the sockets, for a local and a remote display, including that
// the other display hears nothing.
TEST_F(CPopupHandlersTest, ADisplayThatStartsGetsTheCurrentPopupOverItsSocket)
{
    m_Links.releaseDisplays();
    CUIController& ui = *UICtrl();
    // The program's pairs send to the paths of the root they were built in.
    CFakePeer local("", ui.localPair()->txPath());
    CFakePeer remote("", ui.remotePair()->txPath());
    // The peers have to be bound to the paths before sending is enabled, or there would be nobody
    // to receive.
    ASSERT_TRUE(local.isBound() && remote.isBound());
    ui.localPair()->enableSending();
    ui.remotePair()->enableSending();
    COwner a("a", m_aLog);
    COwner b("b", m_aLog);
    a.store(12);
    const uint32_t u32B = b.store(13);
    // Instance 0 is a, so b with instance 1 becomes current; the answer then has a nonzero high
    // word that can be told from an unset one.
    confirm(CPopupButton::OK, 0);
    // Throws away the open and close traffic from the steps above, so the next messages read are
    // the answers to the requests.
    local.drain();
    remote.drain();

    for (const uint32_t u32Client : {CLIENT_ID_LOCAL_UI, 9u})
    {
        SCOPED_TRACE(u32Client);
        CStdMsg request(CParams::PARAM_REQUEST, u32Client == CLIENT_ID_LOCAL_UI ? LOCALUI : REMOTEUI,
                        static_cast<uint32_t>(CParams::POPUP_OPEN));
        request.setClient(u32Client);
        ParamRequestHandler.handleParam(request);
        CFakePeer& asking = u32Client == CLIENT_ID_LOCAL_UI ? local : remote;
        CFakePeer& other = u32Client == CLIENT_ID_LOCAL_UI ? remote : local;
        const auto answer = asking.nextOf(CParams::POPUP_OPEN);
        ASSERT_TRUE(answer.has_value());
        // On the socket the window number is replaced by its entry in the id table, whereas
        // askedByNewDisplay sees the plain number in the recorded message.
        EXPECT_EQ(answer->word(0), CPopupWindow::m_u32IdTable[13]);  // the window's wire id
        EXPECT_EQ(answer->word(1), u32B);
        // The client id in the request selects the receiver, so the display that did not ask must
        // find its socket empty.
        EXPECT_TRUE(other.drain().empty());
    }
}

// Covers the whole way from the reported state to the shutdown request. The rows from SWTEST
// expect the same as those from PAVOCORE, because the handler forwards one to the other.
TEST_F(CPopupHandlersTest, ProgramLostShowsItsPopupAndTheConfirmAsksForShutdown)
{
    struct SCase
    {
        EThreadXID eFrom;
        uint32_t u32State;
        std::optional<uint32_t> oWindow;    // the popup shown
        std::optional<uint32_t> oShutdown;  // RSVC_SYSTEM_SHUTDOWN on confirm
    };
    const SCase kaCases[] = {
        {PAVOCORE, 1, 52, 0},
        {PAVOCORE, 2, 53, 1},
        {PAVOCORE, 0, std::nullopt, std::nullopt},
        {SWTEST, 1, 52, 0},
        {SWTEST, 2, 53, 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.eFrom << ", state " << c.u32State);
        reset();
        // Puts the state back to 0, so a value left by the previous case cannot make this one
        // pass.
        setStored(CParams::PROGRAM_LOST, 0);
        CStdMsg msg = messageFrom(c.eFrom, CParams::PROGRAM_LOST, c.u32State);
        ProgramLostHandler.handleParam(msg);
        EXPECT_EQ(ParamData.getValue(CParams::PROGRAM_LOST), c.u32State);
        EXPECT_EQ(ProgramLostHandler.isLost(), c.u32State == 1);
        EXPECT_EQ(ProgramLostHandler.isOverlayAltered(), c.u32State == 2);

        // The popup is expected right after handleParam returns, so here the silent stop has to
        // reach its finishing step within that call.
        const std::optional<TPopup> shown = askedByNewDisplay();
        ASSERT_EQ(shown.has_value(), c.oWindow.has_value());
        // State 0 shows no popup, and its row has no shutdown value to dereference further down.
        if (!shown)
            continue;
        EXPECT_EQ(shown->first, *c.oWindow);
        m_Links.clear();
        confirm(CPopupButton::OK, shown->second);
        std::vector<uint32_t> au32Shutdown;
        for (const SSent& s : m_Links.to(PAVOCORE))
            if (s.u32Id == CParams::RSVC_SYSTEM_SHUTDOWN)
                au32Shutdown.push_back(s.low());
        // Comparing the whole list also catches a shutdown request that is sent twice.
        EXPECT_EQ(au32Shutdown, std::vector<uint32_t>{*c.oShutdown});
    }
}

// The popup stays open when the state returns to 0, so it can still be confirmed; onConfirm then
// has to read the stored state again and send nothing.
TEST_F(CPopupHandlersTest, AProgramLostPopupConfirmedAfterTheStateClearedShutsNothingDown)
{
    CStdMsg lost = messageFrom(PAVOCORE, CParams::PROGRAM_LOST, 1);
    ProgramLostHandler.handleParam(lost);
    const std::optional<TPopup> shown = askedByNewDisplay();
    ASSERT_TRUE(shown.has_value());
    CStdMsg inOrder = messageFrom(PAVOCORE, CParams::PROGRAM_LOST, 0);
    ProgramLostHandler.handleParam(inOrder);
    // Cleared after the second state message, so the loop below sees what the confirmation caused
    // and nothing earlier.
    m_Links.clear();
    confirm(CPopupButton::OK, shown->second);
    // Closing the popup still sends other messages to the system service, so the list cannot be
    // expected to be empty.
    for (const SSent& s : m_Links.to(PAVOCORE))
    {
        EXPECT_NE(s.u32Id, static_cast<uint32_t>(CParams::RSVC_SYSTEM_SHUTDOWN));
    }
}

TEST_F(CPopupHandlersTest, ARoundTripRecordGoesBackUnchangedToItsSenderOnly)
{
    m_Links.releaseDisplays();
    CUIController& ui = *UICtrl();
    CFakePeer local("", ui.localPair()->txPath());
    CFakePeer remote("", ui.remotePair()->txPath());
    ASSERT_TRUE(local.isBound() && remote.isBound());
    ui.localPair()->enableSending();
    ui.remotePair()->enableSending();

    for (const uint32_t u32Client : {CLIENT_ID_LOCAL_UI, 4u})
    {
        SCOPED_TRACE(u32Client);
        CRoundTripTiming::SData timing{};
        // The counter differs between the two passes (0x01020308 for client 4), so a record left
        // from the other pass would fail the comparison.
        timing.Counter = 0x01020304u + u32Client;
        // The first three stamps are 17 apart and the rest stay 0, giving the payload both filled
        // and empty fields to carry back.
        for (unsigned i = 0; i < CRoundTripTiming::STAMPS_N; ++i)
            timing.Timestamps[i] = i < 3 ? 1700000000000LL + 17 * i : 0;
        const hheapobj_t h = hheapobj_t::thePayloadHeap().alloc(sizeof(timing));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &timing, sizeof(timing));
        CStdMsg msg(CParams::ROUNDTRIP_TIMING, u32Client == CLIENT_ID_LOCAL_UI ? LOCALUI : REMOTEUI, h);
        msg.setClient(u32Client);
        ParamDispatchTabObj.handleParam(msg, "MFCore");
        // The test allocated the payload and frees it once the dispatch has returned; the echo is
        // read afterwards from the peer's socket, not from this block.
        msg.freePayload();

        CFakePeer& sender = u32Client == CLIENT_ID_LOCAL_UI ? local : remote;
        CFakePeer& other = u32Client == CLIENT_ID_LOCAL_UI ? remote : local;
        const auto echo = sender.nextOf(CParams::ROUNDTRIP_TIMING);
        ASSERT_TRUE(echo.has_value());
        EXPECT_EQ(echo->u32Client, u32Client);
        ASSERT_EQ(echo->au8Payload.size(), sizeof(timing));
        // Compared byte by byte, so any field changed on the way is noticed, including the stamps
        // left at 0.
        EXPECT_EQ(std::memcmp(echo->au8Payload.data(), &timing, sizeof(timing)), 0);
        EXPECT_TRUE(other.drain().empty());
    }
}
}  // namespace
}  // namespace popup_handlers_test
