// The CIC check in the core, driven as the displays, the signal processing
// and the sensor data thread drive it: the sequence of a reference and of a
// verification, its thresholds, the row in "cic_verify" (read back with the
// sqlite3 tool and hashed by Python), the time-out of a wait that gets no
// answer, and the scheduler's times on an injected clock.

#include "Core/Cic/CicCheck.h"
#include "Core/Cic/CicHandlers.h"
#include "Core/ClientIds.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "PythonOracle.h"
#include "ScreenFocus/BlockingPopup.h"
#include "pevent/PeriodicEvent.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace cic_check_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace Qor_Engine
{
extern CBlockingPopup BlockingPopup;
}

// The handlers' unit holds only self-registering objects: one of them named
// here brings it into the test program.
extern const void* const g_apCicUnits[];
const void* const g_apCicUnits[] = {&SensorCicSupportedHandler};

namespace
{
constexpr uint32_t MODEL = 7425;
constexpr uint32_t SERIAL = 12345;

class CCicCheckTest : public CCoreTest
{
public:
    CCicCheckTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SENSOR_DETECTED, 1);
        setStored(CParams::SENSOR_MODEL_NUMBER, MODEL);
        setStored(CParams::SENSOR_SERIAL_NUMBER, SERIAL);
        setStored(CParams::SLM_SPECTRUM_OCTRES, 0);
        setStored(CParams::SLM_SPECTRUM_FWTW, 2);
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        m_strDb = (m_Root.path() / "root" / "ZelCore.sqlite3").string();
        std::filesystem::create_directories(m_Root.path() / "root");
        m_pDb = std::make_unique<CCicVerifyDbModel>(m_strDb.c_str());
        SetCicVerifyDb(m_pDb.get());
        setCoreTimers(&m_Timers);
        watchQueue(m_Dsp);
        watchQueue(m_Sensor);
        watchQueue(m_Core);
        CicReference.reset(CCicResultStatus::NO_REFERENCE, CIC_TIME_UNDEFINED);
        CicVerification.reset(CCicResultStatus::NO_VERIFIVATION, CIC_TIME_UNDEFINED);
    }
    ~CCicCheckTest() override
    {
        if (CicMeasControlObj.isBusy())
            CicMeasControlObj.abort();
        m_Sensor.drain();
        m_Dsp.drain();
        setCoreTimers(nullptr);
        SetCicVerifyDb(nullptr);
        PopupManager.cleanAllPopups();
        setMeasurementRunning(false);
    }

    void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void fromDspLevels(float f32F1, float f32F2)
    {
        CCicResult::SData r{f32F1, f32F2};
        CStdMsg msg(CParams::SLM_DSP_CIC_DATA, DSP);
        msg.setValue64ByRef(&r);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void switchAnswer(uint32_t u32Error)
    {
        CStdMsg msg(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE, SENSORDATA,
                    static_cast<uint64_t>(CParams::SENSOR_CAL_SWITCH_SET) | (static_cast<uint64_t>(u32Error) << 32));
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void fromSensor(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, SENSORDATA, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }

    struct SSeen
    {
        std::vector<uint32_t> aDspRequests, aSwitches, aOctRes, aFwtw;
        unsigned u32ReferenceStores = 0, u32HistoryEntries = 0;
        std::vector<CSensorCicHistoryData::SData> aHistory;
    };
    // What the signal processing and the sensor data thread got since the
    // last call.
    SSeen take()
    {
        SSeen s;
        for (const SSent& m : m_Dsp.takeAll())
        {
            if (m.u32Id == CParams::SLM_DSP_CIC_DATA_REQUEST)
                s.aDspRequests.push_back(m.low());
            else if (m.u32Id == CParams::SLM_SPECTRUM_OCTRES)
                s.aOctRes.push_back(m.low());
            else if (m.u32Id == CParams::SLM_SPECTRUM_FWTW)
                s.aFwtw.push_back(m.low());
        }
        for (SSent& m : m_Sensor.takeAll())
        {
            if (m.u32Id == CParams::SENSOR_CAL_SWITCH_SET)
                s.aSwitches.push_back(m.low());
            else if (m.u32Id == CParams::SENSOR_STORE_CIC_REFERENCE)
            {
                ++s.u32ReferenceStores;
                std::memcpy(&m_LastStored, m.au8Payload.data(), sizeof(m_LastStored));
            }
            else if (m.u32Id == CParams::SENSOR_CIC_HISTORY_DATA)
            {
                ++s.u32HistoryEntries;
                CSensorCicHistoryData::SData entry{};
                if (m.au8Payload.size() >= sizeof(entry))
                    std::memcpy(&entry, m.au8Payload.data(), sizeof(entry));
                s.aHistory.push_back(entry);
            }
        }
        return s;
    }
    // The whole sequence with the levels the signal processing reports.
    void runSequence(float f32Bg1, float f32Bg2, float f32F1, float f32F2)
    {
        fromDspLevels(f32Bg1, f32Bg2);
        switchAnswer(0);
        fromDspLevels(f32F1, -0.0f);
        switchAnswer(0);
        fromDspLevels(-0.0f, f32F2);
        switchAnswer(0);
    }
    void makeReference(float f32F1, float f32F2)
    {
        fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
        runSequence(40.0f, 40.0f, f32F1, f32F2);
        fromSensor(CParams::SENSOR_CIC_REF_STORE_ERROR, 0);
        take();
    }
    std::string sql(const std::string& strQuery)
    {
        const std::string strCommand = "sqlite3 " + shellQuoted(m_strDb) + " " + shellQuoted(strQuery);
        std::string strOut;
        if (FILE* pPipe = ::popen(strCommand.c_str(), "r"))
        {
            char ac[512];
            while (std::fgets(ac, sizeof(ac), pPipe) != nullptr)
                strOut += ac;
            ::pclose(pPipe);
        }
        return strOut;
    }

    std::string m_strDb;
    std::unique_ptr<CCicVerifyDbModel> m_pDb;
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_Sensor{(ICommQSSensorData(), "qorQueueSensorData")};
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CSensorCicReference::SData m_LastStored{};
};
}  // namespace

