// The core's outbox: each target of its table reaches its own receiver, with
// the sender MFCORE, and the checks of the targets that have one come first.

#include "Core/CoreOutbox.h"
#include "Core/ClientIds.h"
#include "Core/CoreParamHandler.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "MeasFcnOfParams.h"
#include "ParamDataTypes.h"
#include "ValueSets/MeasFunction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace core_outbox_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The first parameter of the table that is wanted.
CParams::Enum firstParam(bool (*fWanted)(CParams::Enum eId))
{
    for (uint32_t u32Id = 0; u32Id < CParams::ENUM_N; ++u32Id)
        if (fWanted(static_cast<CParams::Enum>(u32Id)))
            return static_cast<CParams::Enum>(u32Id);
    return CParams::UNDEF;
}
// A plain 32-bit value of every measurement function that may leave the
// program: the signal processing always takes it.
const CParams::Enum kForDsp = firstParam([](CParams::Enum eId) {
    return CParams::m_eDataTypeTable[eId] == CParamDataTypes::DT_Uint32 &&
           CParams::m_u32IdTable[eId] != CParams::NO_ID &&
           CMeasFcnOfParams::m_MeasFunctionTable[eId] == CMeasFcnOfParams::ALL_MEAS_FUNCTIONS;
});
// A plain 32-bit value that the software-test tool knows by its debug id.
const CParams::Enum kForSwTest = firstParam([](CParams::Enum eId) {
    return CParams::m_eDataTypeTable[eId] == CParamDataTypes::DT_Uint32 &&
           CParams::getDbgIdFromEnum(eId) != 0xFFFFFFFFu;
});
// A parameter of the reverberation time, which the signal processing does
// not take while the level meter is the function.
const CParams::Enum kNotForDsp = firstParam(
    [](CParams::Enum eId) { return CMeasFcnOfParams::m_MeasFunctionTable[eId] == CMeasFunction::REVERBERATION_TIME; });

class CCoreOutboxTest : public CCoreTest
{
protected:
    CCoreOutboxTest()
    {
        for (auto& [eId, reader] : m_Queues)
            watchQueue(reader);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    }

    void SetUp() override
    {
        CCoreTest::SetUp();
        ASSERT_NE(kForDsp, CParams::UNDEF);
        ASSERT_NE(kNotForDsp, CParams::UNDEF);
        ASSERT_NE(kForSwTest, CParams::UNDEF);
    }
    ~CCoreOutboxTest() override { CCoreParamHandler::m_RemoteResponseError = CRemoteResponseError::OK; }

    // Where each message went: a queue of the program by its thread id, or a
    // link or display as the capture saw it.
    std::vector<std::pair<EThreadXID, uint32_t>> arrivals()
    {
        std::vector<std::pair<EThreadXID, uint32_t>> result;
        for (auto& [eId, reader] : m_Queues)
            for (const SSent& s : reader.takeAll())
            {
                EXPECT_EQ(s.u32Source, static_cast<uint32_t>(MFCORE));
                result.emplace_back(eId, s.low());
            }
        for (const SSent& s : m_Links.all())
            result.emplace_back(s.eTo, s.low());
        m_Links.clear();
        return result;
    }

    // The program's queue threads, built before their queues are read.
    bool m_bBuilt = (ICommQSDsp(), ICommQSPostProcedures(), ICommQSRecording(), ICommQSSensorData(), ICommQSM8OneWire(),
                     ICommQSVoiceNoteRec(), ICommQSAccessoryExpl(), true);
    std::map<EThreadXID, CQueueReader> m_Queues = [] {
        std::map<EThreadXID, CQueueReader> queues;
        for (const auto& [eId, pszQueue] :
             std::vector<std::pair<EThreadXID, const char*>>{{DSP, "/qorQueueSignalProc"},
                                                             {POSTPROC, "/qorQueuePostProc"},
                                                             {REC, "/qorQueueRecording"},
                                                             {SENSORDATA, "/qorQueueSensorData"},
                                                             {M8ONEWIRE, "/qorQueueM8OneWire"},
                                                             {VOICNOTREC, "/qorQueueVoiceNoteRec"},
                                                             {ACCESSEXPL, "/qorQueueAccessoryExpl"}})
            queues.try_emplace(eId, pszQueue);
        return queues;
    }();
};

