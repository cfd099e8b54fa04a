// The core's handlers of the remote service, each message dispatched as the
// core thread dispatches it: what the remote service is answered (captured
// at its data pair's peer), what reaches the signal processing, the sensor
// thread and the system service, and what the stored settings become.

#include "Core/Remote/RemoteServiceHandlers.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Core/ThrdParamAndStatus.h"
#include "DefaultValue.h"
#include "Identity/TaManager.h"
#include "Payloads/HealthBattery.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"

#include <gtest/gtest.h>

#include <vector>

namespace remote_service_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using P = CParams;
using RE = CRemoteResponseError;

// Messages enter through dispatch(). What they cause is then read back by parameter id from the
// captured links, the signal processing's queue and the two queues watched here.
class CRemoteServiceHandlersTest : public CRunStatusTest
{
protected:
    CRemoteServiceHandlersTest()
    {
        // The dispatch table must be filled before the first handleParam(), which picks the
        // handler from it.
        CThrdParamAndStatus::initDispatchTable();
        watchQueue(m_Sensor);
        watchQueue(m_PostProc);
        // Whatever the set-up itself has sent is thrown away here, so that a test's counts cover
        // only its own messages.
        m_Dsp.drain();
        m_Links.clear();
    }
    // Type approval mode lives in a global object that outlives the fixture. Switching it off here
    // keeps a test that ends early from handing the mode on to the next one.
    ~CRemoteServiceHandlersTest() override { TaManagerObj.setTaMode(false); }