// Steps 1 .. 6: requests 0, 1, 2 to the signal processing, switch settings
// 1, 2, 0 to the sensor, the check's spectrum settings and the user's back
// after it; then the reference goes into the sensor and deletes the
// sensor's verification row.
TEST_F(CCicCheckTest, AReferenceRunsTheSixStepsAndGoesIntoTheSensor)
{
    m_pDb->serialize({MODEL, SERIAL, 1700000000, 0.1, 0.2, CCicResultStatus::PASSED});
    ASSERT_EQ(sql("SELECT COUNT(*) FROM cic_verify;"), "1\n");
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    EXPECT_TRUE(CicMeasControlObj.isBusy());
    EXPECT_EQ(BlockingPopup.getCount(), 1u);
    runSequence(40.0f, 41.0f, 54.0f, 55.0f);
    const SSeen seen = take();
    EXPECT_EQ(seen.aDspRequests, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(seen.aSwitches, (std::vector<uint32_t>{1, 2, 0}));
    EXPECT_EQ(seen.aOctRes, (std::vector<uint32_t>{1, 0}));  // third octave, then the stored one
    EXPECT_EQ(seen.aFwtw, (std::vector<uint32_t>{4, 2}));    // ZF, then the stored one
    EXPECT_FALSE(CicMeasControlObj.isBusy());
    ASSERT_EQ(seen.u32ReferenceStores, 1u);
    EXPECT_EQ(m_LastStored.RefLevel1, 54.0f);
    EXPECT_EQ(m_LastStored.RefLevel2, 55.0f);

    fromSensor(CParams::SENSOR_CIC_REF_STORE_ERROR, 0);
    EXPECT_EQ(CicReference.getStatus(), CCicResultStatus::DONE);
    EXPECT_EQ(BlockingPopup.getCount(), 0u);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM cic_verify;"), "0\n");
    EXPECT_EQ(take().u32HistoryEntries, 1u);
    EXPECT_EQ(CicVerification.getStatus(), CCicResultStatus::NO_VERIFIVATION);
}

// Injection 14.0 dB above the background passes, 13.9 dB is too noisy
// (popup 69). Deviations of 1.0 dB pass, 1.01 dB fail.
TEST_F(CCicCheckTest, SignalToNoiseAndDeviationThresholds)
{
    struct SSnr
    {
        float f32Above;
        CCicResultStatus::Enum eStatus;
    };
    for (const SSnr& c : {SSnr{14.0f, CCicResultStatus::DONE}, SSnr{13.9f, CCicResultStatus::TOO_NOISY}})
    {
        SCOPED_TRACE(testing::Message() << c.f32Above << " dB above the background");
        PopupManager.cleanAllPopups();
        fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
        runSequence(40.25f, 41.5f, 40.25f + c.f32Above, 41.5f + 20.0f);
        if (c.eStatus == CCicResultStatus::DONE)
            fromSensor(CParams::SENSOR_CIC_REF_STORE_ERROR, 0);
        EXPECT_EQ(CicReference.getStatus(), c.eStatus);
        if (c.eStatus == CCicResultStatus::TOO_NOISY)
        {
            ASSERT_TRUE(PopupManager.isPopupCurrent());
            EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CIC_FAILED_TOO_NOISY);
        }
        take();
    }

    makeReference(60.37f, 70.63f);
    struct SDev
    {
        float f32Dev1, f32Dev2;
        CCicResultStatus::Enum eStatus;
    };
    const SDev kaDev[] = {
        {1.0f, -1.0f, CCicResultStatus::PASSED},
        {0.0f, 1.01f, CCicResultStatus::FAILED},
        {-1.01f, 0.0f, CCicResultStatus::FAILED},
        {0.5f, 0.99f, CCicResultStatus::PASSED},
    };
    for (const SDev& c : kaDev)
    {
        SCOPED_TRACE(testing::Message() << "deviations " << c.f32Dev1 << ", " << c.f32Dev2);
        fromUi(CParams::SLM_CIC_VERIFY_MEASURE_BTN, 1);
        runSequence(40.0f, 40.0f, 60.37f + c.f32Dev1, 70.63f + c.f32Dev2);
        EXPECT_EQ(CicVerification.getStatus(), c.eStatus);
        EXPECT_EQ(take().u32HistoryEntries, 1u);
        EXPECT_EQ(CicVerification.getSohResult().Status, static_cast<uint32_t>(c.eStatus));
    }
}

