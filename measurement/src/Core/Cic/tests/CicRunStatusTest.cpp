// The CIC check as the run-status manager meets it: the starts it refuses
// while a check runs or the daily restart is due, and the stop of a
// measurement with automatic CIC on when the sensor cannot be checked.

#include "Core/Cic/CicCheck.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <vector>

namespace cic_run_status_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;

int64_t g_i64NowMs = 0;
int64_t fakeNowMs()
{
    return g_i64NowMs;
}

class CCicRunStatusTest : public CRunStatusTest
{
protected:
    CCicRunStatusTest()
    {
        setStored(CParams::SENSOR_DETECTED, 1);
        setStored(CParams::SENSOR_MODEL_NUMBER, 7425);
        setStored(CParams::SENSOR_SERIAL_NUMBER, 4711);
        setStored(CParams::SLM_CIC_AUTO_MEAS_ON, 0);
        watchQueue(m_Sensor);
        setCoreTimers(&m_SchedulerTimers);
    }
    ~CCicRunStatusTest() override
    {
        if (CicMeasControlObj.isBusy())
            CicMeasControlObj.abort();
        CicSchedulerObj.stop();
        CicSchedulerObj.setClock(nullptr);
        setStored(CParams::SLM_CIC_AUTO_MEAS_ON, 0);
        m_Sensor.drain();
        setCoreTimers(nullptr);
    }

    CQueueReader m_Sensor{(ICommQSSensorData(), "qorQueueSensorData")};
};
}  // namespace

// A remote start while a check measures, or while the scheduler waits to
// restart after its verification, is answered 5 (forbidden) with the reason
// in the log; once the check has ended, the start goes through.
TEST_F(CCicRunStatusTest, StartsAreRefusedWhileACheckRunsOrTheRestartIsDue)
{
    CicReference.startMeasurement();
    ASSERT_TRUE(CicMeasControlObj.isBusy());
    m_Links.clear();
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_REMOTE);
    EXPECT_EQ(remoteAnswers(), std::vector<uint32_t>{CRemoteResponseError::REQUEST_FORBIDDEN});
    EXPECT_EQ(m_Log.count(DEBUG, "refused to start measurement: CIC measurement is running"), 1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    // The check ends as a time-out ends it.
    CicMeasControlObj.abort();
    ASSERT_FALSE(CicMeasControlObj.isBusy());

    // The daily verification is over, the restart 1 s before the split waits.
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    setStored(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 0);
    CicSchedulerObj.setClock(&fakeNowMs);
    std::tm t{};
    t.tm_year = 2024 - 1900, t.tm_mon = 2, t.tm_mday = 12, t.tm_hour = 15, t.tm_isdst = -1;
    g_i64NowMs = static_cast<int64_t>(std::mktime(&t)) * 1000;
    CicSchedulerObj.start();
    t.tm_hour = 23, t.tm_min = 59, t.tm_sec = 45;
    g_i64NowMs = static_cast<int64_t>(std::mktime(&t)) * 1000;
    CicSchedulerObj.scheduleRestartMesurement();
    ASSERT_EQ(CicSchedulerObj.getState(), CCicScheduler::STATE_RESTART_SCHEDULED);
    m_Links.clear();
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_REMOTE);
    EXPECT_EQ(remoteAnswers(), std::vector<uint32_t>{CRemoteResponseError::REQUEST_FORBIDDEN});
    EXPECT_EQ(m_Log.count(DEBUG, "refused to start measurement: measurement is going to be started within the "
                                 "next seconds after CIC verification"),
              1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    CicSchedulerObj.stop();
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_LOCAL);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING);
}

// Automatic CIC on, a sensor without CIC: the stop records a verification
// "NotSupported" (history line and state-of-health record) and goes on
// saving without measuring.
TEST_F(CCicRunStatusTest, AStopWithASensorWithoutCicRecordsNotSupportedAndSaves)
{
    setStored(CParams::SENSOR_MODEL_NUMBER, 4188);
    setStored(CParams::SLM_CIC_AUTO_MEAS_ON, 1);
    CicVerification.reset(CCicResultStatus::NO_VERIFIVATION, CIC_TIME_UNDEFINED);
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_LOCAL);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
    ASSERT_EQ(RunStatusManager.getStatus(), S::RUNNING);
    m_Sensor.drain();
    takeDspEvents();

    RunStatusManager.handleUiEvent(COnUiRunstatEvent::STOP, S::SRC_LOCAL);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_FALSE(CicMeasControlObj.isBusy());
    EXPECT_NE(RunStatusManager.getStatus(), S::AUTO_CIC);
    EXPECT_TRUE(RunStatusManager.getStatus() == S::SAVING || RunStatusManager.getStatus() == S::STOPPED)
        << RunStatusManager.getStatus();
    EXPECT_EQ(CicVerification.getStatus(), CCicResultStatus::NOT_SUPPORTED);
    EXPECT_EQ(CicVerification.getSohResult().Status, static_cast<uint32_t>(CCicResultStatus::NOT_SUPPORTED));

    std::vector<CSensorCicHistoryData::SData> aHistory;
    bool bMeasured = false;
    for (const SSent& m : m_Sensor.takeAll())
    {
        bMeasured = bMeasured || m.u32Id == CParams::SENSOR_CAL_SWITCH_SET;
        if (m.u32Id == CParams::SENSOR_CIC_HISTORY_DATA && m.au8Payload.size() >= sizeof(CSensorCicHistoryData::SData))
        {
            CSensorCicHistoryData::SData entry{};
            std::memcpy(&entry, m.au8Payload.data(), sizeof(entry));
            aHistory.push_back(entry);
        }
    }
    EXPECT_FALSE(bMeasured);
    ASSERT_EQ(aHistory.size(), 1u);
    EXPECT_EQ(aHistory[0].Action, 0u);
    EXPECT_EQ(aHistory[0].ModelNumber, 4188u);
    EXPECT_EQ(aHistory[0].Status, static_cast<uint32_t>(CCicResultStatus::NOT_SUPPORTED));
}
}  // namespace cic_run_status_test
