#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DefaultValue.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meas_function_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr uint32_t kSlm = 0, kSi = 1, kRt = 2, kStipa = 3, kNc = 4;

// Answers a display's request with the stored value, as the handlers of the
// overload and run-status words do; stands for whichever of them the program
// does not have yet.
class CStoredValueAnswer final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        bool bAll = true;
        for (const CParams::Enum eId : {CParams::MEASUREMENT_OVERLOAD, CParams::RUN_STATUS})
            if (ParamDispatchTabObj.getObj(eId) == &ParamHandlerBaseObj)
                bAll = registerMyParam(eId) && bAll;
        return bAll;
    }
};

class CMeasFunctionTest : public CCoreTest
{
protected:
    CMeasFunctionTest()
    {
        // Every handler of the program, as the core thread registers them.
        CThrdParamAndStatus::initDispatchTable();
        // Built only in this test's process, after the program's own handlers.
        static CStoredValueAnswer s_StoredValueAnswer;
        s_StoredValueAnswer.registerObjectToDispatcher();
        setStored(CParams::MEAS_FUNCTION, kSlm);
        setStored(CParams::SI_TOP_MENU_SELECT, 0);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, 0);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, 0);
        watchQueue(m_Dsp);
        watchQueue(m_PostProc);
        // Registering publishes what the handlers' start-up state changed in
        // the global state words (the CEM lock's bit, the save button's);
        // that is the set-up's, not what a test's message caused.
        m_Links.clear();
        m_Log.clear();
    }
    ~CMeasFunctionTest() override { SavePath().setPartitionFlag(false); }

    static void dispatch(CStdMsg& msg) { ParamDispatchTabObj.handleParam(msg, "test"); }
    static void fromPavoCore(uint32_t u32Function, uint32_t u32Client = 0)
    {
        CStdMsg msg = messageFrom(PAVOCORE, CParams::MEAS_FUNCTION, u32Function, u32Client);
        dispatch(msg);
    }

    // (id, value) of what a queue or link received.
    static std::vector<std::pair<uint32_t, uint32_t>> idValues(const std::vector<SSent>& sent)
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : sent)
            out.emplace_back(s.u32Id, s.low());
        return out;
    }
    std::vector<std::pair<uint32_t, uint32_t>> toLink(EThreadXID eTo, CParams::Enum eId) const
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : m_Links.to(eTo))
            if (s.u32Id == static_cast<uint32_t>(eId))
                out.emplace_back(s.u32Id, s.low());
        return out;
    }

    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};
}  // namespace

TEST_F(CMeasFunctionTest, EveryQueryReadsAStoredValueBeyondTheFunctionsAsSlm)
{
    struct SCase
    {
        uint32_t u32Stored;
        uint32_t u32Current;
    };
    const SCase kaCases[] = {{kSlm, kSlm}, {kRt, kRt}, {kStipa, kStipa}, {kNc, kNc},
                             {5, kSlm},    {7, kSlm},   {0xFFFFFFFFu, kSlm}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32Stored);
        setStored(CParams::MEAS_FUNCTION, c.u32Stored);
        const auto eCurrent = static_cast<CMeasFunction::Enum>(c.u32Current);
        EXPECT_EQ(getCurrentMeasFunction(), eCurrent);
        EXPECT_EQ(getMappedMeasFunction(), eCurrent);
        EXPECT_TRUE(isMeasFunctionActive(eCurrent));
        EXPECT_TRUE(isMappedMeasFunctionActive(eCurrent));
        EXPECT_FALSE(isMeasFunctionActive(eCurrent == CMeasFunction::SLM ? CMeasFunction::STIPA : CMeasFunction::SLM));

        // The system service and a display asking get the function too.
        m_Links.clear();
        CStdMsg fromPavo = messageFrom(PAVOCORE, CParams::PARAM_REQUEST, CParams::MEAS_FUNCTION, 7);
        dispatch(fromPavo);
        CStdMsg fromUi = messageFrom(LOCALUI, CParams::PARAM_REQUEST, CParams::MEAS_FUNCTION, CLIENT_ID_LOCAL_UI);
        dispatch(fromUi);
        const std::vector<SSent> sent = m_Links.all();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].eTo, PAVOCORE);
        EXPECT_EQ(sent[0].u32Client, 7u);
        EXPECT_EQ(sent[1].eTo, LOCALUI);
        for (const SSent& s : sent)
        {
            EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::MEAS_FUNCTION));
            EXPECT_EQ(s.low(), c.u32Current);
        }
    }
}

