// Which restart timer a sensor take-over starts.

#include "sensor/SensorRestartTimers.h"

#include <gtest/gtest.h>

namespace sensor_restart_timers_test
{

using namespace Qor_Engine;

namespace
{
// Stands in for the daily schedule. The flag bStarted answers both isEnabled and isStarted, and
// startRestartTimer is counted, not run.
class CDailyFake final : public CDailyMeasManagerItf
{
public:
    bool bStarted = false;
    unsigned uRestarts = 0;

    bool isEnabled() const override { return bStarted; }
    bool isMeasurementStartForbidden() override { return false; }
    void showForbiddenStartPopup() override {}
    void startRestartTimer() override { ++uRestarts; }
    void deactivateRestartTimer() override {}
    void initMeasurementStart(uint32_t) override {}
    bool isStarted() const override { return bStarted; }
    bool isDisablingRequired() const override { return false; }
    bool disable(void (*)()) override { return false; }
};

class CAutorunFake final : public CAutorunRestartTimerItf
{
public:
    unsigned uStarts = 0;
    void start() override { ++uStarts; }
    void deactivate() override {}
};
}  // namespace

// Takes the sensor over once with the daily schedule started and once without.
TEST(CSensorRestartTimersTest, TheDailyScheduleTakesTheRestartWhileItHasItsStartTime)
{
    struct SCase
    {
        bool bDailyStarted;
        unsigned uDaily, uAutorun;
    };
    // Each row states both counters, so starting both timers, or neither, fails just like starting
    // the wrong one.
    for (const SCase& c : {SCase{true, 1, 0}, SCase{false, 0, 1}})
    {
        SCOPED_TRACE(c.bDailyStarted);
        CDailyFake daily;
        daily.bStarted = c.bDailyStarted;
        CAutorunFake autorun;
        // The fakes are passed in by the test and read after the call, so they are declared first
        // and outlive the timers object.
        CSensorRestartTimers timers(daily, autorun);
        timers.restartAfterSensorTaken();
        EXPECT_EQ(daily.uRestarts, c.uDaily);
        EXPECT_EQ(autorun.uStarts, c.uAutorun);
    }
}
}  // namespace sensor_restart_timers_test
