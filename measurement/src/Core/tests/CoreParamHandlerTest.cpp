/*
 * Checks how the core's parameter handlers treat a message: which operation its sender leads to,
 * what is stored, what the displays see and which result code a remote sender gets back. Small
 * handlers derived from CCoreParamHandler are mostly driven directly through handleParam(), and
 * the results are read from ParamData, the shadow memory, the log capture and the link capture.
 * Two further tests cover the fill level of the recording queue and two handlers that claim one
 * parameter. Measuring state, global state and load state are shared by the whole process, so each
 * test sets what it needs and the fixture puts them back.
 */
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/ClientIds.h"
#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <string>

namespace core_param_handler_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Keeps every default operation of the base.
class CDefaultsOnlyHandler final : public CCoreParamHandler
{
public:
    // Claims no parameter: the tests call handleParam() on the object itself, so the dispatch
    // table is not involved.
    bool registerObjectToDispatcher() override { return true; }
};

// Refuses a change while measuring by keeping the stored value.
class CRefusingHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return true; }
    void handleUiParam(CStdMsg& msg) override
    {
        // Must come before the store. With 1 stored and 3 sent during a measurement, the message
        // is changed to carry 1, so the next call stores and shows 1 and the sender's display
        // falls back to it.
        overwriteWithCurrentValueIfRunning(msg);
        storeAndSendToAllUis(msg);
    }
};

// Limits the value to 10 without saying why.
class CClampingHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return true; }
    void handleUiParam(CStdMsg& msg) override
    {
        // Changes the message without reporting an error. 50 becomes 10, and the sender is still
        // expected to get OUT_OF_RANGE, so the base has to notice the difference by itself.
        if (msg.getUInt() > 10)
            msg.setUInt(10);
        storeAndSendToAllUis(msg);
    }
};

enum class EHandler
{
    DEFAULTS_ONLY,
    REFUSING,
    CLAMPING,
};

// One set and its expected outcome: the first part prepares the state, the fields from eAnsweredOn
// on are compared afterwards.
struct SResultCase
{
    const char* pszName;
    EHandler eHandler;
    EThreadXID eFrom;
    bool bMeasuring;
    uint32_t u32GlobalStateA;
    // Copied to m_iLoading; any value but 0 means that a configuration load is in progress.
    int iConfigLoading;
    uint32_t u32Sent;
    // What answers the set, and on which link (UNKNOWN: no answer at all).
    EThreadXID eAnsweredOn;
    // Not looked at when eAnsweredOn is UNKNOWN.
    CRemoteResponseError::Enum eCode;
    // The value in ParamData, not in the shadow: a configuration set during a load leaves this one
    // alone.
    uint32_t u32StoredAfter;
};

// SLM_K_SET_MEAS_TIME belongs to the level meter, the active function here;
// its stored value is 1 before each case.
constexpr CParams::Enum kParam = CParams::SLM_K_SET_MEAS_TIME;
// Differs from each value the cases send (3, 7 and 50), so an unchanged parameter can be told from
// a stored one.
constexpr uint32_t kStored = 1;
constexpr uint32_t kIdle = CGlobalStateSetA::INITIAL;
// The initial state with bit 16 set as well. It must block a change just as a running measurement
// does, even with the measurement itself stopped.
constexpr uint32_t kSeriesActive = CGlobalStateSetA::INITIAL | (1u << 16);