// The row of the verification: the table's column text, one row per
// sensor, its hash the first 16 characters of the lowercase hex MD5 of the
// 36-byte record followed by its 32-bit length; an edited row is missing.
TEST_F(CCicCheckTest, TheVerificationRowCarriesItsHashAndAnEditedRowCountsAsMissing)
{
    EXPECT_NE(sql(".schema cic_verify")
                  .find("ModelNo\t\t\tINTEGER NOT NULL, SerialNo\t\t\tINTEGER NOT NULL, TimeStampSecs\t    INTEGER NOT "
                        "NULL, F1Delta\t\t\tREAL NOT NULL, F2Delta\t\t\tREAL NOT NULL, Status\t\t\t\tINTEGER NOT NULL, "
                        "Hash\t\t\t\tBLOB, PRIMARY KEY \t\t(ModelNo, SerialNo)"),
              std::string::npos);
    makeReference(60.0f, 70.0f);
    for (int i = 0; i < 2; ++i)
    {
        fromUi(CParams::SLM_CIC_VERIFY_MEASURE_BTN, 1);
        runSequence(40.0f, 40.0f, 60.5f, 69.75f);
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM cic_verify;"), "1\n");

    const SPythonResult check = runPythonScript(R"(
import hashlib, sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
m, s, t, f1, f2, st, h = db.execute('SELECT ModelNo, SerialNo, TimeStampSecs, F1Delta, F2Delta, Status, Hash FROM cic_verify').fetchone()
rec = struct.pack('<IIQddI', m, s, t, f1, f2, st)
expected = hashlib.md5(rec + struct.pack('<I', len(rec))).hexdigest()[:16]
print(len(rec), int(bytes(h).decode() == expected), m, s, f1, f2, st)
)",
                                                {m_strDb});
    ASSERT_EQ(check.iExitCode, 0) << check.strOutput;
    EXPECT_EQ(check.strOutput, "36 1 7425 12345 0.5 -0.25 1\n");

    CicVerification.readFromDatabase();
    EXPECT_EQ(CicVerification.getStatus(), CCicResultStatus::PASSED);
    EXPECT_EQ(CicVerification.getValueF1(), 0.5f);
    sql("UPDATE cic_verify SET F1Delta = 0.1;");
    CicVerification.readFromDatabase();
    EXPECT_EQ(CicVerification.getStatus(), CCicResultStatus::NO_VERIFIVATION);
    EXPECT_EQ(m_Log.count(ERROR, "Hash mismatch for sensor model 7425 S/N 12345 in table cic_verify"), 1u);
}

