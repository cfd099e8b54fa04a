// The network manager's parameters on the core thread: the permanent WLAN
// switch-off, the password lock of the web admin hash, working messages
// until the network manager confirms, its availability, the connection
// watchdog popup with its timer, and the state-of-health and screenshot
// relays.

#include "Core/Network/NetworkHandlers.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ValueSets/SensorSystemSets.h"
#include "pevent/PeriodicEvent.h"

#include <numeric>

namespace network_handlers_test
{
namespace
{
using namespace Qor_Engine;

// Client number the tests use for messages from LOCALUI. The remote displays get small numbers
// such as 7 and 9.
constexpr uint32_t LOCAL = 0x10000;
// Client number that marks a question put to the measurement program on the network manager's
// behalf. The answer brings it back, and the handlers route by it.
constexpr uint32_t FOR_NWM = 0x10001;

// ParamData and PopupManager are global and outlive a single test, so the fixture brings the rows
// and popups the handlers depend on to a known state before each test and restores them
// afterwards.
class CNetworkHandlersTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        ParamData.setValue(CParams::WIFI_PERMANENTLY_DISABLED, 0u);
        ParamData.setValue(CParams::LOCK_PASSWORD, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        PopupManager.cleanAllPopups();
        // Comes last, so that whatever closing leftover popups sends is not counted by the test.
        clearAll();
    }
    void TearDown() override
    {
        PopupManager.cleanAllPopups();
        // The clock source row is restored too, because the state-of-health test stores a 2 in it.
        zeltest::restoreDefaults({CParams::WIFI_PERMANENTLY_DISABLED, CParams::LOCK_PASSWORD, CParams::GLOBAL_STATE_SET_B,
                                  CParams::SOH_CLOCK_SOURCE_STATUS});
    }

    // Sends bytes as a heap payload through the normal dispatch. The buffer is freed only after
    // dispatchMessage() has returned, since handlers read it during that call. The ASSERT leaves
    // this helper only, not the calling test, and needs the void return type.
    void dispatchPayload(Enum eId, uint32_t u32Source, const std::vector<uint8_t>& bytes, uint32_t u32Client = 0)
    {
        const hheapobj_t h = hheapobj_t::alloc(static_cast<unsigned>(bytes.size()));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), bytes.data(), bytes.size());
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    // The set and clear masks of the SET_CLEAR_GLOBAL_STATE_B requests.
    std::vector<uint64_t> globalStateBRequests() { return values(toMf(CParams::SET_CLEAR_GLOBAL_STATE_B)); }
    // Reduces messages to their 64-bit values, so that one comparison with an expected vector
    // checks count, order and both mask words together.
    static std::vector<uint64_t> values(const std::vector<zeltest::SSeenMsg>& msgs)
    {
        std::vector<uint64_t> a;
        for (const zeltest::SSeenMsg& m : msgs)
            a.push_back(m.u64Value);
        return a;
    }
};

TEST_F(CNetworkHandlersTest, APermanentlyDisabledWlanForgetsItsNetworksAndStaysOff)
{
    dispatch(CParams::WIFI_PERMANENTLY_DISABLED, ROOTSVC, 1);
    const auto sent = m_Nwm.taken();
    // The indexes below also fix the order: first the networks are forgotten, then the WLAN goes
    // off.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::NM_WIFI_FORGET_ALL_AP));
    EXPECT_EQ(sent[0].u32(), 0u);
    EXPECT_EQ(sent[1].u32Id, static_cast<uint32_t>(CParams::NM_ENABLE_WIFI));
    EXPECT_EQ(sent[1].u32(), 0u);
    // The bit stands in the low word, the set mask. The high word is 0, so nothing is cleared.
    EXPECT_EQ(globalStateBRequests(), (std::vector<uint64_t>{CGlobalStateSetB::WIRELESS_NETWORK_DISABLED}));

    // A display switching the WLAN on: the network manager is told off.
    clearAll();
    dispatch(CParams::NM_ENABLE_WIFI, LOCALUI, 1, LOCAL);
    // The request is rewritten, not dropped: the 1 arrives as 0, still under the client number of
    // the display that asked.
    auto enable = toNwm(CParams::NM_ENABLE_WIFI);
    ASSERT_EQ(enable.size(), 1u);
    EXPECT_EQ(enable[0].u32(), 0u);
    EXPECT_EQ(enable[0].u32Client, LOCAL);

    // Allowed again: the switch-on passes, the bit is cleared (high word).
    clearAll();
    dispatch(CParams::WIFI_PERMANENTLY_DISABLED, ROOTSVC, 0);
    // Lifting the ban does not switch the WLAN on by itself. That takes a new request from a
    // display.
    EXPECT_TRUE(m_Nwm.taken().empty());
    // With a bit of 0x4, for example, the value would be 0x400000000: low word 0 sets nothing,
    // high word 0x4 clears the bit. The cast has to come before the shift, because a 32-bit value
    // cannot be shifted by 32.
    EXPECT_EQ(globalStateBRequests(),
              (std::vector<uint64_t>{static_cast<uint64_t>(CGlobalStateSetB::WIRELESS_NETWORK_DISABLED) << 32}));
    dispatch(CParams::NM_ENABLE_WIFI, LOCALUI, 1, LOCAL);
    enable = toNwm(CParams::NM_ENABLE_WIFI);
    ASSERT_EQ(enable.size(), 1u);
    EXPECT_EQ(enable[0].u32(), 1u);
}

