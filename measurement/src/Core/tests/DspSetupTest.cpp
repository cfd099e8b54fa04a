#include "Core/ClientIds.h"
#include "Core/DspSetup/DspSetupHandlers.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/Recording/SlmResultDataStorage.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/StartupSync/StartupSync.h"
#include "Core/Stipa/StipaResults.h"
#include "Core/ThreadAccessors.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace dsp_setup_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// A list that cycles through three parameters: two from the memory, one
// answered by its handler (global state B, whose word the memory does not
// hold).
template <unsigned N>
class CCyclingList final : public CDspInitBase
{
public:
    static constexpr CParams::Enum kaCycle[] = {CParams::SENSOR_SERIAL_NUMBER, CParams::SENSOR_MODEL_NUMBER,
                                                CParams::GLOBAL_STATE_SET_B};
    CParams::Enum getParam(unsigned i) const override { return i < N ? kaCycle[i % 3] : CParams::UNDEF; }
    unsigned getNumOfParams() const override { return N; }
};

class CDspSetupTest : public CCoreTest
{
protected:
    CDspSetupTest()
    {
        ParamRequestHandler.registerObjectToDispatcher();
        GlobalStateB.registerObjectToDispatcher();
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &SlmDspSetupHandler, &RT60DspSetupHandler, &SiDspSetupHandler, &StipaDspSetupHandler,
                 &SimpleForwardToDspHandler, &BlockRunningForwardToDspHandler})
            p->registerObjectToDispatcher();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, COffOn::OFF);
        setStored(CParams::SENSOR_SERIAL_NUMBER, 11);
        setStored(CParams::SENSOR_MODEL_NUMBER, 22);
        GlobalStateB.setWord(0x1021);
        watchQueue(m_Dsp);
        watchQueue(m_PostProc);
    }
    ~CDspSetupTest() override { setMeasurementRunning(false); }

    void dspRequests(CParams::Enum eSetup)
    {
        CStdMsg msg = messageFrom(DSP, CParams::PARAM_REQUEST, eSetup);
        ParamDispatchTabObj.handleParam(msg, "test");
    }

    // Ids of what a queue received.
    static std::vector<uint32_t> idsOf(const std::vector<SSent>& msgs)
    {
        std::vector<uint32_t> ids;
        for (const SSent& m : msgs)
            ids.push_back(m.u32Id);
        return ids;
    }

    // The values of a list, as the memory and the handlers hold them.
    static std::vector<uint32_t> expectedValues(const CDspInitBase& list)
    {
        std::vector<uint32_t> au32;
        for (unsigned i = 0; i < list.getNumOfParams(); ++i)
        {
            const CParams::Enum eId = list.getParam(i);
            // A parameter with a handler of its own (another test may have
            // registered it) has that handler's value.
            auto* pHandler = dynamic_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId));
            au32.push_back(eId == CParams::GLOBAL_STATE_SET_B ? GlobalStateB.getCurrentWord()
                           : pHandler != nullptr               ? pHandler->getValue(eId)
                                                               : ParamData.getValue(eId));
        }
        return au32;
    }

    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};
}  // namespace

TEST_F(CDspSetupTest, AListOf128ParametersFillsTheWholeRecord)
{
    const CCyclingList<128> list;
    const hheapobj_t h = CDspSetupHandlerBase::getSetupValueList(&list);
    ASSERT_NE(h.dataptr(), nullptr);
    EXPECT_GE(h.getAllocatedSize(), 512u);
    std::vector<uint32_t> au32(128);
    std::memcpy(au32.data(), h.dataptr(), 512);
    for (unsigned i = 0; i < 128; ++i)
    {
        SCOPED_TRACE(i);
        const uint32_t u32Expected = i % 3 == 0 ? 11u : (i % 3 == 1 ? 22u : 0x1021u);
        EXPECT_EQ(au32[i], u32Expected);
    }
    h.free();

    // Nothing to send, and a list the record cannot hold.
    const CCyclingList<0> empty;
    EXPECT_EQ(CDspSetupHandlerBase::getSetupValueList(&empty), hheapobj_t());
    const CCyclingList<129> tooLong;
    EXPECT_EQ(CDspSetupHandlerBase::getSetupValueList(&tooLong), hheapobj_t());
    EXPECT_EQ(m_Log.count(CRIT, "Set-up list of 129 parameters"), 1u);
}

TEST_F(CDspSetupTest, FinishingTellsBothThreadsAndTheStartUpSynchronisation)
{
    SiDspSetupHandler.finishSetup();
    EXPECT_TRUE(MfCoreSyncedHandler.isDspInitialized());
    for (CQueueReader* pQueue : {&m_PostProc, &m_Dsp})
    {
        const std::vector<SSent> msgs = pQueue->takeAll();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].u32Id, static_cast<uint32_t>(CParams::SYNC_SETUP_FINISHED));
        EXPECT_EQ(msgs[0].low(), 1u);
        EXPECT_EQ(msgs[0].u32Client, 0u);
        EXPECT_EQ(msgs[0].u32Source, static_cast<uint32_t>(MFCORE));
    }
}