const SResultCase kaResultCases[] = {
    {"display set without handler", EHandler::DEFAULTS_ONLY, LOCALUI, false, kIdle, 0, 3, UNKNOWN,
     CRemoteResponseError::NOT_IMPLEMENTED, kStored},
    {"remote set without handler", EHandler::DEFAULTS_ONLY, KOLT, false, kIdle, 0, 3, KOLT,
     CRemoteResponseError::NOT_IMPLEMENTED, kStored},
    {"remote set while measuring", EHandler::REFUSING, KOLT, true, kIdle, 0, 3, KOLT,
     CRemoteResponseError::MEASUREMENT_IS_RUNNING, kStored},
    {"remote set while a series is active", EHandler::REFUSING, KOLT, false, kSeriesActive, 0, 3, KOLT,
     CRemoteResponseError::MEASUREMENT_IS_RUNNING, kStored},
    {"remote set while stopped", EHandler::REFUSING, KOLT, false, kIdle, 0, 3, KOLT, CRemoteResponseError::OK, 3},
    {"remote set silently limited", EHandler::CLAMPING, KOLT, false, kIdle, 0, 50, KOLT,
     CRemoteResponseError::OUT_OF_RANGE, 10},
    {"remote set within the limit", EHandler::CLAMPING, KOLT, false, kIdle, 0, 7, KOLT, CRemoteResponseError::OK, 7},
    {"configuration set outside a load", EHandler::DEFAULTS_ONLY, KOLTCONFIG, false, kIdle, 0, 3, KOLTCONFIG,
     CRemoteResponseError::CFG_NOT_IN_LOADING_STATE, kStored},
    {"configuration set during a load", EHandler::DEFAULTS_ONLY, KOLTCONFIG, false, kIdle, 1, 3, KOLTCONFIG,
     CRemoteResponseError::OK, kStored},
};

class CCoreParamHandlerTest : public CCoreTest
{
protected:
    CCoreParamHandlerTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(kParam, kStored);
    }
    // Undoes process-wide state that would otherwise leak into the next test. It runs even when an
    // ASSERT has left the test body early.
    ~CCoreParamHandlerTest() override
    {
        setMeasurementRunning(false);
        ConfigurationLoadStatusObj.m_iLoading = 0;
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
    }
};
}  // namespace

TEST_F(CCoreParamHandlerTest, AnswersEverySetWithItsResultCode)
{
    CDefaultsOnlyHandler defaultsOnly;
    CRefusingHandler refusing;
    CClampingHandler clamping;
    for (const SResultCase& c : kaResultCases)
    {
        SCOPED_TRACE(c.pszName);
        // Every case starts from the same stored and shadow values, so the rows do not depend on
        // their order.
        setStored(kParam, kStored);
        ShadowParamData.setValueToDefault(kParam);
        uint32_t u32ShadowBefore = 0;
        // The default is read back rather than assumed, as the value that a rejected configuration
        // set must leave in place.
        ShadowParamData.at(kParam).element().get(&u32ShadowBefore, sizeof(u32ShadowBefore));
        setMeasurementRunning(c.bMeasuring);
        GlobalStateA.setWord(c.u32GlobalStateA);
        ConfigurationLoadStatusObj.m_iLoading = c.iConfigLoading;
        // Cleared last, after the state has been prepared, so that only what handleParam() causes
        // is counted.
        m_Links.clear();
        m_Log.clear();

        // The casts give the branches one common type; the conditional operator cannot find the
        // shared base of two different derived classes by itself.
        CCoreParamHandler& handler = c.eHandler == EHandler::DEFAULTS_ONLY ? static_cast<CCoreParamHandler&>(defaultsOnly)
                                     : c.eHandler == EHandler::REFUSING    ? static_cast<CCoreParamHandler&>(refusing)
                                                                           : static_cast<CCoreParamHandler&>(clamping);
        CStdMsg msg = messageFrom(c.eFrom, kParam, c.u32Sent);
        handler.handleParam(msg);

        std::vector<SSent> answers;
        // The capture also holds what went to the displays, so only the answers to a set are
        // picked out.
        for (const SSent& s : m_Links.all())
            if (s.u32Id == CParams::REMOTE_SET_RESPONSE)
                answers.push_back(s);
        if (c.eAnsweredOn == UNKNOWN)
        {
            EXPECT_TRUE(answers.empty());
        }
        else
        {
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0].eTo, c.eAnsweredOn);
            // A datagram does not carry its sender and the capture reports 0 for it, so the source
            // can be compared only for other receivers.
            if (!isSocketPeer(answers[0].eTo))
            {
                EXPECT_EQ(answers[0].u32Source, static_cast<uint32_t>(MFCORE));
            }
            // The answer packs two words into one 64-bit value: the parameter in the low half, the
            // result code in the high half.
            EXPECT_EQ(answers[0].low(), static_cast<uint32_t>(kParam));
            EXPECT_EQ(answers[0].high(), static_cast<uint32_t>(c.eCode));
        }
        EXPECT_EQ(ParamData.getValue(kParam), c.u32StoredAfter);

        // A configuration set uses the same handler but must not end in handleUiParam, hence no
        // warning for it.
        const bool bDefaults = c.eHandler == EHandler::DEFAULTS_ONLY && c.eFrom != KOLTCONFIG;
        EXPECT_EQ(m_Log.count(WARNING, "handleUiParam id not implemented for parameter SLM_K_SET_MEAS_TIME"),
                  bDefaults ? 1u : 0u);
        if (c.eFrom == KOLTCONFIG)
        {
            // A configuration set goes to the shadow, and only during a load.
            uint32_t u32Shadow = 0;
            ShadowParamData.at(kParam).element().get(&u32Shadow, sizeof(u32Shadow));
            // During the load the shadow takes the 3 that was sent while ParamData keeps 1;
            // outside a load the shadow stays as it was.
            EXPECT_EQ(u32Shadow, c.iConfigLoading != 0 ? c.u32Sent : u32ShadowBefore);
        }
    }
}

