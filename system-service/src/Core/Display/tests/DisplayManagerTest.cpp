// The backlight and the power LED: what the root service is told for each
// lock, unlock, brightness and status change.

#include "Core/Display/DisplayManager.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "pevent/PeriodicEvent.h"

#include <array>
#include <cstring>

namespace display_manager_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t LOCAL = 0x10000;
using Record = std::array<uint8_t, 8>;

// Undoes the packing of writePowerLedSetup(), so a test can compare the LED record byte by byte.
Record recordOf(const zeltest::SSeenMsg& msg)
{
    Record r{};
    std::memcpy(r.data(), &msg.u64Value, 8);
    return r;
}

// Written out instead of taken from CPowerLedSetup, so a change to a pattern or to the field order
// fails the tests. Byte 0 is the state that an unlock clears.
constexpr Record kIdle = {0x02, 0xFF, 0x14, 0x00, 0x1E, 0x01, 0x00, 0x00};
constexpr Record kMeasuring = {0x02, 0xFF, 0x01, 0x00, 0x01, 0x09, 0x00, 0x00};
constexpr Record kPopup = {0x02, 0xFF, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00};

// Runs the global display objects against a real periodic-event object that the test ticks by hand
// and a receiver that records what would reach the core. The globals outlive each test, so SetUp
// and TearDown must bring them back to a known state.
class CDisplayManagerTest : public zeltest::CCoreHandlerFixture
{
protected:
    CDisplayManagerTest()
        : m_Timers(PEVENT, OSCORE, [this](EThreadXID eXid) -> CThreadCommBase* {
              // Only the core can be looked up as a receiver; expired timers therefore land in
              // m_Core.
              return eXid == OSCORE ? &m_Core : nullptr;
          })
    {
    }
    void SetUp() override
    {
        // Both pointers must be in place before init(), which looks up the timer thread and the
        // core's queue to register the timer.
        zeltest::systemServiceTestObjects().pCore = &m_Core;
        zeltest::systemServiceTestObjects().pPeriodicEvent = &m_Timers;
        DisplayManager.init();  // the display-off timer, on this test's timer thread
        m_Timers.tick();
        ParamData.setValue(CParams::DISPLAY_BRIGHTNESS, 4u);
        // Sent through the handlers because the popup and measurement flags sit in a global and
        // may be left over from the previous test; clearAll() then drops the traffic this causes.
        dispatch(CParams::MEASUREMENT_IS_RUNNING, MFCORECTL, 0);
        dispatch(CParams::POPUP_IS_OPEN_ON_MF, MFCORECTL, 0);
        clearAll();
    }
    void TearDown() override
    {
        DisplayManager.unlockDisplay();
        // m_Timers dies with the fixture, so the global pointer must not outlive it.
        zeltest::systemServiceTestObjects().pPeriodicEvent = nullptr;
    }

    // The periodic-event thread's passes for the time; a fired timer goes
    // through the core's dispatch as the core loop would.
    void runTimers(unsigned u32Milliseconds)
    {
        // Simulated time, no waiting: one tick per TICK_MS, and a remainder smaller than a tick is
        // dropped.
        for (unsigned i = 0; i < u32Milliseconds / CPeriodicEvent::TICK_MS; ++i)
        {
            m_Timers.tick();
            for (const zeltest::SSeenMsg& fired : m_Core.taken())
                dispatch(static_cast<CParams::Enum>(fired.u32Id), fired.u32Source, 0);
            // Emptied on each pass, so the next one dispatches only what its own tick fired.
            m_Core.clear();
        }
    }
    std::vector<uint32_t> levels() { return valuesOf(toRoot(CParams::DISPLAY_BRIGHTNESS_ROOT_SVC)); }
    std::vector<Record> leds()
    {
        std::vector<Record> all;
        for (const zeltest::SSeenMsg& m : toRoot(CParams::POWER_LED_SETUP))
            all.push_back(recordOf(m));
        return all;
    }
    static std::vector<uint32_t> valuesOf(const std::vector<zeltest::SSeenMsg>& msgs)
    {
        std::vector<uint32_t> values;
        for (const zeltest::SSeenMsg& m : msgs)
            values.push_back(m.u32());
        return values;
    }

    // Declared before m_Timers, so it is built first and destroyed last: the timers never outlive
    // their receiver.
    zeltest::CRecordingReceiver m_Core{OSCORE};
    CPeriodicEvent m_Timers;
};

