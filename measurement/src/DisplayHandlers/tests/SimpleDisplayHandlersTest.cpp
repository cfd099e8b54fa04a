// The small display handlers driven as the displays, the system service, the
// software-test tool and the signal processing drive them.

#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreTestSupport.h"
#include "DisplayHandlers/SimpleDisplayHandlers.h"
#include "RuntimeEnv.h"
#include "pevent/PeriodicEvent.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace simple_display_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Registers the global handlers with the dispatcher and records what they send, on the links to
// displays and peers as well as in three thread queues. The handlers and the parameter memory
// outlive a single test, so the constructor puts the values that matter back to a known start.
class CSimpleDisplayHandlersTest : public CCoreTest
{
protected:
    CSimpleDisplayHandlersTest()
    {
        // Must come before the registration loop, because LostMessageInfo registers its timer
        // through this pointer.
        setCoreTimers(&m_Timers);
        // A handler gets messages from dispatch only if it is in this list. The watchdog pop-up
        // handler, which would start the silent stop, and the brightness handler are not.
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &LostMessageInfo, &OverloadHandler, &SimpleUiReflectHandler, &WebServerHandler,
                 &ConnectionWatchdogTimeoutHandler, &ConnectionWatchdogActiveHandler, &DiskMsgQMaxHandler,
                 &GlobalVisibilityOffHandler, &CursorIncrementHandler, &CursorPositionHandler, &ShutDownRequestHandler,
                 &DeviceNameHandler, &ScreenLockToggleRedirect, &AudioRecDisabledHandler, &DatabaseChangedHandler})
            p->registerObjectToDispatcher();
        watchQueue(m_Dsp);
        watchQueue(m_PostProc);
        watchQueue(m_Recording);
        // The counter starts at 0, since the lost-message test expects exact totals.
        setStored(CParams::MSG_Q_LOST_COUNTER, 0);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        // Drops whatever the set-up sent, so that a test sees only its own messages.
        m_Links.clear();
    }
    ~CSimpleDisplayHandlersTest() override
    {
        // m_Timers is destroyed right after this body, so the global pointer to it has to go
        // first.
        setCoreTimers(nullptr);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
    }

    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        // The payload is freed as soon as the handler returns. A handler that passed the message
        // on without copying it would leave the receiver with a freed payload.
        msg.freePayload();
    }
    static void from(EThreadXID eFrom, CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg = messageFrom(eFrom, eId, u32Value, u32Client);
        dispatch(msg);
    }
    // (id, value, client) of what reached one display or peer.
    std::vector<std::vector<uint32_t>> sentTo(EThreadXID eTo) const
    {
        std::vector<std::vector<uint32_t>> out;
        for (const SSent& s : m_Links.to(eTo))
            out.push_back({s.u32Id, s.low(), s.u32Client});
        return out;
    }
    // Leaves out the client id, for checks where only the order of ids and their values count.
    static std::vector<std::pair<uint32_t, uint32_t>> idsAndValues(std::vector<SSent> aSent)
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : aSent)
            out.emplace_back(s.u32Id, s.low());
        return out;
    }
    static void touchLostMarker()
    {
        // Has to name the same file that CLostMessageInfo removes, or no step would ever be
        // counted. The handler looks only at whether the file exists, not at its content.
        const std::filesystem::path marker = RuntimeEnv::path("/unpriv_shm/messages_lost");
        std::filesystem::create_directories(marker.parent_path());
        std::ofstream(marker).put('\n');
    }

    // The lookup knows only the core's queue; any other thread gets a null pointer.
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
    // The comma expression calls the queue accessor first and then passes just the name to the
    // reader. The two readers below work the same way.
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};
}  // namespace