TEST_F(CNetworkHandlersTest, WithThePasswordLockOnlyTheLocalDisplayChangesTheAdminHash)
{
    struct SCase
    {
        uint32_t u32Lock;
        uint32_t u32Source;
        bool bPassed;
    };
    // Of the four combinations only a remote display under an active lock is refused.
    constexpr SCase aCases[] = {
        {1, REMOTEUI, false},
        {1, LOCALUI, true},
        {0, REMOTEUI, true},
        {0, LOCALUI, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "lock " << c.u32Lock << " from " << c.u32Source);
        clearAll();
        // Written straight into the memory, which sends no message. The handler finds the lock
        // there when the hash arrives.
        ParamData.setValue(CParams::LOCK_PASSWORD, c.u32Lock);
        // The popup count is compared with this starting value, not with 0, because BlockingPopup
        // is shared by all handlers.
        const std::size_t before = BlockingPopup.getCount();
        dispatchPayload(CParams::WEB_ADMIN_PWD_HASH, c.u32Source, std::vector<uint8_t>(116, 'h'),
                        c.u32Source == LOCALUI ? LOCAL : 9);
        const auto passed = toNwm(CParams::WEB_ADMIN_PWD_HASH);
        // A refused hash must not open a working message either: nothing was passed on, so no
        // confirmation would come to close it.
        ASSERT_EQ(passed.size(), c.bPassed ? 1u : 0u);
        EXPECT_EQ(BlockingPopup.getCount(), before + (c.bPassed ? 1 : 0));
        if (c.bPassed)
        {
            // The client number is replaced by 0, so the network manager's answer is addressed to
            // everyone and counts as a confirmation.
            EXPECT_EQ(passed[0].u32Client, 0u);
            EXPECT_EQ(passed[0].payload[0], 'h');
            // The network manager's confirmation closes it again.
            dispatch(CParams::WEB_ADMIN_PWD_HASH, NWMGR, 0, 0);
            EXPECT_EQ(BlockingPopup.getCount(), before);
        }
    }
}

TEST_F(CNetworkHandlersTest, EachConfirmationClosesTheOldestWorkingMessage)
{
    const std::size_t before = BlockingPopup.getCount();
    dispatch(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, LOCALUI, 1, LOCAL);
    dispatch(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, REMOTEUI, 0, 7);
    EXPECT_EQ(BlockingPopup.getCount(), before + 2);
    // Requests are counted, not merged: two displays asking leave two working messages and two
    // confirmations to wait for.
    EXPECT_EQ(HideInLocalNetworkHandler.pending(), 2u);
    const auto passed = toNwm(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0].u32Client, 0u);
    EXPECT_EQ(passed[1].u32Client, 0u);

    // An answer for one display only is no confirmation.
    clearAll();
    // Client 7 is addressed alone, so the answer is passed to that display and both messages stay
    // open.
    dispatch(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, NWMGR, 1, 7);
    EXPECT_EQ(HideInLocalNetworkHandler.pending(), 2u);
    ASSERT_EQ(m_Displays.sent.size(), 1u);
    EXPECT_EQ(m_Displays.sent[0].eWay, zeltest::CRecordingDisplays::TO_CLIENT);

    // Client 0 makes this a confirmation. Each one takes away exactly one working message: pending
    // goes from 2 to 1 here and to 0 with the next.
    dispatch(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, NWMGR, 1, 0);
    EXPECT_EQ(HideInLocalNetworkHandler.pending(), 1u);
    EXPECT_EQ(BlockingPopup.getCount(), before + 1);
    dispatch(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, NWMGR, 0, 0);
    EXPECT_EQ(HideInLocalNetworkHandler.pending(), 0u);
    EXPECT_EQ(BlockingPopup.getCount(), before);
    // Nothing was cleared since the answer to client 7, so that one and the two confirmations add
    // up to 3.
    EXPECT_EQ(toDisplays(CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK).size(), 3u);
}