TEST_F(CDspSetupTest, TheLevelMeterGetsItsListsAndItsStoredResult)
{
    auto pStored = std::make_unique<CSlmResult::SData>();
    std::memset(pStored.get(), 0, sizeof(CSlmResult::SData));
    pStored->WbData.Levels[CSlmLevelType::LAEQ] = 61.5f;
    CSlmResultDataStorage().write(*pStored);
    dspRequests(CParams::SLM_DSP_SETUP);

    const std::vector<SSent> toPostProc = m_PostProc.takeAll();
    ASSERT_EQ(toPostProc.size(), 2u);
    EXPECT_EQ(toPostProc[0].u32Id, static_cast<uint32_t>(CParams::SLM_POST_PROC_SETUP));
    EXPECT_EQ(toPostProc[0].words(SlmPostProcInit.getNumOfParams()), expectedValues(SlmPostProcInit));
    EXPECT_EQ(toPostProc[1].u32Id, static_cast<uint32_t>(CParams::SYNC_SETUP_FINISHED));

    // The stored result follows the set-up; no series is loaded.
    const std::vector<SSent> toDsp = m_Dsp.takeAll();
    ASSERT_EQ(toDsp.size(), 3u);
    EXPECT_EQ(toDsp[0].u32Id, static_cast<uint32_t>(CParams::SLM_DSP_SETUP));
    EXPECT_EQ(toDsp[0].words(SlmDspInit.getNumOfParams()), expectedValues(SlmDspInit));
    EXPECT_EQ(toDsp[1].u32Id, static_cast<uint32_t>(CParams::SLM_RESULT));
    float f32Laeq = 0.0f;
    std::memcpy(&f32Laeq,
                toDsp[1].au8Payload.data() + offsetof(CSlmResult::SData, WbData) +
                    offsetof(CRecordingSlmWbData::SData, Levels) + CSlmLevelType::LAEQ * sizeof(float),
                sizeof(f32Laeq));
    EXPECT_EQ(f32Laeq, 61.5f);
    EXPECT_EQ(toDsp[2].u32Id, static_cast<uint32_t>(CParams::SYNC_SETUP_FINISHED));
}

TEST_F(CDspSetupTest, AnEnabledSeriesIsSwitchedOnAndLoaded)
{
    setStored(CParams::SLM_MEAS_SERIES_ENABLED, COffOn::ON);
    dspRequests(CParams::SLM_DSP_SETUP);
    // No position is stored: the series loads as a reset of the signal
    // processing's series.
    EXPECT_EQ(idsOf(m_Dsp.takeAll()), (std::vector<uint32_t>{CParams::SLM_DSP_SETUP, CParams::SLM_MEAS_SERIES_ENABLED,
                                                              CParams::SLM_MEAS_SERIES_RESET,
                                                              CParams::SYNC_SETUP_FINISHED}));
}

TEST_F(CDspSetupTest, TheLevelMeterUnderSoundInsulationGetsTheSoundInsulationListsToo)
{
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
    dspRequests(CParams::SLM_DSP_SETUP);
    EXPECT_EQ(idsOf(m_PostProc.takeAll()), (std::vector<uint32_t>{CParams::SLM_POST_PROC_SETUP, CParams::SI_POST_PROC_SETUP,
                                                                   CParams::SYNC_SETUP_FINISHED}));
    // The top menu's level series: its positions, split time and bar signal.
    EXPECT_EQ(idsOf(m_Dsp.takeAll()),
              (std::vector<uint32_t>{CParams::SLM_DSP_SETUP, CParams::SI_DSP_SETUP, CParams::SLM_MEAS_SERIES_ENABLED,
                                     CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR,
                                     CParams::SYNC_SETUP_FINISHED}));
}