    // The sender is part of the input: the same service is reached with KOLT for a request and
    // with PAVOCORE for the system service's result.
    void dispatch(EThreadXID eFrom, P::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(eFrom, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // The codes of the remote service's set answers for a parameter.
    std::vector<uint32_t> answersFor(P::Enum eId) const
    {
        // A set answer carries the parameter in its low half and the response code in its high
        // half. All matches are returned, so comparing with a one-element vector also catches a
        // second answer.
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(KOLT))
            if (s.u32Id == P::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(eId))
                au32.push_back(s.high());
        return au32;
    }
    std::vector<SSent> fromQueue(CQueueReader& queue, P::Enum eId)
    {
        // takeAll() empties the queue, and messages with other ids are dropped along with it. Each
        // call therefore sees only what arrived since the last one, and two ids of the same batch
        // can't be fetched by two calls.
        std::vector<SSent> out;
        for (SSent& s : queue.takeAll())
            if (s.u32Id == eId)
                out.push_back(std::move(s));
        return out;
    }

    // The comma expression calls the accessor first and discards its result, so the queue has been
    // touched before the reader gets its name.
    CQueueReader m_Sensor{(ICommQSSensorData(), "qorQueueSensorData")};
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};

// The reset has two phases: the command only starts a silent stop, and the settings change and the
// answer goes out when the signal processing reports the stop.
TEST_F(CRemoteServiceHandlersTest, ARemoteResetKeepsWhatMustStayAndAnswersOnceTheMeasurementHasStopped)
{
    using G = CGlidingTime;
    // The first four values must survive the reset, the next three must not. The measurement
    // function ends as the level meter either way, so only the message to the system service shows
    // that it was handled.
    setStored(P::TIME_ZONE, 42);
    setStored(P::APPERANCE_LANGUAGE, 1);
    setStored(P::M8_DIGI_IO_PIN2, 1);
    setStored(P::SENSOR_SERIAL_NUMBER, 12345);
    setStored(P::AUTO_SAVE_MODE, 1);
    setStored(P::SLM_RECORDING_ON, 1);
    setStored(P::SLM_GLIDLEQ_1, G::MINUTES_30);
    setStored(P::MEAS_FUNCTION, CMeasFunction::SLM);
    startMeasurement();
    takeDspEvents();
    // The start has sent messages of its own. Without this the exact lists expected at the end
    // could contain them.
    m_Links.clear();

    // With a measurement running nothing may be answered or reset yet. The sliding time still
    // being 30 minutes shows that the defaults have not been applied early.
    dispatch(KOLT, P::REMOTE_STAR_RESET, 0);
    EXPECT_TRUE(SilentStop.isActive());
    EXPECT_TRUE(answersFor(P::REMOTE_STAR_RESET).empty()) << "answered before the stop";
    EXPECT_EQ(ParamData.getValue(P::TIME_ZONE), 42u);
    EXPECT_EQ(ParamData.getValue(P::SLM_GLIDLEQ_1), static_cast<uint32_t>(G::MINUTES_30)) << "reset before the stop";

    // The stop event completes the waiting reset within this call, so the answer and the new
    // values can be checked right after it.
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(answersFor(P::REMOTE_STAR_RESET), std::vector<uint32_t>{RE::OK});
    // Kept.
    EXPECT_EQ(ParamData.getValue(P::TIME_ZONE), 42u);
    EXPECT_EQ(ParamData.getValue(P::APPERANCE_LANGUAGE), 1u);
    EXPECT_EQ(ParamData.getValue(P::M8_DIGI_IO_PIN2), 1u);
    EXPECT_EQ(ParamData.getValue(P::SENSOR_SERIAL_NUMBER), 12345u);
    // Defaults, and the three of the reset's own table.
    uint32_t u32Default = 0;
    // The expected value is looked up, not written out, so a changed default does not break the
    // test.
    CDefaultValue::get(P::SLM_GLIDLEQ_1, &u32Default, sizeof(u32Default));
    EXPECT_EQ(ParamData.getValue(P::SLM_GLIDLEQ_1), u32Default);
    EXPECT_EQ(ParamData.getValue(P::AUTO_SAVE_MODE), 0u);
    EXPECT_EQ(ParamData.getValue(P::SLM_RECORDING_ON), 0u);
    // The test never stored a value for this one, so the check covers just the value after the
    // reset.
    EXPECT_EQ(ParamData.getValue(P::SLM_RECORDING_INTERVAL_UI), 0u);
    // The level meter, told to the system service; the displays start over.
    EXPECT_EQ(ParamData.getValue(P::MEAS_FUNCTION), static_cast<uint32_t>(CMeasFunction::SLM));
    // The system service is told although the function was the level meter before.
    EXPECT_EQ(sentValues(PAVOCORE, P::MEAS_FUNCTION), std::vector<uint32_t>{CMeasFunction::SLM});
    EXPECT_EQ(sentValues(LOCALUI, P::CORE_IS_STARTED), std::vector<uint32_t>{0});
}

// A refusal is checked from both sides: the remote service gets the code, and the thread or
// service that would have done the work gets nothing.
TEST_F(CRemoteServiceHandlersTest, RefusedCommandsAreAnsweredWithTheirCode)
{
    // Reverberation times only while the function is reverberation time.
    setStored(P::MEAS_FUNCTION, CMeasFunction::SLM);
    // The same request with the same value is sent under both functions, so only the measurement
    // function can make the difference.
    dispatch(KOLT, P::RT60_REM_AVERAGE_REQUEST, 3);
    EXPECT_EQ(answersFor(P::RT60_REM_AVERAGE_REQUEST), std::vector<uint32_t>{RE::NOT_REVERBERATION_TIME_MEAS_FUNC});
    EXPECT_TRUE(fromQueue(m_PostProc, P::RT60_REM_AVERAGE_REQUEST).empty());
    setStored(P::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    dispatch(KOLT, P::RT60_REM_AVERAGE_REQUEST, 3);
    // Accepted, the request is passed on to the post-processing queue.
    EXPECT_EQ(fromQueue(m_PostProc, P::RT60_REM_AVERAGE_REQUEST).size(), 1u);
    setStored(P::MEAS_FUNCTION, CMeasFunction::SLM);

    // The clock: not while measuring, not in type approval; else the system
    // service sets it and its result is the answer.
    m_Links.clear();
    // Each of the next three cases changes one condition: measuring, type approval, then neither.
    startMeasurement();
    dispatch(KOLT, P::REMOTE_SYSTEM_SET_DATE_TIME, 1714557600);
    EXPECT_EQ(answersFor(P::REMOTE_SYSTEM_SET_DATE_TIME), std::vector<uint32_t>{RE::MEASUREMENT_IS_RUNNING});
    EXPECT_TRUE(sentValues(PAVOCORE, P::REMOTE_SYSTEM_SET_DATE_TIME).empty());
    // The run status must be back at rest, or the following cases would still be answered with
    // MEASUREMENT_IS_RUNNING.
    resetRunStatus();

    m_Links.clear();
    TaManagerObj.setTaMode(true);
    // No measurement runs any more, so this refusal comes from the type approval mode alone.
    dispatch(KOLT, P::REMOTE_SYSTEM_SET_DATE_TIME, 1714557600);
    EXPECT_EQ(answersFor(P::REMOTE_SYSTEM_SET_DATE_TIME), std::vector<uint32_t>{RE::SYSTEM_SET_DATETIME_NOT_ALLOWED});
    TaManagerObj.setTaMode(false);

    m_Links.clear();
    // With both obstacles gone the time goes to the system service unchanged, and the remote
    // service hears nothing until the result is in.
    dispatch(KOLT, P::REMOTE_SYSTEM_SET_DATE_TIME, 1714557600);
    EXPECT_EQ(sentValues(PAVOCORE, P::REMOTE_SYSTEM_SET_DATE_TIME), std::vector<uint32_t>{1714557600});
    EXPECT_TRUE(answersFor(P::REMOTE_SYSTEM_SET_DATE_TIME).empty());
    // The system service's result numbers are translated into response codes: 0 becomes OK, 1 the
    // failure and 2 the refusal, the same code that type approval gives directly.
    const struct
    {
        uint32_t u32Result;
        uint32_t u32Code;
    } aResults[] = {{0, RE::OK}, {1, RE::SYSTEM_SET_DATETIME_FAILED}, {2, RE::SYSTEM_SET_DATETIME_NOT_ALLOWED}};
    for (const auto& r : aResults)
    {
        m_Links.clear();
        // The result arrives under an id of its own, yet the answer must name the original
        // request, because that is what the remote service is waiting for.
        dispatch(PAVOCORE, P::REMOTE_SYSTEM_SET_DATE_TIME_RESPONSE, r.u32Result);
        EXPECT_EQ(answersFor(P::REMOTE_SYSTEM_SET_DATE_TIME), std::vector<uint32_t>{r.u32Code}) << r.u32Result;
    }
}

TEST_F(CRemoteServiceHandlersTest, TheLogFormatIsAnsweredToTheRemoteServiceWhoeverSetsIt)
{
    // The local display sets the format here, and the remote service still gets an OK for it.
    dispatch(LOCALUI, P::SLM_RECORDING_LOGFILE_FORMAT, 1);
    EXPECT_EQ(answersFor(P::SLM_RECORDING_LOGFILE_FORMAT), std::vector<uint32_t>{RE::OK});
    EXPECT_EQ(ParamData.getValue(P::SLM_RECORDING_LOGFILE_FORMAT), 1u);
    // The global state bit follows the value: 1 sets it, and the 0 sent below clears it again.
    EXPECT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::BINARY_LOG_FORMAT));
    // Without clearing, the second check would find two answers, the first one included.
    m_Links.clear();
    dispatch(KOLT, P::SLM_RECORDING_LOGFILE_FORMAT, 0);
    EXPECT_EQ(answersFor(P::SLM_RECORDING_LOGFILE_FORMAT), std::vector<uint32_t>{RE::OK});
    EXPECT_FALSE(GlobalStateA.isSet(CGlobalStateSetA::BINARY_LOG_FORMAT));
}