TEST_F(CNetworkHandlersTest, TheNetworkManagersAvailabilitySetsTheStateBitAndAsksForTheTelemetry)
{
    // The state bit is the inverse of the value: 0 sets NM_NOT_AVAILABLE, and the 1 further down
    // clears it.
    dispatch(CParams::NM_AVAILABLE, NWMGR, 0);
    EXPECT_EQ(globalStateBRequests(), (std::vector<uint64_t>{CGlobalStateSetB::NM_NOT_AVAILABLE}));
    ASSERT_EQ(toDisplays(CParams::NM_AVAILABLE).size(), 1u);
    EXPECT_EQ(toDisplays(CParams::NM_AVAILABLE)[0].u32(), 0u);
    // Every update status shows as starting while it is away.
    EXPECT_EQ(toDisplays(CParams::FW_UPDATE_STATUS_UI).back().u32(),
              static_cast<uint32_t>(CFirmwareUpdateStatusUI::IS_STARTING));
    // The feed is requested under FOR_NWM, so that the answer can be told from one meant for a
    // display.
    const auto feed = toMf(CParams::PARAM_REQUEST);
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].u32(), static_cast<uint32_t>(CParams::SOH_DATA_FOR_TELEMETRY_FEED));
    EXPECT_EQ(feed[0].u32Client, FOR_NWM);
    EXPECT_EQ(toNwm(CParams::STORAGE_DEVICE_CURRENT).size(), 1u);

    clearAll();
    dispatch(CParams::NM_AVAILABLE, NWMGR, 1);
    EXPECT_EQ(globalStateBRequests(),
              (std::vector<uint64_t>{static_cast<uint64_t>(CGlobalStateSetB::NM_NOT_AVAILABLE) << 32}));
    // The measurement program asking gets the bit again; a display the value.
    clearAll();
    // The measurement program is answered with a set or clear request for its state bits, not with
    // NM_AVAILABLE itself.
    request(CParams::NM_AVAILABLE, MFCORECTL, 3);
    EXPECT_EQ(globalStateBRequests().size(), 1u);
    request(CParams::NM_AVAILABLE, LOCALUI, LOCAL);
    const auto answer = toDisplays(CParams::NM_AVAILABLE);
    ASSERT_EQ(answer.size(), 1u);
    // The 1 dispatched before was kept, and the answer goes to the asking display only.
    EXPECT_EQ(answer[0].u32(), 1u);
    EXPECT_EQ(answer[0].u32Client, LOCAL);
}

TEST_F(CNetworkHandlersTest, TheWatchdogSettingAnsweredForTheNetworkManagerReachesOnlyIt)
{
    // The network manager's question is handed on to the measurement program with FOR_NWM as
    // client. The answer below carries the same number and therefore passes the displays by.
    request(CParams::NM_CONNECTION_WATCHDOG_ACTIVE, NWMGR);
    const auto asked = toMf(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32Client, FOR_NWM);
    clearAll();
    dispatch(CParams::NM_CONNECTION_WATCHDOG_ACTIVE, MFCORECTL, 1, FOR_NWM);
    EXPECT_EQ(toNwm(CParams::NM_CONNECTION_WATCHDOG_ACTIVE).size(), 1u);
    EXPECT_TRUE(m_Displays.sent.empty());
    // The answer to a display goes to it and to the network manager.
    dispatch(CParams::NM_CONNECTION_WATCHDOG_ACTIVE, MFCORECTL, 1, LOCAL);
    // Counted without clearing in between: one message from the answer marked FOR_NWM and one from
    // the answer to the display.
    EXPECT_EQ(toNwm(CParams::NM_CONNECTION_WATCHDOG_ACTIVE).size(), 2u);
    ASSERT_EQ(toDisplays(CParams::NM_CONNECTION_WATCHDOG_ACTIVE).size(), 1u);
    EXPECT_EQ(toDisplays(CParams::NM_CONNECTION_WATCHDOG_ACTIVE)[0].u32Client, LOCAL);
}

