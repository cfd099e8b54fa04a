// The event marker as the program wires it: the audio recording takes the
// indications of the marker that the level computation runs, and a
// measurement's start resets the marker and the top-line statistics, through
// the run-state neighbours of the program's own wiring.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/RecordingAudio.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/TopLineStat.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

namespace marker_wiring_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// 12:00:50.250 UTC on a whole day: 20800 days after 1970.
constexpr uint64_t START_EPOCH_MS = 20800ULL * 86400000ULL + 43250250ULL;
uint64_t g_u64EpochMs = START_EPOCH_MS;

timespec wallClock()
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(g_u64EpochMs / 1000);
    ts.tv_nsec = static_cast<long>((g_u64EpochMs % 1000) * 1000000);
    return ts;
}

class CNoCore final : public CDspMsgSink
{
public:
    void send(CStdMsg&) override {}
};

class CTestClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return g_u64EpochMs - START_EPOCH_MS + 5000; }
    uint64_t epochMs() override { return g_u64EpochMs; }
};

// A level engine that settles at once and reports nothing.
class CQuietEngine final : public CSLRunStateItf
{
public:
    unsigned GetActualSettlingTimeMsOnStart() override { return 0; }
    void DoFastSettlingOnStart() override {}
    void CopyPreLEQ() override {}
    void SendRecording(EMeasType, unsigned, unsigned, bool, bool, ERecLine) override {}
    void SendReporting(long long, unsigned, unsigned, bool, CSlmResultReportStatus::Enum) override {}
    void SendProvisionalReporting(long long, unsigned, unsigned, bool) override {}
    void SendWeatherRecording(unsigned, unsigned, unsigned) override {}
    void SendLumexLiveDataNow(unsigned) override {}
    void ResetOVRemote() override {}
    void ResetLoggingAndXTChart() override {}
};

class CMarkerWiringTest : public CCoreTest
{
protected:
    CMarkerWiringTest() : m_SavedIndication(MarkerIndication), m_eSavedFunction(SLMParam.GetMeasFunction())
    {
        // The program's wiring, as the thread registry builds it.
        (void)programThreadReceivers();
        g_u64EpochMs = START_EPOCH_MS;
        CNSamples::SetNSamples(960);
        m_SysTime.setClock(&wallClock);
        m_TimeCtrl.getMeasTimer().SetMode(CTimerMode::CONTINUOUS);
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
    }
    ~CMarkerWiringTest() override
    {
        if (m_pCtrl != nullptr && m_pCtrl->getNeighbours() != nullptr)
            m_pCtrl->getNeighbours()->enableAudioClockSync(false);
        MarkerIndication = m_SavedIndication;
        SLMParam.SetMeasFunction(m_eSavedFunction);
        EvtMarker.SetSlmEvtMarkerData(0);
        EvtMarker.TakeStartIndication();
        EvtMarker.TakeStopIndication();
    }

    const CMarkerIndication m_SavedIndication;
    const CMeasFunction::Enum m_eSavedFunction;
    CDSPSysTime m_SysTime;
    CTimeCtrl m_TimeCtrl{m_SysTime};
    CNoCore m_Sink;
    CTestClock m_Clock;
    CQuietEngine m_Engine;
    std::unique_ptr<CDspRunStateCtrl> m_pCtrl;
};
}  // namespace

TEST_F(CMarkerWiringTest, TheRecordingTakesTheMarkersIndicationsAndAStartResetsTheStatistics)
{
    ASSERT_NE(DSPSLMRunState.getNeighbours(), nullptr);
    ASSERT_TRUE(IsRecordingAudioLinked());

    // A level marker starts: its indication reaches the audio recording once.
    MarkerIndication.m_bLevelActive = true;
    MarkerIndication.m_bPeriodicActive = false;
    MarkerIndication.m_bAnyButtonActive = false;
    MarkerIndication.m_u32LvlTrigMaxRecording = 20000;
    EvtMarker.SetSlmEvtMarkerData(0x80);
    EvtMarker.Run();
    EXPECT_TRUE(RecordingAudioLinks().takeMarkerStart());
    EXPECT_FALSE(RecordingAudioLinks().takeMarkerStart()) << "read and cleared";
    EvtMarker.SetSlmEvtMarkerData(0);
    for (int i = 0; i < 2000 && !EvtMarker.HasStopIndication(); ++i)  // past the shortest recording
        EvtMarker.Run();
    EXPECT_TRUE(RecordingAudioLinks().takeMarkerStop());

    // Left over from the last measurement: a pending start, a running
    // marker and a top-line status.
    EvtMarker.SetSlmEvtMarkerData(0x80);
    EvtMarker.Run();
    ASSERT_TRUE(EvtMarker.IsRunning());
    CTopLineStatusVector topLine(36);
    topLine.m_aeStatus[5] = CToplineStatus::MEAS_ERROR;

    // The measurement starts through the program's run-state neighbours.
    m_pCtrl = std::make_unique<CDspRunStateCtrl>(m_TimeCtrl, m_Sink, m_Clock, DSPSLMRunState.getNeighbours());
    m_pCtrl->setLevelEngine(&m_Engine);
    m_pCtrl->SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    for (int i = 0; i < 500 && m_pCtrl->getState() != CDspRunStateCtrl::RUNNING; ++i)
    {
        g_u64EpochMs += 10;
        m_pCtrl->UpdateState(CMeasAttr::SData{});
    }
    ASSERT_EQ(m_pCtrl->getState(), CDspRunStateCtrl::RUNNING);
    EXPECT_EQ(topLine.m_aeStatus[5], CToplineStatus::NO_MEAS);
    EXPECT_FALSE(EvtMarker.IsRunning());
    EXPECT_FALSE(RecordingAudioLinks().takeMarkerStart());
    EXPECT_EQ(EvtMarker.GetMaxDurationMs(), 20000.0f) << "taken from the marker settings at the start";
}
}  // namespace marker_wiring_test