TEST_F(CCoreParamHandlerTest, ARefusedChangeShowsTheStoredValueAndGoesNoFurther)
{
    CRefusingHandler refusing;
    setMeasurementRunning(true);
    // Drops whatever the start of the measurement sent, so that exactly one message is left to
    // find.
    m_Links.clear();
    CStdMsg msg = messageFrom(LOCALUI, kParam, 3, CLIENT_ID_LOCAL_UI);
    refusing.handleParam(msg);

    // A message to all displays is captured twice, once for REMOTEUI and once for LOCALUI; looking
    // at one of them is enough.
    const std::vector<SSent> shown = m_Links.to(REMOTEUI);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].u32Client, 0u);  // every display
    EXPECT_EQ(shown[0].low(), kStored);
    EXPECT_TRUE(m_Links.to(KOLT).empty());  // a display set gets no remote answer
}

TEST_F(CCoreParamHandlerTest, SendersWithoutAnOperationAreLoggedByName)
{
    struct SRoute
    {
        EThreadXID eFrom;
        const char* pszOperation;
    };
    // Pairs each sender with the operation that must name itself in the log. The last two rows,
    // UNKNOWN and a number used as a thread id, check that an unexpected sender ends in
    // doNotHandleThis.
    const SRoute kaRoutes[] = {
        {MAIN, "doNotHandleThis"},           {MFCORE, "doNotHandleThis"},
        {DSP, "handleDspParam"},             {VOICNOTREC, "handleVoiceNoteRecParam"},
        {REC, "handleRecordingParam"},       {MTRACE, "doNotHandleThis"},
        {XLRPLUGDET, "doNotHandleThis"},     {SENSORDATA, "handleHardwareParam"},
        {PEVENT, "handlePeriodicParam"},     {SWTEST, "handleSwTestParam"},
        {KOLTCTL, "handleAsciiRemoteControlParam"}, {PAVOCORE, "handlePavoCoreParam"},
        {WEATHER, "handleWeatherSensorParam"}, {HPJEVENT, "doNotHandleThis"},
        {POSTPROC, "handlePostProcParam"},   {REMSTREAM, "doNotHandleThis"},
        {REMCORSOCK, "handleKoltRemoteCoreParam"}, {SOHADC, "handleSohAdcDataParam"},
        {TANDPDATA, "doNotHandleThis"},      {LIVEDATA, "handleLumexLivaDataParam"},
        {NOISELOC, "handleNoiseLocParam"},   {M8ONEWIRE, "handleM8OneWireParam"},
        {ACCESSEXPL, "handleAccessoryExplParam"}, {DSPWORKER, "doNotHandleThis"},
        {UNKNOWN, "doNotHandleThis"},        {static_cast<EThreadXID>(77), "doNotHandleThis"},
    };
    CDefaultsOnlyHandler handler;
    for (const SRoute& route : kaRoutes)
    {
        SCOPED_TRACE(CThreadBaseData::getThreadName(route.eFrom));
        m_Log.clear();
        CStdMsg msg = messageFrom(route.eFrom, CParams::DECIMAL_SEPARATOR, 1);
        handler.handleParam(msg);
        EXPECT_EQ(m_Log.count(WARNING, std::string(route.pszOperation) +
                                           " id not implemented for parameter DECIMAL_SEPARATOR"),
                  1u);
        // The total is checked too, so a message that reached a second operation or logged
        // anything more would fail.
        EXPECT_EQ(m_Log.records().size(), 1u);
    }
}