TEST_F(CMeasFunctionTest, SoundInsulationMapsEachSubMeasurementToItsEngine)
{
    // "L1-1" .. "L2-4" and "B2" (0..8) are level measurements, "T2" (9) a
    // reverberation time, everything after it sound insulation proper.
    setStored(CParams::MEAS_FUNCTION, kSi);
    for (uint32_t u32Select = 0; u32Select < 32; ++u32Select)
    {
        SCOPED_TRACE(u32Select);
        setStored(CParams::SI_TOP_MENU_SELECT, u32Select);
        const uint32_t u32Expected = u32Select <= 8 ? kSlm : (u32Select == 9 ? kRt : kSi);
        EXPECT_EQ(static_cast<uint32_t>(getMappedMeasFunction()), u32Expected);
        EXPECT_EQ(getCurrentMeasFunction(), CMeasFunction::SOUND_INSULATION);
        EXPECT_TRUE(isMappedMeasFunctionActive(static_cast<CMeasFunction::Enum>(u32Expected)));
    }
}

TEST_F(CMeasFunctionTest, ThreadsGetTheMappedFunctionAndDisplaysTheChosenOne)
{
    struct SCase
    {
        const char* pszSelect;
        uint32_t u32Select;
        uint32_t u32Mapped;
    };
    const SCase kaCases[] = {{"T2", 9, kRt}, {"B2", 8, kSlm}, {"first SI member", 10, kSi}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszSelect);
        setStored(CParams::MEAS_FUNCTION, kStipa);
        setStored(CParams::SI_TOP_MENU_SELECT, c.u32Select);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        m_Links.clear();
        m_Log.clear();

        fromPavoCore(kSi, 5);

        EXPECT_EQ(ParamData.getValue(CParams::MEAS_FUNCTION), kSi);
        const std::vector<std::pair<uint32_t, uint32_t>> kaMeasFunction = {{CParams::MEAS_FUNCTION, kSi}};
        EXPECT_EQ(toLink(LOCALUI, CParams::MEAS_FUNCTION), kaMeasFunction);
        EXPECT_EQ(toLink(REMOTEUI, CParams::MEAS_FUNCTION), kaMeasFunction);
        const std::vector<std::pair<uint32_t, uint32_t>> kaMapped = {{CParams::MEAS_FUNCTION, c.u32Mapped}};
        EXPECT_EQ(idValues(m_Dsp.takeAll()), kaMapped);
        EXPECT_EQ(idValues(m_PostProc.takeAll()), kaMapped);

        std::vector<SSent> toPavo = m_Links.to(PAVOCORE);
        ASSERT_FALSE(toPavo.empty());
        // Series enabled is published before anything else of the change.
        EXPECT_EQ(toPavo.front().u32Id, static_cast<uint32_t>(CParams::GLOBAL_STATE_SET_A));
        EXPECT_NE(toPavo.front().low() & CGlobalStateSetA::MEAS_SERIES_ENABLED, 0u);
        EXPECT_EQ(toPavo.back().u32Id, static_cast<uint32_t>(CParams::REMOTE_MEAS_FUNCTION));
        EXPECT_EQ(toPavo.back().low(), c.u32Mapped);
        EXPECT_EQ(toPavo.back().u32Client, 5u);
        EXPECT_EQ(m_Log.count(DEBUG, "changeRecordingFcn (" + std::to_string(c.u32Mapped) + ")"), 1u);
        EXPECT_EQ(m_Log.count(INFO, "switched measurement to SI"), 1u);
    }
}