TEST_F(CCoreOutboxTest, EachTargetReachesItsOwnReceiver)
{
    struct SCase
    {
        CCoreOutbox::ETarget eTarget;
        uint32_t u32Client;
        std::vector<EThreadXID> aeArrivesAt;
    };
    const SCase aCases[] = {
        {CCoreOutbox::UI, CLIENT_ID_LOCAL_UI, {LOCALUI}},
        {CCoreOutbox::UI, 5, {REMOTEUI}},
        {CCoreOutbox::ALL_UIS, 5, {REMOTEUI, LOCALUI}},
        {CCoreOutbox::ALL_UIS_EXCEPT_CLIENT, CLIENT_ID_LOCAL_UI, {REMOTEUI}},
        {CCoreOutbox::DSP, 0, {DSP}},
        {CCoreOutbox::DSP_BYPASS_CHECKS, 0, {DSP}},
        {CCoreOutbox::POST_PROC, 0, {POSTPROC}},
        {CCoreOutbox::POST_PROC_BYPASS_CHECKS, 0, {POSTPROC}},
        {CCoreOutbox::RECORDING, 0, {REC}},
        {CCoreOutbox::RECORDING_QUEUE, 0, {REC}},
        {CCoreOutbox::VMD, 0, {SENSORDATA}},
        {CCoreOutbox::M8_ONE_WIRE, 0, {M8ONEWIRE}},
        {CCoreOutbox::VOICE_NOTE_REC, 0, {VOICNOTREC}},
        {CCoreOutbox::ACCESSORY_EXPLORER, 0, {ACCESSEXPL}},
        {CCoreOutbox::ASCII_REMOTE, 0, {KOLT}},
        {CCoreOutbox::ASCII_REMOTE_CONTROL, 0, {KOLTCTL}},
        {CCoreOutbox::ASCII_REMOTE_CONFIG, 0, {KOLTCONFIG}},
        {CCoreOutbox::KOLT_CORE, 0, {REMCORSOCK}},
        {CCoreOutbox::PAVO_CORE, 0, {PAVOCORE}},
        {CCoreOutbox::ROOT_SERVICE, 0, {PAVOCORE}},
        {CCoreOutbox::SW_TEST, 0, {SWTEST}},
        {CCoreOutbox::NOISE_LOC, 0, {NOISELOC}},
    };
    uint32_t u32Value = 100;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(static_cast<int>(c.eTarget));
        ++u32Value;
        // the outbox names the sender
        // The remote service's core takes only its weather messages; the
        // debug command passes whatever the link's state.
        const CParams::Enum eId = c.eTarget == CCoreOutbox::SW_TEST    ? kForSwTest
                                  : c.eTarget == CCoreOutbox::KOLT_CORE ? CParams::WEATHER_DEBUG_CMD
                                                                        : kForDsp;
        CStdMsg msg(eId, LOCALUI, u32Value);
        msg.setClient(c.u32Client);
        CoreOutbox.send(c.eTarget, msg);
        std::vector<std::pair<EThreadXID, uint32_t>> expected;
        for (EThreadXID eTo : c.aeArrivesAt)
            expected.emplace_back(eTo, u32Value);
        EXPECT_EQ(arrivals(), expected);
    }
}

TEST_F(CCoreOutboxTest, TheChecksOfTheSignalProcessingTargetsComeFirst)
{
    struct SCase
    {
        const char* pszWhat;
        CCoreOutbox::ETarget eTarget;
        CParams::Enum eId;
        CRemoteResponseError::Enum eInProgress;
        bool bArrives;
    };
    const SCase aCases[] = {
        {"a parameter of the DSP", CCoreOutbox::DSP, kForDsp, CRemoteResponseError::OK, true},
        {"a display setting", CCoreOutbox::DSP, kNotForDsp, CRemoteResponseError::OK, false},
        {"a refused set", CCoreOutbox::DSP, kForDsp, CRemoteResponseError::OUT_OF_RANGE, false},
        {"a refused set, bypassing", CCoreOutbox::DSP_BYPASS_CHECKS, kNotForDsp, CRemoteResponseError::OUT_OF_RANGE,
         true},
        {"post-processing: a display setting", CCoreOutbox::POST_PROC, kNotForDsp, CRemoteResponseError::OK, false},
        {"post-processing ignores the refusal", CCoreOutbox::POST_PROC, kForDsp, CRemoteResponseError::OUT_OF_RANGE,
         true},
        {"post-processing, bypassing", CCoreOutbox::POST_PROC_BYPASS_CHECKS, kNotForDsp, CRemoteResponseError::OK,
         true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CCoreParamHandler::m_RemoteResponseError = c.eInProgress;
        CStdMsg msg(c.eId, MFCORE, 7u);
        EXPECT_EQ(CoreOutbox.send(c.eTarget, msg), c.bArrives ? 0 : -1);
        EXPECT_EQ(arrivals().size(), c.bArrives ? 1u : 0u);
    }
}
}  // namespace
}  // namespace core_outbox_test