TEST_F(CDspSetupTest, EveryFunctionsSetUpEndsWithTheFinish)
{
    struct SCase
    {
        CParams::Enum eSetup;
        CMeasFunction::Enum eActive;
        uint32_t u32SiSelection;  // the top menu of a sound insulation
        std::vector<uint32_t> aPostProc;
        std::vector<uint32_t> aDsp;
    };
    const SCase kaCases[] = {
        // Nothing stored: the result manager's load answers with the abort.
        {CParams::RT60_DSP_SETUP, CMeasFunction::REVERBERATION_TIME, CSiTopMenuSelect::T2,
         {CParams::RT60_POST_PROC_SETUP, CParams::RT60_REPORT_ABORT, CParams::SYNC_SETUP_FINISHED},
         {CParams::RT60_DSP_SETUP, CParams::SYNC_SETUP_FINISHED}},
        // No series stored either: its load resets the series.
        {CParams::RT60_DSP_SETUP, CMeasFunction::SOUND_INSULATION, CSiTopMenuSelect::T2,
         {CParams::RT60_POST_PROC_SETUP, CParams::SI_POST_PROC_SETUP, CParams::RT60_MEAS_SERIES_ENABLED,
          CParams::RT60_MEAS_SERIES_RESET, CParams::SYNC_SETUP_FINISHED},
         {CParams::RT60_DSP_SETUP, CParams::SI_DSP_SETUP, CParams::SYNC_SETUP_FINISHED}},
        {CParams::SI_DSP_SETUP, CMeasFunction::SOUND_INSULATION, CSiTopMenuSelect::D,
         {CParams::SI_POST_PROC_SETUP, CParams::SYNC_SETUP_FINISHED},
         {CParams::SI_DSP_SETUP, CParams::SYNC_SETUP_FINISHED}},
    };
    setStored(CParams::RT60_MEAS_SERIES_ENABLED, COffOn::OFF);
    // No averages kept: a result entry has none to send.
    SiAverageManagerObj.storage().clear();
    SiAverageManagerObj.forget();
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eSetup]);
        setStored(CParams::MEAS_FUNCTION, c.eActive);
        setStored(CParams::SI_TOP_MENU_SELECT, c.u32SiSelection);
        dspRequests(c.eSetup);
        EXPECT_EQ(idsOf(m_PostProc.takeAll()), c.aPostProc);
        EXPECT_EQ(idsOf(m_Dsp.takeAll()), c.aDsp);
    }

    // STIPA sets up its measurement and loads its stored result after the
    // finish: the lists and the finish come first.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::STIPA);
    dspRequests(CParams::STIPA_DSP_SETUP);
    const std::vector<uint32_t> aPostProc = idsOf(m_PostProc.takeAll());
    const std::vector<uint32_t> aDsp = idsOf(m_Dsp.takeAll());
    ASSERT_GE(aPostProc.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(aPostProc.begin(), aPostProc.begin() + 2),
              (std::vector<uint32_t>{CParams::STIPA_POST_PROC_SETUP, CParams::SYNC_SETUP_FINISHED}));
    EXPECT_EQ(aPostProc[2], CParams::STIPA_AN_SET_SPECTRUM);
    EXPECT_EQ(aPostProc.back(), CParams::STIPA_REPORT_LOAD_FINISH);
    ASSERT_GE(aDsp.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(aDsp.begin(), aDsp.begin() + 2),
              (std::vector<uint32_t>{CParams::STIPA_DSP_SETUP, CParams::SYNC_SETUP_FINISHED}));
    EXPECT_EQ(aDsp.back(), CParams::SLM_TIMER_SET);
    StipaVisibleHandler.unlockPostProcForwarding();
    m_PostProc.drain();
}

TEST_F(CDspSetupTest, AUnitChangeWhileMeasuringIsRefusedAndNotForwarded)
{
    setStored(CParams::UNITS_LEVEL, 0);
    for (const bool bMeasuring : {true, false})
    {
        SCOPED_TRACE(bMeasuring ? "measuring" : "stopped");
        setMeasurementRunning(bMeasuring);
        m_Dsp.drain();
        m_Links.clear();
        CStdMsg set = messageFrom(LOCALUI, CParams::UNITS_LEVEL, 1, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(set, "test");

        const uint32_t u32Expected = bMeasuring ? 0u : 1u;
        EXPECT_EQ(ParamData.getValue(CParams::UNITS_LEVEL), u32Expected);
        const std::vector<SSent> shown = m_Links.to(REMOTEUI);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].low(), u32Expected);
        const std::vector<SSent> toDsp = m_Dsp.takeAll();
        ASSERT_EQ(toDsp.size(), bMeasuring ? 0u : 1u);
        if (!bMeasuring)
        {
            EXPECT_EQ(toDsp[0].low(), 1u);
        }
    }
}

TEST_F(CDspSetupTest, ASimpleSettingReachesTheSignalProcessingOnlyForTheActiveFunction)
{
    for (const CMeasFunction::Enum eActive : {CMeasFunction::SLM, CMeasFunction::STIPA})
    {
        SCOPED_TRACE(eActive);
        setStored(CParams::MEAS_FUNCTION, eActive);
        m_Links.clear();
        CStdMsg set = messageFrom(LOCALUI, CParams::SLM_K_SET_MEAS_TIME, 2, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(set, "test");
        EXPECT_EQ(ParamData.getValue(CParams::SLM_K_SET_MEAS_TIME), 2u);
        EXPECT_FALSE(m_Links.all().empty());
        EXPECT_EQ(idsOf(m_Dsp.takeAll()),
                  eActive == CMeasFunction::SLM ? std::vector<uint32_t>{CParams::SLM_K_SET_MEAS_TIME}
                                                : std::vector<uint32_t>{});
    }
}
}  // namespace dsp_setup_test