TEST_F(CMeasFunctionTest, TheSameFunctionAgainOnlyEchoes)
{
    setStored(CParams::MEAS_FUNCTION, kRt);
    setStored(CParams::RT60_MEAS_SERIES_ENABLED, 1);
    StartTime.set(1'000'000);
    fromPavoCore(kRt);

    EXPECT_TRUE(m_Dsp.takeAll().empty());
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_EQ(idValues(m_Links.to(PAVOCORE)), (std::vector<std::pair<uint32_t, uint32_t>>{
                                                  {CParams::REMOTE_MEAS_FUNCTION, kRt}}));
    // The displays see the value again, nothing else: no screen change, no reset.
    for (const SSent& s : m_Links.all())
    {
        if (s.eTo != PAVOCORE)
        {
            EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::MEAS_FUNCTION));
        }
    }
    EXPECT_EQ(m_Log.count("switched measurement"), 0u);
    EXPECT_EQ(m_Log.count("changeRecordingFcn"), 0u);
    EXPECT_TRUE(StartTime.isValid());
}

TEST_F(CMeasFunctionTest, AnOpenPartitionReappliesTheSameFunctionWithoutShowingIt)
{
    setStored(CParams::MEAS_FUNCTION, kSlm);
    SavePath().setPartitionFlag(true);
    fromPavoCore(kSlm);

    EXPECT_EQ(idValues(m_Dsp.takeAll()),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::MEAS_FUNCTION, kSlm}}));
    EXPECT_EQ(idValues(m_PostProc.takeAll()),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::MEAS_FUNCTION, kSlm}}));
    EXPECT_TRUE(toLink(LOCALUI, CParams::MEAS_FUNCTION).empty());
    EXPECT_TRUE(toLink(REMOTEUI, CParams::MEAS_FUNCTION).empty());
    EXPECT_EQ(m_Log.count(INFO, "switched measurement to SLM"), 1u);
}

TEST_F(CMeasFunctionTest, TheRemoteServiceCannotChooseTheFunction)
{
    setStored(CParams::MEAS_FUNCTION, kSlm);
    CStdMsg msg = messageFrom(KOLT, CParams::MEAS_FUNCTION, kRt);
    dispatch(msg);

    EXPECT_EQ(ParamData.getValue(CParams::MEAS_FUNCTION), kSlm);
    const std::vector<SSent> sent = m_Links.all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eTo, KOLT);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::REMOTE_SET_RESPONSE));
    EXPECT_EQ(sent[0].low(), static_cast<uint32_t>(CParams::MEAS_FUNCTION));
    EXPECT_EQ(sent[0].high(), 3u);  // not implemented
    EXPECT_TRUE(m_Dsp.takeAll().empty());
    EXPECT_TRUE(m_PostProc.takeAll().empty());
}

TEST_F(CMeasFunctionTest, TheLeftFunctionsSeriesIsSwitchedOffOncePerChange)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32From;
        uint32_t u32SlmSeries;
        uint32_t u32RtSeries;
        std::vector<std::pair<uint32_t, uint32_t>> aDspBeforeFunction;
        std::vector<std::pair<uint32_t, uint32_t>> aPostProcBeforeFunction;
    };
    const std::pair<uint32_t, uint32_t> kSlmOff{CParams::SLM_MEAS_SERIES_ENABLED, 0};
    const std::pair<uint32_t, uint32_t> kRtOff{CParams::RT60_MEAS_SERIES_ENABLED, 0};
    const SCase kaCases[] = {
        {"SLM with series", kSlm, 1, 1, {kSlmOff}, {}},
        {"SLM without series", kSlm, 0, 1, {}, {}},
        {"RT with series", kRt, 1, 1, {}, {kRtOff}},
        {"RT without series", kRt, 1, 0, {}, {}},
        // The top menu's entry is a level series: its series goes off.
        {"SI", kSi, 1, 1, {kSlmOff}, {}},
        {"STIPA", kStipa, 1, 1, {}, {}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::MEAS_FUNCTION, c.u32From);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, c.u32SlmSeries);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, c.u32RtSeries);
        setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
        m_Log.clear();

        // Switched off ahead of the change (as a resume does), then the change
        // must not switch it off a second time.
        MeasFunctionHandler.disableDspMeasurementSeries();
        MeasFunctionHandler.disableDspMeasurementSeries();
        fromPavoCore(kNc);
        std::vector<std::pair<uint32_t, uint32_t>> aDsp = c.aDspBeforeFunction;
        aDsp.emplace_back(CParams::MEAS_FUNCTION, kNc);
        std::vector<std::pair<uint32_t, uint32_t>> aPostProc = c.aPostProcBeforeFunction;
        aPostProc.emplace_back(CParams::MEAS_FUNCTION, kNc);
        EXPECT_EQ(idValues(m_Dsp.takeAll()), aDsp);
        EXPECT_EQ(idValues(m_PostProc.takeAll()), aPostProc);

        // Back: switched off by the change itself this time.
        setStored(CParams::MEAS_FUNCTION, c.u32From);
        fromPavoCore(kNc);
        EXPECT_EQ(idValues(m_Dsp.takeAll()), aDsp);
        EXPECT_EQ(idValues(m_PostProc.takeAll()), aPostProc);
    }
}