TEST_F(CSimpleDisplayHandlersTest, LostMessagesCountOncePerTickAndShowFromTheSecond)
{
    m_Timers.tick();
    const CPeriodicEvent::STimer* pTimer = m_Timers.getTimer(CParams::MSG_Q_LOST_COUNTER);
    ASSERT_NE(pTimer, nullptr);
    // The period of 5000 ms is held as 50 units, so one unit is 100 ms.
    EXPECT_EQ(pTimer->u32Delay, 50u);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);

    struct SStep
    {
        int iMarkers;  // touched before the tick
        uint32_t u32Stored;
        bool bShown;
    };
    // Two markers before a tick are one file and so count as one step: the stored value goes 0, 1,
    // 1, 2, 3. The third step has no marker and changes nothing. The value is shown only from 2
    // on, and only in a step that counted.
    const SStep kaSteps[] = {{0, 0, false}, {2, 1, false}, {0, 1, false}, {1, 2, true}, {3, 3, true}};
    for (const SStep& step : kaSteps)
    {
        SCOPED_TRACE(step.u32Stored);
        m_Links.clear();
        for (int i = 0; i < step.iMarkers; ++i)
            touchLostMarker();
        // The tick is dispatched directly as a message from the timer, so the test does not wait 5
        // s.
        from(PEVENT, CParams::MSG_Q_LOST_COUNTER, 0);
        EXPECT_EQ(ParamData.getValue(CParams::MSG_Q_LOST_COUNTER), step.u32Stored);
        // Holds in the steps without a marker too, and shows that a counted marker cannot be
        // counted again.
        EXPECT_FALSE(std::filesystem::exists(RuntimeEnv::path("/unpriv_shm/messages_lost")));
        const auto aShown = sentTo(LOCALUI);
        EXPECT_EQ(aShown, step.bShown ? (std::vector<std::vector<uint32_t>>{{CParams::MSG_Q_LOST_COUNTER,
                                                                              step.u32Stored, CLIENT_ID_LOCAL_UI}})
                                      : std::vector<std::vector<uint32_t>>{});
    }
}

TEST_F(CSimpleDisplayHandlersTest, ScreenLockFromTheRemoteDisplayLocksTheLocalOne)
{
    // A toggle from the local display ends in the handler: nothing goes out on any link.
    from(LOCALUI, CParams::SCREEN_LOCK_TOGGLE, 1, CLIENT_ID_LOCAL_UI);
    EXPECT_TRUE(m_Links.all().empty());
    from(REMOTEUI, CParams::SCREEN_LOCK_TOGGLE, 1, 0x20003);
    // The remote client 0x20003 is replaced by the id of the local display.
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{{CParams::SCREEN_LOCK_TOGGLE, 1, 0x00010000}}));
    EXPECT_TRUE(sentTo(REMOTEUI).empty());
}

TEST_F(CSimpleDisplayHandlersTest, TheDatabaseChangedMarkIsAnsweredOnceAndCleared)
{
    // One minus the stored value turns 0 into 1 and 1 into 0, so the set is a real change whatever
    // value an earlier test left.
    from(LOCALUI, CParams::SLM_TRAFFIC_LIGHT_ON, 1 - ParamData.getValue(CParams::SLM_TRAFFIC_LIGHT_ON),
         CLIENT_ID_LOCAL_UI);
    m_Links.clear();
    // The first answer is 1 and clears the mark, so the second, with no change in between, is 0.
    DatabaseChangedHandler.handleUiRequest(CParams::DATA_BASE_HAS_CHANGED, CLIENT_ID_LOCAL_UI);
    DatabaseChangedHandler.handleUiRequest(CParams::DATA_BASE_HAS_CHANGED, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{{CParams::DATA_BASE_HAS_CHANGED, 1, 0x10000},
                                                                   {CParams::DATA_BASE_HAS_CHANGED, 0, 0x10000}}));
}