TEST_F(CNetworkHandlersTest, TheWatchdogPopupClosesThirtySecondsAfterItBecameVisible)
{
    // The periodic-event thread driven tick by tick; its expiries reach the
    // core receiver, which hands them to the handlers.
    zeltest::CRecordingReceiver core{OSCORE};
    // The lambda gives the same recorder for every thread number, so each expiry ends up in core.
    // It captures core by reference, which must therefore be declared earlier.
    CPeriodicEvent timers(PEVENT, OSCORE, [&](EThreadXID) -> CThreadCommBase* { return &core; });
    zeltest::SSystemServiceTestObjects objects = zeltest::systemServiceTestObjects();
    objects.pPeriodicEvent = &timers;
    objects.pCore = &core;
    // Declared last and so destroyed first, while timers and core still exist.
    zeltest::CTestObjectsScope scope(objects);

    // Another popup is in front: the watchdog's waits and keeps no timer.
    const uint32_t u32Other = PopupManager.storePopup(CPopupWindow::STORAGE_READ_ONLY, nullptr, nullptr);
    dispatch(CParams::NM_OPEN_CONN_WATCHDOG_POPUP, ROOTSVC, 1);
    // The request is passed to the measurement program at once, even though the popup itself still
    // has to wait.
    EXPECT_EQ(toMf(CParams::NM_OPEN_CONN_WATCHDOG_POPUP).size(), 1u);
    // A tick comes before each look at the timer, so that a start or stop already asked for has
    // been taken in.
    timers.tick();
    EXPECT_EQ(timers.getTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP), nullptr);

    // The other one answered: the watchdog's shows, its 30 s start.
    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, (static_cast<uint64_t>(u32Other) << 32) | CPopupButton::OK, LOCAL);
    // The answer named the instance in its high word, so it closed the storage popup and the
    // waiting watchdog popup moved up.
    ASSERT_TRUE(PopupManager.isPopupOpen());
    timers.tick();
    const CPeriodicEvent::STimer* pTimer = timers.getTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP);
    ASSERT_NE(pTimer, nullptr);
    // The delay counts ticks of 100 ms: 300 x 0.1 s = 30 s.
    EXPECT_EQ(pTimer->u32Delay, 300u);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_ONE_SHOT);

    int iTicks = 0;
    // The limit of 400 ends the loop if the timer never expires; the check for 300 then fails.
    // Reading taken() does not empty it, so the expiry can be read again after the loop.
    while (core.taken().empty() && iTicks < 400)
    {
        timers.tick();
        ++iTicks;
    }
    // The tick that took in the start request is not counted; the 300 begin after it.
    EXPECT_EQ(iTicks, 300);
    const auto fired = core.taken();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].u32Id, static_cast<uint32_t>(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP));
    // The recorder only collects, so the expiry is handed to the handler here by hand.
    dispatch(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP, PEVENT, 0);
    // Covers the waiting popups as well as the open one.
    EXPECT_TRUE(PopupManager.areAllPopupsClosed());
    timers.tick();
    EXPECT_EQ(timers.getTimer(CParams::NM_CLOSE_CONN_WATCHDOG_POPUP), nullptr);
}

TEST_F(CNetworkHandlersTest, StateOfHealthAndScreenshotAnswersReachTheirReceivers)
{
    // The clock source is the root service's: asked there, answered from there.
    request(CParams::SOH_CLOCK_SOURCE_STATUS, MFCORECTL, 0);
    const auto asked = toRoot(CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::SOH_CLOCK_SOURCE_STATUS));
    // No early answer from the memory: the measurement program gets a value only once the root
    // service has replied.
    EXPECT_TRUE(m_MfCore.taken().empty());
    dispatch(CParams::SOH_CLOCK_SOURCE_STATUS, ROOTSVC, 2);  // GPS
    auto answer = toMf(CParams::SOH_CLOCK_SOURCE_STATUS);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].u32(), 2u);
    // The reply is relayed and also kept in the parameter memory.
    EXPECT_EQ(ParamData.getUint32Value(CParams::SOH_CLOCK_SOURCE_STATUS), 2u);

    // The telemetry feed, byte for byte.
    std::vector<uint8_t> feed(384);
    // The bytes run 1 to 255, then 0, then 1 again, ending at 128 for byte 384. Neighbouring bytes
    // differ, so a shifted or shortened copy is noticed.
    std::iota(feed.begin(), feed.end(), uint8_t{1});
    dispatchPayload(CParams::SOH_DATA_FOR_TELEMETRY_FEED, MFCORECTL, feed, FOR_NWM);
    const auto relayed = toNwm(CParams::SOH_DATA_FOR_TELEMETRY_FEED);
    ASSERT_EQ(relayed.size(), 1u);
    // The relayed buffer may be longer than the feed, so only the feed's own length is compared.
    ASSERT_GE(relayed[0].payload.size(), feed.size());
    EXPECT_TRUE(std::equal(feed.begin(), feed.end(), relayed[0].payload.begin()));

    dispatch(CParams::STORE_SCREEN_SHOT_SUCCESS, MFCORECTL, 1, 0);
    const auto shot = m_Displays.sent;
    ASSERT_EQ(shot.size(), 1u);
    // Client 0 stands for all displays, so a single message goes out to everyone.
    EXPECT_EQ(shot[0].eWay, zeltest::CRecordingDisplays::TO_ALL);
    EXPECT_EQ(shot[0].msg.u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT_SUCCESS));
}
}  // namespace
}  // namespace network_handlers_test