TEST_F(CCoreParamHandlerTest, ARecordStopsTheMeasurementOnlyWhenTheRecordingQueueIsNearlyFull)
{
    // The recording thread is not running in this test: its queue only fills.
    ICommQSRecording();
    // Opens an existing queue and does not create one, so the call above has to build it first.
    CQueueReader reader("qorQueueRecording");
    ASSERT_TRUE(reader.isOpen()) << reader.whyNotOpen();
    // The counts below start from an empty queue.
    reader.drain();
    long lDepth = 0;
    CThreadCommBase::QUEUE_INFO info{};
    ASSERT_EQ(ICommQSRecording()->getQueueInfo(&info), 0);
    lDepth = info.i32QueueDepth;
    // Without room beyond the stop level the warning could not be reached, so the test is skipped
    // instead of failing on a limit of the machine.
    if (lDepth <= CCoreOutbox::RECORDING_QUEUE_STOP_FILL + 1)
        GTEST_SKIP() << "this machine allows only " << lDepth << " messages per queue";

    // A record as the signal processing sends it through the core, and one
    // straight into the queue.
    struct SRecorder
    {
        void record(uint32_t u32Value)
        {
            CStdMsg msg(CParams::SLM_RECORDING_WB_DATA, DSP, u32Value);
            CoreOutbox.sendToRecording(msg);
        }
        // Adds a record without checking the fill level, which lets the test raise the level by
        // one unnoticed.
        void recordDirect(uint32_t u32Value) { CoreOutbox.sendToRecording(CParams::SLM_RECORDING_WB_DATA, u32Value); }
    } recorder;
    setMeasurementRunning(true);
    const char* pszStop = "Stopping measurement because of disk performance problem";

    // While these are sent, the level seen before each record runs from 0 to one below the limit.
    for (uint32_t i = 0; i < CCoreOutbox::RECORDING_QUEUE_STOP_FILL; ++i)
        recorder.record(i);
    EXPECT_EQ(m_Log.count(WARNING, pszStop), 0u);
    recorder.record(0);  // 1386 were waiting: not yet
    EXPECT_EQ(m_Log.count(WARNING, pszStop), 0u);
    recorder.recordDirect(0);  // the direct form never looks
    EXPECT_EQ(m_Log.count(WARNING, pszStop), 0u);
    // The loop, the next record and the direct one add up: 1386 + 1 + 1 = 1388. The level is
    // judged before the record itself is added.
    recorder.record(0);  // 1388 waiting
    EXPECT_EQ(m_Log.count(WARNING, pszStop), 1u);

    // Every record went to the recording thread, stop or no stop.
    EXPECT_EQ(reader.takeAll().size(), CCoreOutbox::RECORDING_QUEUE_STOP_FILL + 3u);
}