// The history line and the state-of-health record of a reference and of a
// verification: the run's time, the action, the levels or deviations and
// the status.
TEST_F(CCicCheckTest, EachCheckLeavesAHistoryLineAndAStateOfHealthRecord)
{
    const int64_t i64Before = static_cast<int64_t>(std::time(nullptr));
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    runSequence(40.0f, 40.0f, 60.0f, 70.0f);
    fromSensor(CParams::SENSOR_CIC_REF_STORE_ERROR, 0);
    SSeen seen = take();
    ASSERT_EQ(seen.aHistory.size(), 1u);
    const CSensorCicHistoryData::SData reference = seen.aHistory[0];
    const int64_t i64After = static_cast<int64_t>(std::time(nullptr));
    EXPECT_EQ(reference.Action, 1u);
    // The program's clock rounds to the nearest second.
    EXPECT_GE(reference.LogTime, i64Before * 1000);
    EXPECT_LE(reference.LogTime, (i64After + 1) * 1000);
    EXPECT_EQ(reference.LogTime % 1000, 0) << "whole seconds";
    EXPECT_EQ(reference.RefTime, reference.LogTime);
    EXPECT_EQ(reference.ModelNumber, MODEL);
    EXPECT_EQ(reference.SerialNumber, SERIAL);
    EXPECT_EQ(reference.RefLevel1, 60.0f);
    EXPECT_EQ(reference.RefLevel2, 70.0f);
    EXPECT_EQ(reference.Status, static_cast<uint32_t>(CCicResultStatus::DONE));

    fromUi(CParams::SLM_CIC_VERIFY_MEASURE_BTN, 1);
    runSequence(40.0f, 40.0f, 60.5f, 68.5f);
    seen = take();
    ASSERT_EQ(seen.aHistory.size(), 1u);
    const CSensorCicHistoryData::SData verification = seen.aHistory[0];
    EXPECT_EQ(verification.Action, 0u);
    EXPECT_GE(verification.LogTime, reference.LogTime);
    EXPECT_LE(verification.LogTime, (static_cast<int64_t>(std::time(nullptr)) + 1) * 1000);
    EXPECT_EQ(verification.RefTime, reference.RefTime);
    EXPECT_EQ(verification.Level, 0.5f);
    EXPECT_EQ(verification.Deviation, -1.5f);
    EXPECT_EQ(verification.RefLevel1, 60.0f);
    EXPECT_EQ(verification.Status, static_cast<uint32_t>(CCicResultStatus::FAILED));

    const CCicSohResult::SData& soh = CicVerification.getSohResult();
    EXPECT_EQ(soh.Time * 1000, verification.LogTime);
    EXPECT_EQ(soh.Status, static_cast<uint32_t>(CCicResultStatus::FAILED));
    EXPECT_EQ(soh.Level, 0.5f);
    EXPECT_EQ(soh.Deviation, -1.5f);
}

// No sensor, another model, no reference, busy.
TEST_F(CCicCheckTest, ACheckThatCannotRunAnswersAtOnce)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Detected, u32Model;
        CCicResultStatus::Enum eReference;
    };
    const SCase kaCases[] = {
        {"no sensor", 0, MODEL, CCicResultStatus::NO_VMD},
        {"another model", 1, 4188, CCicResultStatus::NOT_SUPPORTED},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::SENSOR_DETECTED, c.u32Detected);
        setStored(CParams::SENSOR_MODEL_NUMBER, c.u32Model);
        fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
        EXPECT_FALSE(CicMeasControlObj.isBusy());
        EXPECT_EQ(CicReference.getStatus(), c.eReference);
        EXPECT_TRUE(take().aDspRequests.empty());
    }
    // Without a valid reference the verification button does nothing.
    setStored(CParams::SENSOR_DETECTED, 1);
    setStored(CParams::SENSOR_MODEL_NUMBER, MODEL);
    CicReference.reset(CCicResultStatus::NO_REFERENCE, CIC_TIME_UNDEFINED);
    fromUi(CParams::SLM_CIC_VERIFY_MEASURE_BTN, 1);
    EXPECT_FALSE(CicMeasControlObj.isBusy());
    EXPECT_EQ(CicVerification.getResultStatus(), CCicResultStatus::NO_REFERENCE);
}

