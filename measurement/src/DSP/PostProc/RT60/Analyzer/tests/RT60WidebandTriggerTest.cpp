/*
 * Feeds peak values one at a time into the wideband trigger state machine and compares the state
 * key after each input with the expected sequence. The fixture sets the trigger level to 1.0, so
 * the peaks in the tests read as multiples of the level. Together the tests pin down when the
 * machine arms, fires and re-arms, how long it stays inhibited, and how a level in dB becomes a
 * peak voltage.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60WidebandTriggerFSM.h"

#include "units/UnitConv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace rt60_wideband_trigger_test
{
namespace
{
using namespace Qor_Engine;
using K = CRT60WidebandTriggerFSM;

// The machine as the bands container runs it: started, then one peak per input.
class CWidebandTriggerTest : public ::testing::Test
{
protected:
    // The level is set before the transition to KEY_INIT, because the first input after the start
    // is already compared with it.
    CWidebandTriggerTest()
    {
        m_Trigger.GetContext().m_f32TriggerLevel = 1.0f;
        m_Trigger.Transition(K::KEY_INIT);
    }
    // The key after each input.
    std::vector<int> feed(const std::vector<float>& peaks)
    {
        std::vector<int> keys;
        for (float f32Peak : peaks)
        {
            m_Trigger.Exec(&f32Peak);
            keys.push_back(m_Trigger.GetCurrentStateKey());
        }
        return keys;
    }
    std::vector<int> feed(float f32Peak, int n) { return feed(std::vector<float>(static_cast<std::size_t>(n), f32Peak)); }

    K m_Trigger;
};

// A loud peak from BELOW leads to ABOVE without firing; only ARMED can fire. Ten inputs in BELOW
// are not enough to arm, the eleventh at 0.4 does.
TEST_F(CWidebandTriggerTest, FiresOnceAndReArmsAfterAQuietSpell)
{
    EXPECT_EQ(feed({0.2f, 2.0f, 2.0f, 0.8f}), (std::vector<int>{K::KEY_BELOW, K::KEY_ABOVE, K::KEY_ABOVE, K::KEY_BELOW}));
    EXPECT_EQ(feed(0.4f, 10), std::vector<int>(10, K::KEY_BELOW));
    EXPECT_EQ(feed({0.4f}), (std::vector<int>{K::KEY_ARMED}));

    const auto before = std::chrono::system_clock::now();
    EXPECT_EQ(feed({1.5f}), (std::vector<int>{K::KEY_TRIGGERED}));
    const auto after = std::chrono::system_clock::now();
    // Truncates both clock readings to whole milliseconds, so a trigger within the same
    // millisecond still lies between them.
    const auto ms = [](auto t) {
        return static_cast<unsigned long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
    };
    EXPECT_TRUE(m_Trigger.GetContext().m_bTriggered);
    EXPECT_GE(m_Trigger.GetContext().m_u64TriggerTime, ms(before));
    EXPECT_LE(m_Trigger.GetContext().m_u64TriggerTime, ms(after));
    // Triggered lasts one input, whatever comes next.
    EXPECT_EQ(feed({1.5f}), (std::vector<int>{K::KEY_ABOVE}));
    EXPECT_TRUE(m_Trigger.GetContext().m_bTriggered);
    EXPECT_EQ(feed({0.1f}), (std::vector<int>{K::KEY_BELOW}));
    // Re-arming clears the flag.
    feed(0.1f, 11);
    EXPECT_EQ(m_Trigger.GetCurrentStateKey(), K::KEY_ARMED);
    EXPECT_FALSE(m_Trigger.GetContext().m_bTriggered);
}

// The first input after the start arms the machine when it is loud, and the second one fires. From
// TRIGGERED a peak of 0.9 leads straight to BELOW.
TEST_F(CWidebandTriggerTest, AStartDuringALoudSoundArmsAtOnce)
{
    EXPECT_EQ(feed({2.0f, 2.0f, 0.9f}), (std::vector<int>{K::KEY_ARMED, K::KEY_TRIGGERED, K::KEY_BELOW}));
}

TEST_F(CWidebandTriggerTest, APeakEqualToTheLevelIsNotAbove)
{
    feed({2.0f});  // armed
    EXPECT_EQ(feed(1.0f, 100), std::vector<int>(100, K::KEY_ARMED));
    feed({2.0f, 2.0f});  // fired, above
    EXPECT_EQ(feed({1.0f}), (std::vector<int>{K::KEY_BELOW}));
}

// The wait counts inputs spent in BELOW, whatever their peak. After 1010 of them without arming,
// the first peak under 0.5 x 1.0 arms at once.
TEST_F(CWidebandTriggerTest, BelowNeverReArmsAboveHalfTheLevel)
{
    feed({0.2f});
    EXPECT_EQ(feed(0.6f, 1000), std::vector<int>(1000, K::KEY_BELOW));
    EXPECT_EQ(feed(0.5f, 10), std::vector<int>(10, K::KEY_BELOW));  // 0.5 x L is not below it
    EXPECT_EQ(feed({0.49f}), (std::vector<int>{K::KEY_ARMED}));
}

// The peaks are ignored while inhibited. Input 201 only leads back to KEY_INIT, and input 202 is
// the first to be compared again.
TEST_F(CWidebandTriggerTest, InhibitedWaits201InputsThenStartsAgain)
{
    m_Trigger.Transition(K::KEY_INHIBITED);
    EXPECT_EQ(feed(5.0f, 200), std::vector<int>(200, K::KEY_INHIBITED));
    EXPECT_EQ(feed({5.0f, 5.0f}), (std::vector<int>{K::KEY_INIT, K::KEY_ARMED}));
}

TEST_F(CWidebandTriggerTest, StopDoesNothing)
{
    m_Trigger.Transition(K::KEY_STOP);
    EXPECT_EQ(feed({0.1f, 5.0f, 0.1f}), (std::vector<int>{K::KEY_STOP, K::KEY_STOP, K::KEY_STOP}));
    EXPECT_FALSE(m_Trigger.GetContext().m_bTriggered);
}

TEST(RT60WidebandTrigger, StartsStoppedAndTakesTheMinimumLevelAsPeakVolts)
{
    K trigger;
    EXPECT_EQ(trigger.GetCurrentStateKey(), K::KEY_STOP);
    EXPECT_FLOAT_EQ(trigger.GetContext().m_f32TriggerLevel, 0.725f);
    // Set by hand to show that a new level discards an earlier trigger.
    trigger.GetContext().m_bTriggered = true;
    // 94 dB SPL is 1 Pa: 20 mV rms at 20 mV/Pa, a peak of 28.3 mV.
    trigger.SetTriggerLevel(94.0f - 0.0206f, CMicSensitivity(0.02));
    EXPECT_NEAR(trigger.GetContext().m_f32TriggerLevel, 0.02f * 1.41421356f, 1e-5f);
    EXPECT_FALSE(trigger.GetContext().m_bTriggered);
    // 20 dB more is 10 Pa, which at 50 mV/Pa gives 0.5 V rms, or a peak of 0.707 V.
    trigger.SetTriggerLevel(114.0f - 0.0206f, CMicSensitivity(0.05));
    EXPECT_NEAR(trigger.GetContext().m_f32TriggerLevel, 0.5f * 1.41421356f, 1e-4f);
}
}  // namespace
}  // namespace rt60_wideband_trigger_test