TEST_F(CMeasFunctionTest, ASwitchOffForAChangeThatDidNotComeIsNotKept)
{
    setStored(CParams::MEAS_FUNCTION, kSlm);
    setStored(CParams::SLM_MEAS_SERIES_ENABLED, 1);
    MeasFunctionHandler.disableDspMeasurementSeries();
    fromPavoCore(kSlm);  // no change after all
    m_Dsp.drain();
    // The next real change switches the series off again.
    fromPavoCore(kRt);
    const auto aDsp = idValues(m_Dsp.takeAll());
    ASSERT_FALSE(aDsp.empty());
    EXPECT_EQ(aDsp.front(), (std::pair<uint32_t, uint32_t>{CParams::SLM_MEAS_SERIES_ENABLED, 0}));
}

TEST_F(CMeasFunctionTest, StartUpTellsTheThreadsTheMappedFunction)
{
    setStored(CParams::MEAS_FUNCTION, kSi);
    setStored(CParams::SI_TOP_MENU_SELECT, 9);
    MeasFunctionHandler.initAtStartup();
    const std::vector<std::pair<uint32_t, uint32_t>> kaExpected = {{CParams::MEAS_FUNCTION, kRt}};
    EXPECT_EQ(idValues(m_Dsp.takeAll()), kaExpected);
    EXPECT_EQ(idValues(m_PostProc.takeAll()), kaExpected);
    EXPECT_EQ(m_Log.count(DEBUG, "changeRecordingFcn (2)"), 1u);
    EXPECT_TRUE(m_Links.all().empty());
}

// Logs each message for the local display, with how many messages the two
// thread queues hold by then.
class CLoggingDisplays final : public CDisplays
{
public:
    void sendToClient(CStdMsg& msg) override
    {
        if (msg.getClient() == CLIENT_ID_LOCAL_UI || msg.getClient() == CLIENT_ID_ALL_UIS)
            ZEL_LOG(DEBUG, "observed %s to %u (dsp %ld, postproc %ld)", CParams::m_pi8ParamNameTable[msg.id()],
                    static_cast<unsigned>(LOCALUI), ICommQSDsp()->getNumOfMsgQueueEntries(),
                    ICommQSPostProcedures()->getNumOfMsgQueueEntries());
        msg.freePayload();
    }
    void sendToAllClients(CStdMsg& msg) override
    {
        msg.setClient(CLIENT_ID_ALL_UIS);
        sendToClient(msg);
    }
    void sendToAllExcept(CStdMsg& msg) override
    {
        if (msg.getClient() != CLIENT_ID_LOCAL_UI)
            msg.setClient(CLIENT_ID_LOCAL_UI);
        else
            msg.setClient(static_cast<uint32_t>(-1));
        sendToClient(msg);
    }
    int sendToAllClientsOrDrop(CStdMsg& msg) noexcept override
    {
        sendToAllClients(msg);
        return 0;
    }
};