// A capture that never comes: after the time-out "InternalError", popup 70,
// the blocking popup closed, the spectrum and the switch back, and a new
// check can start.
TEST_F(CCicCheckTest, AWaitWithoutAnswerEndsInTheTimeOut)
{
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    take();
    // 100 ms ticks; what reaches the core's queue is handled as the core
    // thread would.
    bool bTimedOut = false;
    int iTicks = 0;
    for (; iTicks < 150 && CicMeasControlObj.isBusy(); ++iTicks)
    {
        m_Timers.tick();
        for (const SSent& m : m_Core.takeAll())
        {
            bTimedOut = bTimedOut || m.u32Id == static_cast<uint32_t>(CParams::SLM_DSP_CIC_DATA_REQUEST);
            CStdMsg msg(static_cast<CParams::Enum>(m.u32Id), static_cast<EThreadXID>(m.u32Source), m.low());
            ParamDispatchTabObj.handleParam(msg, "test");
        }
    }
    EXPECT_TRUE(bTimedOut);
    EXPECT_NEAR(iTicks, 100, 2) << "the time-out of 10 s";
    EXPECT_FALSE(CicMeasControlObj.isBusy());
    EXPECT_EQ(CicReference.getStatus(), CCicResultStatus::INTERNAL_ERROR);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
    EXPECT_EQ(BlockingPopup.getCount(), 0u);
    const SSeen seen = take();
    EXPECT_EQ(seen.aSwitches, std::vector<uint32_t>{0});
    EXPECT_EQ(seen.aOctRes, std::vector<uint32_t>{0});
    EXPECT_EQ(seen.aFwtw, std::vector<uint32_t>{2});

    // A measurement starts again.
    m_Log.clear();
    startMeasurement();
    EXPECT_EQ(RunStatusManager.getStatus(), CRunStatusManager::RUNNING);
    EXPECT_EQ(m_Log.count(DEBUG, "refused to start measurement"), 0u);
    setMeasurementRunning(false);
    m_Dsp.drain();

    // The next check starts.
    PopupManager.cleanAllPopups();
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    EXPECT_TRUE(CicMeasControlObj.isBusy());
    EXPECT_EQ(take().aDspRequests, std::vector<uint32_t>{0});
}

// Each wait has its own time-out: answers 6 s apart, 18 s for the whole
// check, end it normally.
TEST_F(CCicCheckTest, EachWaitHasItsOwnTimeOut)
{
    auto ticks = [&](int iTicks) {
        for (int i = 0; i < iTicks; ++i)
        {
            m_Timers.tick();
            for (const SSent& m : m_Core.takeAll())
            {
                CStdMsg msg(static_cast<CParams::Enum>(m.u32Id), static_cast<EThreadXID>(m.u32Source), m.low());
                ParamDispatchTabObj.handleParam(msg, "test");
            }
        }
    };
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    ticks(60);
    fromDspLevels(40.0f, 40.0f);
    ticks(60);
    switchAnswer(0);
    ticks(60);
    fromDspLevels(60.0f, -0.0f);
    ticks(60);
    switchAnswer(0);
    ticks(60);
    fromDspLevels(-0.0f, 70.0f);
    ticks(60);
    ASSERT_TRUE(CicMeasControlObj.isBusy()) << "ended by a time-out";
    switchAnswer(0);
    fromSensor(CParams::SENSOR_CIC_REF_STORE_ERROR, 0);
    EXPECT_EQ(CicReference.getStatus(), CCicResultStatus::DONE);
    EXPECT_EQ(m_Log.count(ERROR, "CIC check: no answer"), 0u);
    // No time-out is left behind to end the next check.
    ticks(120);
    EXPECT_EQ(CicReference.getStatus(), CCicResultStatus::DONE);
}

// The popup of a check queues behind one still shown: a failed check's
// popup 70 not yet answered, then a too noisy one (69) shows after it.
TEST_F(CCicCheckTest, ACheckPopupWaitsForTheOneShown)
{
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    fromDspLevels(40.0f, 40.0f);
    switchAnswer(3);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    ASSERT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
    const uint32_t u32First = PopupManager.getCurrentInstance();
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    runSequence(40.0f, 40.0f, 50.0f, 70.0f);
    ASSERT_EQ(CicReference.getStatus(), CCicResultStatus::TOO_NOISY);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
    PopupManager.confirmCurrentPopup(CPopupButton::OK, u32First);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CIC_FAILED_TOO_NOISY);
}