namespace
{
// Two objects that claim the same parameter; built in this order.
class CClaimingHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NC_RESULT_NAME); }
};
// Objects at namespace scope in one source file are built in the order of their definitions, so
// swapping these two lines would change which one wins.
CClaimingHandler FirstClaim;
CClaimingHandler SecondClaim;
}  // namespace

TEST_F(CCoreParamHandlerTest, TheFirstConstructedHandlerKeepsAContestedParameter)
{
    int iSecondIndex = -1;
    int i = 0;
    // The index depends on how many handlers the program links in and in which order they were
    // built, so it is looked up in the list instead of being fixed.
    for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj(), ++i)
        if (p == &SecondClaim)
            iSecondIndex = i;
    ASSERT_GE(iSecondIndex, 0);

    // Lets the handlers in the list register; the second claim finds the parameter taken and is
    // refused.
    CThrdParamAndStatus::initDispatchTable();
    EXPECT_EQ(ParamDispatchTabObj.getObj(CParams::NC_RESULT_NAME), &FirstClaim);
    EXPECT_EQ(m_Log.count(ERROR, "parameter NC_RESULT_NAME is already registered to dispatcher"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "could not register parameter object at index " + std::to_string(iSecondIndex) +
                                     " to core dispatcher"),
              1u);
    // The same text without an index: no other handler of the program may fail to register.
    EXPECT_EQ(m_Log.count(ERROR, "could not register parameter object at index"), 1u);
}

// Another process holds the settings database: the remote set is in force at
// once, its answer says the store refused it for now, and the value reaches
// the database when the lock ends.
TEST_F(CCoreParamHandlerTest, ARemoteSetTheLockedDatabaseRefusesIsInForceAndSaysSo)
{
    // No measurement runs here, so this handler simply stores what it is sent.
    CRefusingHandler refusing;
    // The database, its table and the row exist; nothing is owed.
    ParamData.writePendingToDataBase();
    setStored(kParam, 3);
    // Ends on 1, so the 2 sent below is a real change that has to be written.
    setStored(kParam, 1);
    ASSERT_FALSE(ParamData.hasPendingDataBaseWrites());
    // Taken only after the row has been written, since the lock keeps this process from writing to
    // the file.
    CDatabaseLockedElsewhere lock((m_Root / "/root/ZelCore.sqlite3").string());
    ASSERT_TRUE(lock.isLocked());
    m_Links.clear();
    CStdMsg msg = messageFrom(KOLT, kParam, 2);
    refusing.handleParam(msg);
    std::vector<SSent> answers;
    for (const SSent& s : m_Links.all())
        if (s.u32Id == CParams::REMOTE_SET_RESPONSE)
            answers.push_back(s);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].high(), static_cast<uint32_t>(CRemoteResponseError::INTERNAL_MEMORY_ERROR));
    // The refused write does not undo the set: memory holds 2 while the database still has the old
    // value.
    EXPECT_EQ(ParamData.getValue(kParam), 2u);

    lock.release();
    EXPECT_EQ(ParamData.writePendingToDataBase(), 0u);
    uint32_t u32Stored = 0;
    // Asks the database rather than ParamData, which has held 2 all along and would prove nothing.
    ASSERT_TRUE(CParamPersistHandler(kParam).getValue(&u32Stored));
    EXPECT_EQ(u32Stored, 2u);

    // With the database free again, a set is the plain OK.
    m_Links.clear();
    // 3 differs from the 2 now stored, so this set also has something to write.
    CStdMsg again = messageFrom(KOLT, kParam, 3);
    refusing.handleParam(again);
    // The first answer is still in the list and would make the count 2.
    answers.clear();
    for (const SSent& s : m_Links.all())
        if (s.u32Id == CParams::REMOTE_SET_RESPONSE)
            answers.push_back(s);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].high(), static_cast<uint32_t>(CRemoteResponseError::OK));
}
}  // namespace core_param_handler_test
