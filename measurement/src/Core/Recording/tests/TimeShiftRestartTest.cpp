// A measurement clock that drifted: the measurement stops without asking,
// starts again once with the popup that says why, the popup closes by
// itself, and a switch file keeps the measurement running.

#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/Recording/TimeShiftRestartHandlers.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

#include <utility>

namespace time_shift_restart_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;

class CCoreTimers
{
public:
    CCoreTimers() { setCoreTimers(&m_Timers); }
    ~CCoreTimers() { setCoreTimers(nullptr); }
    CPeriodicEvent& timers() { return m_Timers; }

private:
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
};

class CTimeShiftRestartTest : public CRunStatusTest
{
protected:
    ~CTimeShiftRestartTest() override
    {
        SlmMeasRestartOnTimeSyncHandler.handleCloseEvent();
        setStored(CParams::FILE_SWITCH, 0);
        (void)AudioClockTimeShiftHandler.takeTimeShift();
    }
    void start()
    {
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, LOCALUI, 1u);
        UiRunstatEventHandlerObj.handleParam(msg);
        dsp(9);
    }
    static void dsp(uint32_t u32Event)
    {
        CStdMsg msg(CParams::DSP_RUNSTAT_EVENT, DSP, u32Event);
        DspRunstatEventHandlerObj.handleParam(msg);
    }
    static void shift(uint32_t u32Ms)
    {
        CStdMsg msg(CParams::AUDIO_CLOCK_TIME_SHIFT, DSP, u32Ms);
        AudioClockTimeShiftHandler.handleParam(msg);
    }
    unsigned warnings() const { return m_Log.count(WARNING, "Measure time is out of sync - restart SLM measurement"); }
};

TEST_F(CTimeShiftRestartTest, AShiftRestartsTheMeasurementOnceWithAPopupThatClosesAfterFifteenSeconds)
{
    CQueueReader core((ICommQSCore(), "qorQueueMfCore"));
    watchQueue(core);
    CCoreTimers coreTimers;
    start();
    takeDspEvents();

    shift(1200);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
    EXPECT_EQ(sentValues(PAVOCORE, CParams::AUDIO_CLOCK_TIME_SHIFT), (std::vector<uint32_t>{1200}));
    dsp(10);  // stopped
    EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING) << "started again";
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), 62u);
    EXPECT_EQ(AudioClockTimeShiftHandler.lastTimeShift(), 1200u);

    // A second shift while the popup is open only reaches the system service.
    dsp(9);
    shift(800);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::RUNNING);
    EXPECT_EQ(sentValues(PAVOCORE, CParams::AUDIO_CLOCK_TIME_SHIFT), (std::vector<uint32_t>{1200, 800}));
    EXPECT_EQ(AudioClockTimeShiftHandler.lastTimeShift(), 1200u) << "the popup shows the shift that restarted";

    // 15 s of 100 ms ticks, not before.
    for (int i = 0; i < 149; ++i)
        coreTimers.timers().tick();
    EXPECT_TRUE(core.takeAll().empty());
    std::vector<SSent> fired;
    for (int i = 0; i < 3 && fired.empty(); ++i)
    {
        coreTimers.timers().tick();
        fired = core.takeAll();
    }
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].u32Id, static_cast<uint32_t>(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP));
    CStdMsg timeout(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP, PEVENT, fired[0].low());
    SlmMeasRestartOnTimeSyncHandler.handleParam(timeout);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_FALSE(SlmMeasRestartOnTimeSyncHandler.isPopupOpen());
    coreTimers.timers().tick();
    EXPECT_EQ(coreTimers.timers().getTimer(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP), nullptr);

    // Now a shift restarts again.
    shift(500);
    EXPECT_EQ(warnings(), 2u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
}

// The restarted measurement's level-meter setup carries the shift (the
// audio clock behind, -250 ms), the setup after it none; the popup still
// shows it.
TEST_F(CTimeShiftRestartTest, TheShiftGoesWithTheNextLevelMeterSetupOnly)
{
    const auto setupShift = [] {
        const hheapobj_t h = SlmRecordingManager.getNewSetup();
        EXPECT_NE(h.dataptr(), nullptr);
        if (h.dataptr() == nullptr)
            return std::pair<int32_t, uint8_t>{};
        const auto* pSetup = static_cast<const CRecordingSlmSetup::SData*>(h.dataptr());
        const std::pair<int32_t, uint8_t> result{pSetup->AudioClockShift, pSetup->HasClockShift};
        h.free();
        return result;
    };
    start();
    shift(static_cast<uint32_t>(-250));
    dsp(10);  // stopped, started again
    EXPECT_EQ(setupShift(), (std::pair<int32_t, uint8_t>{-250, 1}));
    EXPECT_EQ(setupShift(), (std::pair<int32_t, uint8_t>{0, 0}));
    EXPECT_EQ(AudioClockTimeShiftHandler.lastTimeShift(), static_cast<uint32_t>(-250)) << "shown by the popup";

    // A shift that restarts nothing goes with no setup.
    setStored(CParams::FILE_SWITCH, 1u << CAudioClockTimeShiftHandler::SUPPRESS_SWITCH);
    shift(300);
    EXPECT_EQ(setupShift(), (std::pair<int32_t, uint8_t>{0, 0}));
}

TEST_F(CTimeShiftRestartTest, WithTheSwitchFileTheShiftOnlyReachesTheSystemService)
{
    start();
    setStored(CParams::FILE_SWITCH, 1u << CAudioClockTimeShiftHandler::SUPPRESS_SWITCH);
    shift(1200);
    EXPECT_EQ(warnings(), 0u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::RUNNING);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_EQ(sentValues(PAVOCORE, CParams::AUDIO_CLOCK_TIME_SHIFT), (std::vector<uint32_t>{1200}));
}
}  // namespace
}  // namespace time_shift_restart_test