// A rejected switch setting aborts in the same way.
TEST_F(CCicCheckTest, ARejectedSwitchSettingAbortsWithAnInternalError)
{
    fromUi(CParams::SLM_CIC_REF_MEASURE_BTN, 1);
    fromDspLevels(40.0f, 40.0f);
    switchAnswer(3);
    EXPECT_FALSE(CicMeasControlObj.isBusy());
    EXPECT_EQ(CicReference.getStatus(), CCicResultStatus::INTERNAL_ERROR);
}

namespace
{
int64_t g_i64NowMs = 0;
int64_t fakeNowMs()
{
    return g_i64NowMs;
}
// Local wall time of the day given, in ms since 1970.
int64_t localMs(int iYear, int iMonth, int iDay, int iHour, int iMin, int iSec)
{
    std::tm t{};
    t.tm_year = iYear - 1900, t.tm_mon = iMonth - 1, t.tm_mday = iDay;
    t.tm_hour = iHour, t.tm_min = iMin, t.tm_sec = iSec, t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000;
}
// The 100 ms ticks of a timer due at the time, counted from now.
uint32_t ticksUntil(int64_t i64Ms)
{
    return static_cast<uint32_t>((i64Ms - g_i64NowMs + 99) / 100);
}
}  // namespace

// Split 00:00: the stop 21 s before midnight (23:59:39), the restart 1 s
// before it (23:59:59); a verification that ends after that restarts at once.
TEST_F(CCicCheckTest, TheSchedulerStopsBeforeTheSplitAndRestartsJustBeforeIt)
{
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    setStored(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 0);
    CCicScheduler scheduler;
    scheduler.setClock(&fakeNowMs);
    g_i64NowMs = localMs(2024, 3, 12, 15, 0, 0);
    scheduler.start();
    EXPECT_EQ(scheduler.getState(), CCicScheduler::STATE_STOP_SCHEDULED);
    EXPECT_EQ(scheduler.getNextSplit() * 1000, localMs(2024, 3, 13, 0, 0, 0));
    m_Timers.tick();  // takes the registration
    const CPeriodicEvent::STimer* pStop = m_Timers.getTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER);
    ASSERT_NE(pStop, nullptr);
    EXPECT_EQ(pStop->u32Delay, ticksUntil(localMs(2024, 3, 12, 23, 59, 39)));

    // The clock is set two hours on: the stop keeps its time of day.
    g_i64NowMs = localMs(2024, 3, 12, 17, 0, 0);
    scheduler.reschedule();
    m_Timers.tick();
    pStop = m_Timers.getTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER);
    ASSERT_NE(pStop, nullptr);
    EXPECT_EQ(pStop->u32Delay, ticksUntil(localMs(2024, 3, 12, 23, 59, 39)));
    EXPECT_EQ(scheduler.getState(), CCicScheduler::STATE_STOP_SCHEDULED);

    // Stopped and verified by 23:59:45: the restart at 23:59:59.
    g_i64NowMs = localMs(2024, 3, 12, 23, 59, 45);
    scheduler.scheduleRestartMesurement();
    EXPECT_EQ(scheduler.getState(), CCicScheduler::STATE_RESTART_SCHEDULED);
    m_Timers.tick();
    const CPeriodicEvent::STimer* pRestart = m_Timers.getTimer(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER);
    ASSERT_NE(pRestart, nullptr);
    EXPECT_EQ(pRestart->u32Delay, ticksUntil(localMs(2024, 3, 12, 23, 59, 59)));
    scheduler.stop();

    // A verification of more than 20 s: restarted at once.
    g_i64NowMs = localMs(2024, 3, 12, 15, 0, 0);
    scheduler.start();
    g_i64NowMs = localMs(2024, 3, 13, 0, 0, 2);
    scheduler.scheduleRestartMesurement();
    EXPECT_EQ(scheduler.getState(), CCicScheduler::STATE_IDLE);
    EXPECT_EQ(m_Log.count(INFO, "measurement will be restarted"), 1u);
}
}  // namespace cic_check_test
