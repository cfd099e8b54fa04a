/*
 * Checks CKeypad and CTCA8418Keypad against a simulated keypad: how the device is found by name,
 * how events become keys, how long a wait lasts and when opening fails. Each test creates its
 * temporary root first and the simulated keypad next, and only then the keypads that search it,
 * because CTCA8418Keypad looks for its device while it is being constructed. Events are queued by
 * the simulation and taken out one at a time by WaitKeyEvent.
 */
#include "Keypad.h"
#include "PixdlgTesting.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <linux/input.h>

namespace keypad_test
{

using namespace Pixdlg;
using pixdlgtest::CSimKeypad;
using Clock = std::chrono::steady_clock;

TEST(Keypad, FindsTheControllerByTheStartOfItsName)
{
    struct SCase
    {
        const char* pszName;
        std::vector<std::string> astrNames;
        std::optional<std::string> strDevice;
    };
    // Nine names fill entries 0 to 8. The list of ten has its match at entry 9, where the search
    // no longer looks, while the last list has it at entry 8, the highest one still found.
    const std::vector<std::string> aNine(9, "gpio-keys\n");
    std::vector<std::string> aTen = aNine;
    aTen.push_back("tca8418\n");
    std::vector<std::string> aLast = aNine;
    aLast[8] = "tca8418 keypad\n";
    const SCase aCases[] = {
        {"entry 1 of three", {"gpio-keys\n", "tca8418\n", "touch\n"}, "/dev/input/event1"},
        {"first of two", {"", "", "tca8418\n", "tca8418\n"}, "/dev/input/event2"},
        {"entry 8, name with more", aLast, "/dev/input/event8"},
        {"only entry 9", aTen, std::nullopt},
        {"a shorter name", {"tca841\n"}, std::nullopt},
        {"no entries", {}, std::nullopt},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        zeltest::CTempRoot root;
        CSimKeypad sim(c.astrNames, -1);
        CKeypad keypad;
        EXPECT_EQ(keypad.FindDevice("tca8418"), c.strDevice ? 0 : -2);
        EXPECT_EQ(keypad.getDevicePath(), c.strDevice);
        EXPECT_EQ(CTCA8418Keypad().getDevicePath(), c.strDevice);
    }
}

TEST(Keypad, MapsPressesAndIgnoresEverythingElse)
{
    zeltest::CTempRoot root;
    CSimKeypad sim({"gpio\n", "tca8418\n"}, 1);
    CTCA8418Keypad keypad;
    ASSERT_EQ(keypad.OpenDevice(), 0);
    EXPECT_EQ(keypad.getKey(), 0);
    struct SCase
    {
        uint16_t u16Type, u16Code;
        int32_t i32Value;
        int iKey;
    };
    // A value of 1 is a press, 0 a release and 2 a repeat. Only presses of type EV_KEY give a key;
    // for example, code 150 gives 26 when pressed and -1 when released or repeated.
    const SCase aCases[] = {
        {EV_KEY, 152, 1, 9}, {EV_KEY, 150, 1, 26}, {EV_KEY, 149, 1, 10}, {EV_KEY, 50, 1, 103},
        {EV_KEY, 6, 1, 108}, {EV_KEY, 7, 1, 114},  {EV_KEY, 53, 1, 3},   {EV_KEY, 30, 1, 30},  // unmapped: unchanged
        {EV_KEY, 150, 0, -1}, {EV_KEY, 150, 2, -1}, {EV_SYN, 0, 0, -1},   {EV_MSC, 150, 1, -1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u16Type << "/" << c.u16Code << "/" << c.i32Value);
        sim.event(c.u16Type, c.u16Code, c.i32Value);
        EXPECT_EQ(keypad.WaitKeyEvent(1.0f), c.iKey);
    }
    // One event per call: a press, its synchronisation and its release.
    sim.press(150);
    // Getting 26 at once also shows that the ignored events of the table were consumed and not
    // left in the queue.
    EXPECT_EQ(keypad.WaitKeyEvent(1.0f), 26);
    EXPECT_EQ(keypad.WaitKeyEvent(1.0f), -1);
    EXPECT_EQ(keypad.WaitKeyEvent(1.0f), -1);
    EXPECT_EQ(keypad.WaitKeyEvent(1.0f), -1);
}

TEST(Keypad, WaitsNoLongerThanItsTimeout)
{
    zeltest::CTempRoot root;
    CSimKeypad sim({"tca8418\n"}, 0);
    CTCA8418Keypad open;
    ASSERT_EQ(open.OpenDevice(), 0);
    // Never opened, so it has nothing to read from even if its constructor found a path.
    CTCA8418Keypad missing;  // no device: the whole time passes all the same
    CSimKeypad none({}, -1);
    for (CKeypad* pKeypad : {static_cast<CKeypad*>(&open), static_cast<CKeypad*>(&missing)})
        for (const float fTimeout : {0.25f, 0.0f, -1.0f, NAN})
        {
            SCOPED_TRACE(testing::Message() << (pKeypad == &open ? "open " : "missing ") << fTimeout);
            const auto start = Clock::now();
            EXPECT_EQ(pKeypad->WaitKeyEvent(fTimeout), -1);
            const double dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Comparing NAN with 0 is false, so NAN and negative timeouts both count as no wait.
            const double dExpected = fTimeout > 0 ? fTimeout : 0.0;
            EXPECT_GE(dSeconds, dExpected);
            EXPECT_LT(dSeconds, dExpected + 0.3);  // a loaded machine may wake us late
        }
}

TEST(Keypad, OpeningNeedsAFoundDevice)
{
    zeltest::CTempRoot root;
    CSimKeypad names({"tca8418\n"}, -1);  // named, but no event device
    CTCA8418Keypad keypad;
    EXPECT_EQ(keypad.getDevicePath(), "/dev/input/event0");
    // The name alone yields a path; opening still fails because no such event file exists. The
    // plain keypad below fails alike, having never searched.
    EXPECT_EQ(keypad.OpenDevice(), -2);
    EXPECT_FALSE(keypad.isOpen());
    CKeypad bare;
    EXPECT_EQ(bare.OpenDevice(), -2);
}
}  // namespace keypad_test
