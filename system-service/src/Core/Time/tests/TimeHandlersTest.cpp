// The displays' clock on a test clock, the date from the process's own
// clock under a fixed zone against Python's, and the time-zone round trip.

#include "Core/Time/TimeHandlers.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "PythonOracle.h"
#include "ScopedTz.h"

namespace time_handlers_test
{
namespace
{
using namespace Qor_Engine;

// A wall clock that stands where the test puts it.
class CTestClock final : public IClockSource
{
public:
    // The tests here steer only the local time, so the epoch reading stays fixed.
    int64_t nowSinceEpochMs() const override { return 0; }
    SLocalTime localTime() const override { return now; }
    SLocalTime now{2024, 5, 31, 23, 59, 59};
};

// The hour is in the lowest byte: 23:59:59 packs to 0x013B3B17. The top byte keeps midnight apart
// from zero, as 0:00:00 packs to 0x01000000.
uint32_t packedTime(uint8_t u8Hour, uint8_t u8Minute, uint8_t u8Second)
{
    // hours, minutes, seconds, 1 ("defined"), byte by byte
    return u8Hour | u8Minute << 8 | u8Second << 16 | 1u << 24;
}
uint32_t packedDate(uint16_t u16Year, uint8_t u8Month, uint8_t u8Day)
{
    // The year takes the low 16 bits, so 1 June 2024 packs to 0x010607E8. The cast keeps the shift
    // into the top byte unsigned.
    return u16Year | u8Month << 16 | static_cast<uint32_t>(u8Day) << 24;
}

class CTimeHandlersTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        // UiTimeHandler outlives the fixture, so TearDown takes the pointer away again before
        // m_Clock is destroyed.
        UiTimeHandler.setClockSource(&m_Clock);
        // Without this tick the first tick of a test could show a date change left over from the
        // test before. clearAll() then drops what this tick sent.
        tick();  // takes the test clock's date
        clearAll();
    }
    void TearDown() override { UiTimeHandler.setClockSource(nullptr); }
    // PEVENT is the sender that the dispatch table routes to the periodic operation.
    void tick() { dispatch(CParams::TIME_TO_UI_TRIGGER, PEVENT, 0); }
    std::vector<uint32_t> shown(CParams::Enum eId) const
    {
        // Values stay in the order of sending, so a test can compare a whole sequence at once.
        std::vector<uint32_t> values;
        for (const zeltest::SSeenMsg& m : toDisplays(eId))
            values.push_back(m.u32());
        return values;
    }

    CTestClock m_Clock;
};

TEST_F(CTimeHandlersTest, EveryTickShowsTheTimeAndTheFirstAfterMidnightTheDate)
{
    tick();
    EXPECT_EQ(shown(CParams::SYSTEM_TIME), (std::vector<uint32_t>{packedTime(23, 59, 59)}));
    EXPECT_TRUE(shown(CParams::SYSTEM_DATE).empty());

    // One second on from the start value, both the day and the month change.
    m_Clock.now = {2024, 6, 1, 0, 0, 0};
    tick();
    m_Clock.now = {2024, 6, 1, 0, 0, 1};
    tick();
    EXPECT_EQ(shown(CParams::SYSTEM_TIME),
              (std::vector<uint32_t>{packedTime(23, 59, 59), packedTime(0, 0, 0), packedTime(0, 0, 1)}));
    EXPECT_EQ(shown(CParams::SYSTEM_DATE), (std::vector<uint32_t>{packedDate(2024, 6, 1)}));
    // The date follows the time of the same tick.
    ASSERT_GE(m_Displays.sent.size(), 3u);
    // The first tick sent only a time, at index 0. The midnight tick added the time at 1 and the
    // date at 2, and the third tick a time at 3.
    EXPECT_EQ(m_Displays.sent[1].msg.u32Id, static_cast<uint32_t>(CParams::SYSTEM_TIME));
    EXPECT_EQ(m_Displays.sent[2].msg.u32Id, static_cast<uint32_t>(CParams::SYSTEM_DATE));
}