TEST_F(CRemoteServiceHandlersTest, TheStateOfHealthIsAnsweredWithItsWholeRecord)
{
    // This answer has its own message id and is no set response, so answersFor() would not find it
    // and the captured messages are searched directly.
    dispatch(KOLT, P::SOH_REMOTE_REQUEST_DATA, 0);
    std::vector<SSent> answers;
    for (const SSent& s : m_Links.to(KOLT))
        if (s.u32Id == P::REMOTE_STATE_OF_HEALTH_RESPONSE)
            answers.push_back(s);
    // An ASSERT, since the next line indexes the first answer.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].au8Payload.size(), 384u);
    // Ties the number to the structure at compile time: a member added to the record breaks the
    // build here, not just the size check above.
    static_assert(sizeof(CRecordingStateOfHealthData::SData) == 384);
}

// Towards the sensor the relayed value is compared. On the way back only the arrival of one
// message per id is checked.
TEST_F(CRemoteServiceHandlersTest, SensorServiceMessagesAreRelayedUnchangedBothWays)
{
    const P::Enum aeToSensor[] = {
        P::SENSOR_VMD_PAGE_REQUEST,
        P::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY,
        P::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY,
        P::SENSOR_TEMPERATURE_QUERY,
        P::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY,
        P::SENSOR_VMD_SYNC,
    };
    for (const P::Enum eId : aeToSensor)
    {
        SCOPED_TRACE(P::m_pi8ParamNameTable[eId]);
        // Both 16-bit halves of the value are non-zero, so a relay that cut off or swapped one of
        // them would be noticed.
        dispatch(KOLT, eId, 0x00020001);
        // Reading the queue in each round also empties it, so a message can't be counted for the
        // next id.
        const std::vector<SSent> got = fromQueue(m_Sensor, eId);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].low(), 0x00020001u);
    }
    EXPECT_TRUE(answersFor(P::SENSOR_VMD_PAGE_REQUEST).empty()) << "the sensor thread answers, not the relay";

    const P::Enum aeToRemote[] = {P::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA, P::SENSOR_TEMPERATURE_QUERY_RESPONSE,
                                  P::SENSOR_VMD_PAGE_RESPONSE, P::REMOTE_SET_RESPONSE};
    for (const P::Enum eId : aeToRemote)
    {
        SCOPED_TRACE(P::m_pi8ParamNameTable[eId]);
        m_Links.clear();
        // The payload gets the size that the type table gives for this parameter, so the message
        // looks like one the sensor thread would send.
        const hheapobj_t h =
            hheapobj_t::alloc(CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eId])->getSizeOfBasicType());
        std::memset(h.dataptr(), 0, h.getAllocatedSize());
        CStdMsg msg(eId, SENSORDATA, h);
        // A set response travels as a plain 64-bit value, not as a payload. The block allocated
        // above is returned to the heap because the rebuilt message no longer refers to it. The
        // value has the parameter in its low half and 0 in its high half.
        if (eId == P::REMOTE_SET_RESPONSE)
        {
            h.free();
            msg = CStdMsg(eId, SENSORDATA, static_cast<uint64_t>(P::SENSOR_VMD_SYNC));
        }
        ParamDispatchTabObj.handleParam(msg, "test");
        std::vector<SSent> got;
        for (const SSent& s : m_Links.to(KOLT))
            if (s.u32Id == eId)
                got.push_back(s);
        EXPECT_EQ(got.size(), 1u);
    }
}

