// The display's idle time is a setting of the system display, kept by the
// system service: the whole system on a PC, the setting sent on the system
// display's link as its settings page sends it, and the measurement
// display's backlight (its word in the frame's shared control block)
// watched.

#include "DisplayProgramsFixture.h"
#include "RawPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace display_timeout_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;

// DISPLAY_OFF_TIME_VALUE on the wire, and its 5 s (the shortest idle time).
constexpr uint32_t kWireDisplayOffTime = 192;
constexpr uint32_t kOffAfter5s = 0;

class DisplayTimeoutEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    // One value datagram from the system display to the system service.
    bool setOnTheSystemDisplay(uint32_t u32Wire, uint32_t u32Value)
    {
        const auto le32 = [](std::vector<uint8_t>& bytes, uint32_t u32) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(u32 >> (8 * i)));
        };
        std::vector<uint8_t> datagram;
        for (const uint32_t u32 : {0u, 0u, u32Wire, u32Value})
            le32(datagram, u32);
        zeltest::CRawPeer systemDisplay;
        return systemDisplay.sendTo((m_Root / Qor_Engine::SocketPath::FromOSLocalUIToPavoCore).string(), datagram);
    }
    bool backlightOn() { return shared()->Backlight != 0; }
};

// The measurement display has the input and nobody touches it: it goes
// dark once the idle time set on the system display has passed, not
// before, and a key lights it again.
TEST_F(DisplayTimeoutEndToEndTest, AnIdleTimeSetOnTheSystemDisplayDarkensTheMeasurementDisplay)
{
    if (!startPrograms({}))
        return;
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    ASSERT_TRUE(waitForReady());
    ASSERT_TRUE(backlightOn()) << logs();

    const auto set = Clock::now();
    ASSERT_TRUE(setOnTheSystemDisplay(kWireDisplayOffTime, kOffAfter5s));
    ASSERT_TRUE(waitFor([&] { return !backlightOn(); }, 20s)) << "still lit 20 s after the idle time of 5 s was set\n"
                                                              << logs();
    EXPECT_GE(Clock::now() - set, 4500ms) << "dark before the idle time was over";

    // A key on the dark display lights it again (and does nothing else).
    ASSERT_TRUE(input({"key", "152", "tap"}));
    EXPECT_TRUE(waitFor([&] { return backlightOn(); }, 5s)) << logs();
}

// Both displays ask for every setting at their start and get the answers in
// bursts longer than a datagram socket queues: none of them is lost on the
// way, to either display.
TEST_F(DisplayTimeoutEndToEndTest, NoValueIsLostToTheDisplaysAtTheStart)
{
    if (!startPrograms({}))
        return;
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    ASSERT_TRUE(waitForReady());
    for (const auto* pProgram : {&m_pMeasurement, &m_pSystemService})
    {
        const std::string strLog = zeltest::logOf(*pProgram);
        EXPECT_EQ(strLog.find("Failed to send datagram in LOCALUI"), std::string::npos) << strLog;
        EXPECT_EQ(strLog.find("Send to UI socket (LOCALUI) error"), std::string::npos) << strLog;
    }
}
}  // namespace
}  // namespace display_timeout_end_to_end_test