// Every step of a change leaves a trace: a log line, or a message to the
// displays (logged here, with how many messages the two thread queues hold
// by then). The global state goes to the system service and the displays in
// one step, so its display copy stands for both.
TEST_F(CMeasFunctionTest, AChangeRunsItsStepsInOrder)
{
    CLoggingDisplays displays;
    setDisplays(&displays);
    setStored(CParams::MEAS_FUNCTION, kSlm);
    setStored(CParams::SLM_MEAS_SERIES_ENABLED, 1);
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 1);
    setStored(CParams::MEASUREMENT_OVERLOAD, 1);
    setStored(CParams::RUN_STATUS, 3);
    SavePath().setFolderStructure(1);
    StartTime.set(1'000'000);
    // Bits that the re-initialisation and the folder structure clear, so
    // that each of them publishes.
    GlobalStateA.setWord(CGlobalStateSetA::INITIAL | CGlobalStateSetA::MEAS_SERIES_ENABLED |
                         CGlobalStateSetA::NM_FOLDER_ACTIVE);
    GlobalStateA.publish();
    m_Log.clear();

    fromPavoCore(kRt);
    setDisplays(&m_Links);

    const std::string strLocal = std::to_string(LOCALUI);
    // A step is seen when a log line holds one of its texts.
    const std::vector<std::vector<std::string>> kaSteps = {
        {"observed MEAS_FUNCTION to " + strLocal + " (dsp 1, postproc 0)"},  // series off first, then shown
        // One layer back, on every display (while the displays' link of the
        // screen stack is not in this program, its drop is logged).
        {"observed SCREEN_FOCUS_SELECT to " + strLocal + " (dsp 1, postproc 0)",
         "no display link yet: SCREEN_FOCUS_SELECT (0) for client 0 dropped"},
        {"observed GLOBAL_STATE_SET_A to " + strLocal + " (dsp 2, postproc 1)"},  // after both threads
        {"changeRecordingFcn (2)"},
        {"observed MEASUREMENT_OVERLOAD to " + strLocal},
        {"observed RUN_STATUS to " + strLocal},
        // The folder-structure bit went with the re-initialisation: its own
        // update has nothing left to publish, nor has a configuration load
        // left an autorun to start.
        {"switched measurement to RT"},
    };
    const auto isStep = [&](const std::string& strLine, std::size_t u32Step) {
        for (const std::string& strText : kaSteps[u32Step])
            if (strLine.find(strText) != std::string::npos)
                return true;
        return false;
    };
    std::size_t u32Next = 0;
    for (const CLogCapture::SRecord& r : m_Log.records())
        if (u32Next < kaSteps.size() && isStep(r.strText, u32Next))
            ++u32Next;
    EXPECT_EQ(u32Next, kaSteps.size()) << "first step not seen in order: "
                                       << (u32Next < kaSteps.size() ? kaSteps[u32Next].front() : "");
    // The system service hears of the new function last.
    const std::vector<SSent> toService = m_Links.to(PAVOCORE);
    ASSERT_FALSE(toService.empty());
    EXPECT_EQ(toService.back().u32Id, static_cast<uint32_t>(CParams::REMOTE_MEAS_FUNCTION));

    // Each published word and reset value.
    EXPECT_EQ(GlobalStateA.getCurrentWord() & (CGlobalStateSetA::MEAS_SERIES_ENABLED |
                                               CGlobalStateSetA::NM_FOLDER_ACTIVE),
              0u);
    EXPECT_EQ(ParamData.getValue(CParams::MEASUREMENT_OVERLOAD), CDefaultValue::get(CParams::MEASUREMENT_OVERLOAD));
    EXPECT_EQ(ParamData.getValue(CParams::RUN_STATUS), CDefaultValue::get(CParams::RUN_STATUS));
    EXPECT_FALSE(StartTime.isValid());
    EXPECT_EQ(SavePath().getFolderStructure(), 0u);  // the folder structure applies to SLM only
    EXPECT_EQ(idValues(m_Dsp.takeAll()), (std::vector<std::pair<uint32_t, uint32_t>>{
                                             {CParams::SLM_MEAS_SERIES_ENABLED, 0}, {CParams::MEAS_FUNCTION, kRt}}));
}
}  // namespace meas_function_test