// Each request asks for one level or spectrum. It is either forwarded to the signal processing, in
// some cases under another level type, or refused with PARAMETER_NOT_AVAILABLE.
TEST_F(CRemoteServiceHandlersTest, LevelRequestsAreCheckedAgainstTheirLogTypes)
{
    using L = CSlmLevelType;
    using S = CSlmSpectrumSignalSelect;
    // For a forwarded row the last column is the type that must arrive. LAEQ asked since the start
    // arrives as LAEQ_LOG_ABS, while LAF stays LAF. For a refused row that column is not read.
    const struct
    {
        P::Enum eRequest;
        uint32_t u32Asked;
        bool bForwarded;
        uint32_t u32Forwarded;
    } aCases[] = {
        // Since the start, the equivalent levels as their running values.
        {P::SLM_REM_WB_REQUEST_ABS, L::LAEQ, true, L::LAEQ_LOG_ABS},
        {P::SLM_REM_WB_REQUEST_ABS, L::LAEQ_K1, true, L::LAEQ_K1_LOG_ABS},
        {P::SLM_REM_WB_REQUEST_ABS, L::LCEQ, true, L::LCEQ_LOG_ABS},
        {P::SLM_REM_WB_REQUEST_ABS, L::LCEQ_K2, true, L::LCEQ_K2_LOG_ABS},
        {P::SLM_REM_WB_REQUEST_ABS, L::LZEQ, true, L::LZEQ_LOG_ABS},
        {P::SLM_REM_WB_REQUEST_ABS, L::LAF, true, L::LAF},
        {P::SLM_REM_WB_REQUEST_ABS, L::OFF_STD, false, 0},  // the empty selection
        // Interval values exist only for the levels logged per interval.
        {P::SLM_REM_WB_REQUEST_DT, L::LAEQ, true, L::LAEQ},
        {P::SLM_REM_WB_REQUEST_DT, L::LAEQ_LOG_ABS, false, 0},
        {P::SLM_REM_SPECTRUM_REQUEST_ABS, S::MAX, true, S::MAX},
        {P::SLM_REM_SPECTRUM_REQUEST_ABS, S::LIVE, true, S::LIVE},
        {P::SLM_REM_SPECTRUM_REQUEST_ABS, S::OFF, false, 0},
        {P::SLM_REM_SPECTRUM_REQUEST_DT, S::MAX, true, S::MAX},
        {P::SLM_REM_SPECTRUM_REQUEST_DT, S::LIVE, false, 0},
    };
    // All the rows are run with the level meter as the measurement function.
    setStored(P::MEAS_FUNCTION, CMeasFunction::SLM);
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::string(P::m_pi8ParamNameTable[c.eRequest]) + " " + std::to_string(c.u32Asked));
        m_Links.clear();
        dispatch(KOLT, c.eRequest, c.u32Asked);
        // This also takes the request out of the queue, so each row starts with an empty one.
        const std::vector<SSent> toDsp = fromQueue(m_Dsp, c.eRequest);
        if (c.bForwarded)
        {
            // Forwarded and answered exclude each other: a request that was passed on gets no set
            // answer from the core, otherwise the remote service would see two replies.
            ASSERT_EQ(toDsp.size(), 1u);
            EXPECT_EQ(toDsp[0].low(), c.u32Forwarded);
            EXPECT_TRUE(answersFor(c.eRequest).empty()) << "the signal processing answers";
        }
        else
        {
            // A refused request must not reach the signal processing, as its result would follow
            // the refusal.
            EXPECT_TRUE(toDsp.empty());
            EXPECT_EQ(answersFor(c.eRequest), std::vector<uint32_t>{RE::PARAMETER_NOT_AVAILABLE});
        }
    }
    // The results go to the remote service as they came.
    for (const P::Enum eResult : {P::SLM_REM_WB_RESULT, P::SLM_REM_SPECTRUM_RESULT})
    {
        m_Links.clear();
        const unsigned u32Size = CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eResult])->getSizeOfBasicType();
        const hheapobj_t h = hheapobj_t::alloc(u32Size);
        std::memset(h.dataptr(), 0, u32Size);
        // Only the first float gets a recognisable value, the rest of the record stays zero. That
        // is enough to see that the content was relayed and not just the message id.
        static_cast<float*>(h.dataptr())[0] = 94.03f;
        CStdMsg msg(eResult, DSP, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        std::vector<SSent> got;
        for (const SSent& s : m_Links.to(KOLT))
            if (s.u32Id == eResult)
                got.push_back(s);
        ASSERT_EQ(got.size(), 1u);
        float f = 0.0f;
        // The captured payload is a row of bytes, so the float is copied out and not read through
        // a cast pointer.
        std::memcpy(&f, got[0].au8Payload.data(), sizeof(f));
        EXPECT_FLOAT_EQ(f, 94.03f);
    }
}
}  // namespace