TEST_F(CSimpleDisplayHandlersTest, TheCursorFollowsTheModeOfTheFunction)
{
    struct SCase
    {
        CMeasFunction::Enum eFunction;
        uint32_t u32Mode;  // the function's stored mode, where it has one
        CParams::Enum eStoredIn;  // UNDEF: automatic, nothing stored
    };
    // STIPA and reverberation time have no mode setting: the 0 in their rows has no effect and
    // their position is stored as in manual mode. STIPA uses the SLM setting. The other two
    // functions appear once in each mode.
    const SCase kaCases[] = {
        {CMeasFunction::STIPA, 0, CParams::SLM_SPECTRUM_CURSOR_POSITION},
        {CMeasFunction::REVERBERATION_TIME, 0, CParams::RT60_CURSOR_POSITION},
        {CMeasFunction::SOUND_INSULATION, 1, CParams::SI_CURSOR_POSITION},
        {CMeasFunction::SOUND_INSULATION, 0, CParams::UNDEF},
        {CMeasFunction::SLM, 1, CParams::SLM_SPECTRUM_CURSOR_POSITION},
        {CMeasFunction::SLM, 0, CParams::UNDEF},
    };
    // Raised before use, so the six cases send 8 to 13. None of these equals the 3 or the 42 used
    // below, and a position left over from the case before cannot pass for the new one.
    uint32_t u32Position = 7;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.eFunction << " mode " << c.u32Mode);
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        // Both modes get the row's value, though the handler reads only that of the active
        // function.
        setStored(CParams::SLM_SPECTRUM_CURSOR_MODE, c.u32Mode);
        setStored(CParams::SI_SPECTRUM_CURSOR_MODE, c.u32Mode);
        // All three settings start at 3, so a store into the wrong one shows up.
        for (CParams::Enum eId :
             {CParams::SLM_SPECTRUM_CURSOR_POSITION, CParams::RT60_CURSOR_POSITION, CParams::SI_CURSOR_POSITION})
            setStored(eId, 3);
        m_Links.clear();
        ++u32Position;
        from(DSP, CParams::CURSOR_POSITION, u32Position);
        // In manual mode exactly one setting takes the new position. In automatic mode all three
        // stay at 3, since UNDEF matches none of them.
        for (CParams::Enum eId :
             {CParams::SLM_SPECTRUM_CURSOR_POSITION, CParams::RT60_CURSOR_POSITION, CParams::SI_CURSOR_POSITION})
            EXPECT_EQ(ParamData.getValue(eId), eId == c.eStoredIn ? u32Position : 3u);
        // The displays get the position in both modes, under the id it arrived with.
        EXPECT_EQ(sentTo(LOCALUI),
                  (std::vector<std::vector<uint32_t>>{{CParams::CURSOR_POSITION, u32Position, 0x10000}}));
        // A display asks: manual answers the stored setting, automatic the
        // last position.
        if (c.eStoredIn != CParams::UNDEF)
            setStored(c.eStoredIn, 42);
        m_Links.clear();
        // The 42 written above differs from the last position, so the answer tells which source
        // was used: 42 in manual mode, the last position in automatic.
        CursorPositionHandler.handleUiRequest(CParams::CURSOR_POSITION, CLIENT_ID_LOCAL_UI);
        EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{
                                       {CParams::CURSOR_POSITION, c.eStoredIn != CParams::UNDEF ? 42u : u32Position,
                                        0x10000}}));
    }
}

TEST_F(CSimpleDisplayHandlersTest, GlobalVisibilityOffSwitchesEveryViewOffInBothThreads)
{
    // The value 1 is ignored; what goes out is 0 for each view.
    from(PAVOCORE, CParams::STREAM_VISIBILITY_GLOBAL_OFF, 1);
    const std::vector<std::pair<uint32_t, uint32_t>> kaExpected = {
        {CParams::SLM_SPECTRUM_VISIBLE, 0},         {CParams::SLM_XT_CHART_VISIBLE, 0},
        {CParams::SLM_PANEL_1_VISIBLE, 0},          {CParams::RT60_LIVE_VISIBLE, 0},
        {CParams::RT60_TIME_VISIBLE, 0},            {CParams::RT60_TABLE_VISIBLE, 0},
        {CParams::SI_RATING_VISIBLE, 0},            {CParams::SI_SPECTRUM_VISIBLE, 0},
        {CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 0}, {CParams::STIPA_MTF_SCREEN_VISIBLE, 0},
        {CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE, 0},
    };
    // The vectors are compared in order, so this list has to follow the order of m_aeVisibilities.
    // A view added there must be added here too.
    EXPECT_EQ(idsAndValues(m_Dsp.takeAll()), kaExpected);
    EXPECT_EQ(idsAndValues(m_PostProc.takeAll()), kaExpected);
}