TEST_F(CTimeHandlersTest, ADisplaysDateRequestTakesTheChangeAwayFromTheNextTick)
{
    m_Clock.now = {2025, 1, 1, 0, 0, 0};
    tick();
    clearAll();
    m_Clock.now = {2025, 1, 2, 0, 0, 0};
    // This reading takes in the new day, so the change is already noted when the request comes.
    // The answer uses it up, and the tick below has no date left to show.
    UiTimeHandler.uiTime().getTime();  // the clock moved on between ticks
    request(CParams::SYSTEM_DATE, LOCALUI, 0x10000);
    EXPECT_EQ(shown(CParams::SYSTEM_DATE), (std::vector<uint32_t>{packedDate(2025, 1, 2)}));
    EXPECT_EQ(toDisplays(CParams::SYSTEM_DATE).at(0).u32Client, 0x10000u);
    tick();
    EXPECT_EQ(shown(CParams::SYSTEM_DATE).size(), 1u);
    // Nobody sets the date here, from any side, and nothing is said about it.
    const std::size_t sent = m_Displays.sent.size();
    for (uint32_t u32Source : {LOCALUI, MFCORECTL, ROOTSVC, UNKNOWN})
        dispatch(CParams::SYSTEM_DATE, u32Source, packedDate(1999, 1, 1));
    EXPECT_EQ(m_Displays.sent.size(), sent);
    // The default operations log this warning, so a count of 0 shows that the date handler answers
    // these four senders itself.
    EXPECT_EQ(m_Log.count(WARNING, "not implemented"), 0u);
}

TEST_F(CTimeHandlersTest, TheDateOfTheProcessClockIsTheLocalDateOfTheZone)
{
    // Auckland and Los Angeles are 19 to 21 hours apart, so their dates differ for most of the day
    // and a clock that ignored the zone would be noticed.
    for (const char* pszZone : {"Pacific/Auckland", "America/Los_Angeles", "UTC"})
    {
        SCOPED_TRACE(pszZone);
        zeltest::CScopedTz zone(pszZone);
        CUiTime uiTime(systemClockSource());
        for (int iTry = 0; iTry < 3; ++iTry)
        {
            uiTime.getTime();
            // Python shifts before it ORs, so this prints the same layout as packedDate(). print()
            // ends with a newline, which the comparison adds to its own side.
            const std::string strPython = zeltest::runPython(
                std::string("import datetime, zoneinfo\n"
                            "d = datetime.datetime.now(zoneinfo.ZoneInfo('") +
                pszZone + "')).date()\nprint(d.year | d.month << 16 | d.day << 24)\n");
            uiTime.getTime();
            if (std::to_string(uiTime.getDate()) + "\n" == strPython)
                break;
            // A date that changed between the two readings: read again.
            EXPECT_LT(iTry, 2) << strPython;
        }
    }
}

TEST_F(CTimeHandlersTest, EachZoneAnswerClosesTheOldestWorkingMessageAndIsPassedOn)
{
    // The popup count is not reset by the fixture, so the test checks differences from this start
    // value.
    const std::size_t before = BlockingPopup.getCount();
    dispatch(CParams::TIME_ZONE, LOCALUI, 100, 0x10000);
    dispatch(CParams::TIME_ZONE, REMOTEUI, 101, 4);
    EXPECT_EQ(BlockingPopup.getCount(), before + 2);
    EXPECT_EQ(ParamData.getUint32Value(CParams::TIME_ZONE), 101u);
    EXPECT_EQ(toRoot(CParams::TIME_ZONE).size(), 2u);
    EXPECT_EQ(toMf(CParams::TIME_ZONE).size(), 2u);
    EXPECT_EQ(shown(CParams::TIME_ZONE), (std::vector<uint32_t>{100, 101}));

    // Value 1 reports success and 0 failure. Either one closes a single message, so two answers
    // bring the count back to its start.
    dispatch(CParams::TIME_ZONE_SET_SUCCESS, ROOTSVC, 1);
    EXPECT_EQ(BlockingPopup.getCount(), before + 1);
    EXPECT_EQ(m_Log.count(INFO, "Time Zone setting success received from RootService"), 1u);
    dispatch(CParams::TIME_ZONE_SET_SUCCESS, ROOTSVC, 0);
    EXPECT_EQ(BlockingPopup.getCount(), before);
    EXPECT_EQ(m_Log.count(INFO, "Time Zone setting failure received from RootService"), 1u);
    EXPECT_EQ(toMf(CParams::TIME_ZONE_SET_SUCCESS).size(), 2u);
    EXPECT_EQ(of(m_Kolt.taken(), CParams::TIME_ZONE_SET_SUCCESS).size(), 2u);
    // The stored zone stays the user's choice.
    EXPECT_EQ(ParamData.getUint32Value(CParams::TIME_ZONE), 101u);
}
}  // namespace
}  // namespace time_handlers_test