namespace
{
// The announcement may come more than once, for example after the service was restarted. Each one
// has to work, but the state is sent out only when it changes.
TEST_F(CRemoteServiceHandlersTest, TheRemoteServiceCountsAsAvailableFromItsFirstAnnouncement)
{
    // The initial state has the service marked as not available. The ASSERT makes sure of that, as
    // the test would otherwise pass without the bit ever being cleared.
    CGlobalStateInit::exec();
    ASSERT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::REMOTE_SERVICE_NOT_AVAILABLE));
    // A value other than 0 lets the check below tell the stored setting from an empty message.
    setStored(P::M8_DIGI_IO_PIN2, 1);
    m_Dsp.drain();
    m_Links.clear();

    for (int iAnnouncement = 0; iAnnouncement < 2; ++iAnnouncement)
    {
        SCOPED_TRACE(iAnnouncement);
        // The announcement comes from REMCORSOCK and not from KOLT, the sender of the requests in
        // the other tests.
        dispatch(REMCORSOCK, P::REMOTE_HAS_STARTED, 0);
        EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::REMOTE_SERVICE_NOT_AVAILABLE));
        // The pin setting is sent again with every announcement, including the second one that
        // changes no state.
        const std::vector<SSent> pin2 = fromQueue(m_Dsp, P::M8_DIGI_IO_PIN2);
        ASSERT_EQ(pin2.size(), 1u);
        EXPECT_EQ(pin2[0].low(), 1u);
        // The word changed with the first announcement only.
        EXPECT_EQ(sentValues(PAVOCORE, P::GLOBAL_STATE_SET_B).size(), iAnnouncement == 0 ? 1u : 0u);
        // The second round must count only its own messages, or the global state of the first
        // would be found again.
        m_Links.clear();
    }
}
}  // namespace
}  // namespace remote_service_handlers_test