TEST_F(CSimpleDisplayHandlersTest, StoresReflectionsAndForwards)
{
    // A display's setting is stored and shown everywhere.
    from(LOCALUI, CParams::SLM_PANEL_LAYOUT, 2, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_PANEL_LAYOUT), 2u);
    // One send to all displays arrives with client 0 at the remote display and with 0x10000 at the
    // local one.
    EXPECT_EQ(sentTo(REMOTEUI), (std::vector<std::vector<uint32_t>>{{CParams::SLM_PANEL_LAYOUT, 2, 0}}));
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{{CParams::SLM_PANEL_LAYOUT, 2, 0x10000}}));

    // Overload from the signal processing, shown and kept for a request.
    m_Links.clear();
    from(DSP, CParams::MEASUREMENT_OVERLOAD, 1);
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{{CParams::MEASUREMENT_OVERLOAD, 1, 0x10000}}));
    m_Links.clear();
    // COverloadHandler has no request method of its own, so the inherited one answers, with the
    // value stored above.
    OverloadHandler.handleUiRequest(CParams::MEASUREMENT_OVERLOAD, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{{CParams::MEASUREMENT_OVERLOAD, 1, 0x10000}}));

    // To the system service: the web server's setting for every client, a
    // display's shutdown request, the watchdog's time-out; the watchdog's
    // state is stored and goes back.
    m_Links.clear();
    from(SWTEST, CParams::WEB_OFF_ON, 1, 0x30001);
    from(LOCALUI, CParams::SYSTEM_SHUT_DOWN_REQUEST, 1, CLIENT_ID_LOCAL_UI);
    from(SWTEST, CParams::NM_CONNECTION_WATCHDOG_TIMEOUT, 300);
    from(PAVOCORE, CParams::NM_CONNECTION_WATCHDOG_ACTIVE, 1);
    // Listed in the order of sending. The web setting loses its client 0x30001 and goes out with
    // 0, the shutdown request keeps the local display's id, and the last two were sent with the
    // default client 0.
    EXPECT_EQ(sentTo(PAVOCORE), (std::vector<std::vector<uint32_t>>{
                                    {CParams::WEB_OFF_ON, 1, 0},
                                    {CParams::SYSTEM_SHUT_DOWN_REQUEST, 1, CLIENT_ID_LOCAL_UI},
                                    {CParams::NM_CONNECTION_WATCHDOG_TIMEOUT, 300, 0},
                                    {CParams::NM_CONNECTION_WATCHDOG_ACTIVE, 1, 0}}));
    EXPECT_EQ(ParamData.getValue(CParams::NM_CONNECTION_WATCHDOG_ACTIVE), 1u);

    // The audio-recording lock: stored and in bit 23 of word A.
    for (const uint32_t u32Value : {1u, 0u})
    {
        // First 1, then 0, so the clearing starts from a bit that is really set.
        from(PAVOCORE, CParams::AUDIO_REC_PERMANENTLY_DISABLED, u32Value);
        EXPECT_EQ(GlobalStateA.isSet(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED), u32Value == 1);
        EXPECT_EQ(ParamData.getValue(CParams::AUDIO_REC_PERMANENTLY_DISABLED), u32Value);
    }

    // The device name is stored, and the recording thread gets its copy.
    const char acName[] = "Hall 3";
    const uint32_t u32Size = ParamData.getSize(CParams::DEVICE_NAME);
    hheapobj_t h = hheapobj_t::alloc(u32Size);
    ASSERT_NE(h.dataptr(), nullptr);
    // The payload has the full size of the parameter; zeroing it ends the name and leaves no
    // undefined bytes behind it.
    std::memset(h.dataptr(), 0, u32Size);
    std::memcpy(h.dataptr(), acName, std::min<std::size_t>(sizeof(acName), u32Size));
    CStdMsg name(CParams::DEVICE_NAME, PAVOCORE, h);
    // Frees the payload of name, so the check of the recording queue below works on the copy the
    // handler made.
    dispatch(name);
    // Filled with x, so neither the text nor its terminating zero can come from the buffer itself.
    std::vector<char> acStored(u32Size, 'x');
    ParamData.get(CParams::DEVICE_NAME, acStored.data(), u32Size);
    EXPECT_STREQ(acStored.data(), "Hall 3");
    const std::vector<SSent> aToRecording = m_Recording.takeAll();
    ASSERT_EQ(aToRecording.size(), 1u);
    EXPECT_EQ(aToRecording[0].u32Id, static_cast<uint32_t>(CParams::DEVICE_NAME));
    EXPECT_STREQ(reinterpret_cast<const char*>(aToRecording[0].au8Payload.data()), "Hall 3");

    // The recording queue's high-water mark: asked, then reset.
    m_Links.clear();
    // Read after the queue was emptied: taking messages out does not lower the maximum, so the
    // device name still counts.
    const int iHighWater = ICommQSRecording()->getMaxNumOfMsgs();
    EXPECT_GE(iHighWater, 1);  // the device name was in the queue
    DiskMsgQMaxHandler.handleUiRequest(CParams::DISK_MSG_Q_MAX, CLIENT_ID_LOCAL_UI);
    // The 1 sent here is ignored: the maximum is reset and the displays are told 0.
    from(LOCALUI, CParams::DISK_MSG_Q_MAX, 1, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(sentTo(LOCALUI), (std::vector<std::vector<uint32_t>>{
                                   {CParams::DISK_MSG_Q_MAX, static_cast<uint32_t>(iHighWater), 0x10000},
                                   {CParams::DISK_MSG_Q_MAX, 0, 0x10000}}));
    // The queue itself is asked as well, since the 0 sent to the displays is a constant and does
    // not prove the reset.
    EXPECT_EQ(ICommQSRecording()->getMaxNumOfMsgs(), 0);
}
}  // namespace simple_display_handlers_test