TEST_F(CDisplayManagerTest, ALockDimsAndGoesDarkTenSecondsLater)
{
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 0, LOCAL);
    // The stored step is 4, but a lock sends the level of step 0, which is 1.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(leds().empty());
    // Echoed to the sender and the measurement program.
    EXPECT_EQ(toDisplays(CParams::DISPLAY_BACKLIGHT_ON).at(0).u32Client, LOCAL);
    EXPECT_EQ(toMf(CParams::DISPLAY_BACKLIGHT_ON).size(), 1u);

    // 9.9 s and then 10.1 s in total put the 10 s delay between two checks, with 100 ms to spare
    // on each side.
    runTimers(9900);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{1}));
    runTimers(200);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(leds(), (std::vector<Record>{kIdle}));

    // Unlocked: the user's level, the LED state 0.
    clearAll();
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 1, LOCAL);
    // Step 4 from SetUp maps to level 5.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{5}));
    Record lit = kIdle;
    lit[0] = 0;
    EXPECT_EQ(leds(), (std::vector<Record>{lit}));
    // A timer that fires after the unlock changes nothing.
    clearAll();
    dispatch(CParams::DISPLAY_OFF_TIMER_EVENT, PEVENT, 0);
    EXPECT_TRUE(levels().empty());
}

TEST_F(CDisplayManagerTest, AtTheLowestBrightnessALockGoesDarkAtOnce)
{
    ParamData.setValue(CParams::DISPLAY_BRIGHTNESS, 0u);
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 0, LOCAL);
    // A single 0, with no dimmed level 1 before it and no timer run: the lock itself made the
    // display dark.
    EXPECT_EQ(levels(), (std::vector<uint32_t>{0}));
    EXPECT_EQ(leds(), (std::vector<Record>{kIdle}));
}

TEST_F(CDisplayManagerTest, OnlyTheLocalSystemDisplayLocks)
{
    // Client 7 is a remote one: its request is dropped before any state changes, and it gets no
    // echo either.
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, REMOTEUI, 0, 7);
    EXPECT_TRUE(levels().empty());
    EXPECT_TRUE(m_Displays.sent.empty());
    EXPECT_TRUE(toMf(CParams::DISPLAY_BACKLIGHT_ON).empty());
    EXPECT_FALSE(DisplayManager.isLocked());
}

TEST_F(CDisplayManagerTest, ABrightnessChosenWhileLockedShowsAtTheNextUnlock)
{
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 0, LOCAL);
    clearAll();
    dispatch(CParams::DISPLAY_BRIGHTNESS, LOCALUI, 6, LOCAL);
    EXPECT_TRUE(levels().empty());
    EXPECT_EQ(valuesOf(toDisplays(CParams::DISPLAY_BRIGHTNESS)), (std::vector<uint32_t>{6}));
    EXPECT_EQ(valuesOf(toMf(CParams::DISPLAY_BRIGHTNESS)), (std::vector<uint32_t>{6}));
    // This unlock comes from the measurement program with client 0, which the display path would
    // have ignored. Step 6, stored during the lock, now gives level 7.
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, MFCORECTL, 1, 0);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{7}));
    // Unlocked, a change goes to the root service at once.
    clearAll();
    // A remote client may not lock the display but may set its brightness: step 2 gives level 3.
    dispatch(CParams::DISPLAY_BRIGHTNESS, REMOTEUI, 2, 3);
    EXPECT_EQ(levels(), (std::vector<uint32_t>{3}));
}

TEST_F(CDisplayManagerTest, APopupOutranksAMeasurementOnTheDarkDisplaysLed)
{
    // With step 0 the lock goes dark at once, so the LED is live without running the timers;
    // clearAll() drops the idle record of that lock.
    ParamData.setValue(CParams::DISPLAY_BRIGHTNESS, 0u);
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 0, LOCAL);
    clearAll();
    dispatch(CParams::MEASUREMENT_IS_RUNNING, MFCORECTL, 1);
    dispatch(CParams::POPUP_IS_OPEN_ON_MF, MFCORECTL, 1);
    dispatch(CParams::POPUP_IS_OPEN_ON_MF, MFCORECTL, 0);
    dispatch(CParams::MEASUREMENT_IS_RUNNING, MFCORECTL, 0);
    // The four messages give table indices 1, 3, 1 and 0: closing the popup brings the measuring
    // pattern back, because the measurement flag was kept.
    EXPECT_EQ(leds(), (std::vector<Record>{kMeasuring, kPopup, kMeasuring, kIdle}));
    // While lit, a status change is not shown.
    dispatch(CParams::DISPLAY_BACKLIGHT_ON, LOCALUI, 1, LOCAL);
    clearAll();
    dispatch(CParams::MEASUREMENT_IS_RUNNING, MFCORECTL, 1);
    EXPECT_TRUE(leds().empty());
}
}  // namespace
}  // namespace display_manager_test
