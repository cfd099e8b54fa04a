// Splits of a measurement into periods, in the Central European zone.
//
// The instants below are seconds since 1970 of local Berlin times, taken from
// the IANA zone database (Python's zoneinfo); each comment names the local
// time it stands for.

#include "DSP/Time/DspSysTime.h"
#include "DSP/Time/tests/FakeWallClock.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace dsp_sys_time_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::CFakeWallClock;

constexpr long long OCT25_1320 = 1729855200;  // Fri 2024-10-25 13:20:00 CEST
constexpr long long OCT25_1400 = 1729857600;  // Fri 2024-10-25 14:00:00 CEST
constexpr long long OCT26_0000 = 1729893600;  // Sat 2024-10-26 00:00:00 CEST
constexpr long long OCT27_0000 = 1729980000;  // Sun 2024-10-27 00:00:00 CEST, clocks go back at 03:00
constexpr long long OCT28_0000 = 1730070000;  // Mon 2024-10-28 00:00:00 CET
constexpr long long OCT29_0000 = 1730156400;  // Tue 2024-10-29 00:00:00 CET
constexpr long long MAR29_1320 = 1711714800;  // Fri 2024-03-29 13:20:00 CET
constexpr long long MAR30_0000 = 1711753200;  // Sat 2024-03-30 00:00:00 CET
constexpr long long MAR31_0000 = 1711839600;  // Sun 2024-03-31 00:00:00 CET, clocks go forward at 02:00
constexpr long long APR01_0000 = 1711922400;  // Mon 2024-04-01 00:00:00 CEST
constexpr long long APR02_0000 = 1712008800;  // Tue 2024-04-02 00:00:00 CEST
constexpr long long MAR31_0100 = 1711843200;  // Sun 2024-03-31 01:00:00 CET
constexpr long long MAR31_0155 = 1711846500;  // Sun 2024-03-31 01:55:00 CET
constexpr long long MAR31_0300 = 1711846800;  // Sun 2024-03-31 03:00:00 CEST, an hour after 01:00 CET
constexpr long long UTC_OCT26_0000 = 1729900800;  // 2024-10-26 00:00:00 UTC

class CDspSysTimeInBerlin : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
            << "the time-zone database is missing: install tzdata (scripts/install-deps.sh)";
        m_pTz.emplace("Europe/Berlin");
        m_Time.setClock(&CFakeWallClock::now);
    }

    // A fresh start at the instant, then `periods` - 1 continued periods;
    // returns every period's end.
    std::vector<long long> run(long long i64Start, unsigned periods)
    {
        CFakeWallClock::set(i64Start);
        m_Time.SetTimeStamp();
        std::vector<long long> ends;
        for (unsigned i = 0; i < periods; ++i)
        {
            const uint32_t u32Seconds = m_Time.CalcNextSplitTime(i != 0);
            EXPECT_EQ(m_Time.getNextSplit(), m_Time.getPeriodStart() + u32Seconds);
            EXPECT_EQ(m_Time.getSecsUntilNextSplit(), u32Seconds);
            ends.push_back(m_Time.getNextSplit());
        }
        return ends;
    }

    std::optional<zeltest::CScopedTz> m_pTz;
    CDSPSysTime m_Time;
};

TEST_F(CDspSysTimeInBerlin, DailyPeriodsEndAtLocalMidnightAcrossBothChanges)
{
    struct SCase
    {
        const char* pszName;
        long long i64Start;
        std::vector<long long> ends;
    };
    const SCase aCases[] = {
        // 38400 s to the first midnight, then 86400, 90000 over the night the clocks go back.
        {"autumn", OCT25_1320, {OCT26_0000, OCT27_0000, OCT28_0000, OCT29_0000}},
        // ... and 82800 over the night they go forward.
        {"spring", MAR29_1320, {MAR30_0000, MAR31_0000, APR01_0000, APR02_0000}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::vector<long long> ends = run(c.i64Start, 4);
        EXPECT_EQ(ends, c.ends);
    }
    // The lengths the display shows.
    run(OCT25_1320, 1);
    EXPECT_EQ(m_Time.getSecsUntilNextSplit(), 38400u);
    EXPECT_EQ(m_Time.getStartSinceMidnight(), 13u * 3600 + 20 * 60);
    EXPECT_EQ(run(OCT25_1320, 3).back() - OCT27_0000, 90000);
    EXPECT_EQ(run(MAR29_1320, 3).back() - MAR31_0000, 82800);
}

TEST_F(CDspSysTimeInBerlin, FirstPeriodEndsOnTheIntervalGridThroughTheDailySplitTime)
{
    struct SCase
    {
        uint32_t u32Interval;
        int32_t i32DailySplit;
        uint32_t u32FirstSeconds;
    };
    constexpr int32_t AT_START = 13 * 3600 + 20 * 60;
    const SCase aCases[] = {
        {3600, 0, 2400},             // ends at 14:00:00
        {86400, AT_START, 86400},    // split time equal to the start: a full day later
        {3600, AT_START, 3600},      // an interval that divides the day: one interval later
        {1800, AT_START, 1800},
        {25200, AT_START, 10800},    // 7 h: 86400 - 3 x 25200
        {86400, 6 * 3600, 16 * 3600 + 40 * 60},  // to 06:00 tomorrow
        {86400, 14 * 3600, 40 * 60},             // to 14:00 today
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "interval " << c.u32Interval << " split " << c.i32DailySplit);
        m_Time.SetSplitInterval(c.u32Interval);
        m_Time.SetDailySplitTime(c.i32DailySplit);
        run(OCT25_1320, 1);
        EXPECT_EQ(m_Time.getSecsUntilNextSplit(), c.u32FirstSeconds);
    }
    m_Time.SetSplitInterval(3600);
    m_Time.SetDailySplitTime(0);
    EXPECT_EQ(run(OCT25_1320, 2), (std::vector<long long>{OCT25_1400, OCT25_1400 + 3600}));
}

TEST_F(CDspSysTimeInBerlin, ClearedDailySplitTimeMakesEveryPeriodOneIntervalFromTheStart)
{
    m_Time.SetDailySplitTime(-1);
    EXPECT_FALSE(m_Time.isDailySplitTimeSet());
    m_Time.SetSplitInterval(3600);
    EXPECT_EQ(run(OCT25_1320, 3), (std::vector<long long>{OCT25_1320 + 3600, OCT25_1320 + 7200, OCT25_1320 + 10800}));
    m_Time.SetSplitInterval(86400);
    EXPECT_EQ(run(OCT25_1320, 1).front(), OCT25_1320 + 86400);
}

TEST_F(CDspSysTimeInBerlin, NoiseMonitoringSplitsAtUtcMidnightWithoutSummerTimeCorrection)
{
    m_Time.SetFolderStructure(CRecordingFolderStructure::NOISE_MONITORING);
    EXPECT_FALSE(m_Time.isLocalDay());
    m_Time.SetDailySplitTime(6 * 3600);  // has no say with a UTC day
    // 13:20 CEST is 11:20 UTC; afterwards whole UTC days, 86400 s over the change too.
    EXPECT_EQ(run(OCT25_1320, 4), (std::vector<long long>{UTC_OCT26_0000, UTC_OCT26_0000 + 86400,
                                                          UTC_OCT26_0000 + 2 * 86400, UTC_OCT26_0000 + 3 * 86400}));
    EXPECT_EQ(m_Time.getStartSinceMidnight(), 11u * 3600 + 20 * 60);

    m_Time.SetFolderStructure(CRecordingFolderStructure::STANDARD);
    EXPECT_TRUE(m_Time.isLocalDay());
}

// Periods shorter than a day stay on their grid across the change: the
// day-length correction would make an hourly period last no time at all and
// a 5-minute one 23 hours.
TEST_F(CDspSysTimeInBerlin, ShortPeriodsKeepTheirLengthWhenTheClocksGoForward)
{
    struct SCase
    {
        uint32_t u32Interval;
        long long i64Start;
        long long i64FirstEnd;
    };
    const SCase aCases[] = {
        {3600, MAR31_0100, MAR31_0300},  // 01:00 CET, then 03:00 CEST an hour later
        {300, MAR31_0155, MAR31_0300},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Interval);
        m_Time.SetSplitInterval(c.u32Interval);
        m_Time.SetDailySplitTime(0);
        const std::vector<long long> ends = run(c.i64Start, 3);
        EXPECT_EQ(ends[0], c.i64FirstEnd);
        EXPECT_EQ(ends[1] - ends[0], static_cast<long long>(c.u32Interval));
        EXPECT_EQ(ends[2] - ends[1], static_cast<long long>(c.u32Interval));
    }
}

TEST_F(CDspSysTimeInBerlin, DayLengthCorrection)
{
    CDstTransition winter;  // both in winter time
    winter.setLocalStartTimeFromUtc(MAR30_0000);
    winter.setLocalStopTimeFromUtc(MAR31_0000);
    CDstTransition spring;
    spring.setLocalStartTimeFromUtc(MAR31_0000);
    spring.setLocalStopTimeFromUtc(APR01_0000);
    CDstTransition autumn;
    autumn.setLocalStartTimeFromUtc(OCT27_0000);
    autumn.setLocalStopTimeFromUtc(OCT28_0000);
    EXPECT_TRUE(spring.isWinterToSummer());
    EXPECT_FALSE(spring.isSummerToWinter());
    EXPECT_TRUE(autumn.isSummerToWinter());
    EXPECT_FALSE(winter.isSummerToWinter() || winter.isWinterToSummer());
    EXPECT_EQ(autumn.getStartSecondsSinceMidnight(), 0u);

    EXPECT_EQ(m_Time.correctNextSplitAtDstTransition(86400, winter), 86400u);
    EXPECT_EQ(m_Time.correctNextSplitAtDstTransition(86400, autumn), 90000u);
    EXPECT_EQ(m_Time.correctNextSplitAtDstTransition(86400, spring), 82800u);
    // Fewer seconds than the hour lost: on to the same time next day.
    EXPECT_EQ(m_Time.correctNextSplitAtDstTransition(1800, spring), 1800u + 86400 - 3600);

    zeltest::CLogCapture log;
    CDstTransition missing;
    EXPECT_FALSE(missing.isSummerToWinter());
    EXPECT_EQ(log.count("m_StartTimeIsValid && m_StopTimeIsValid"), 1u);
}

TEST_F(CDspSysTimeInBerlin, WeatherLoggingStartsOnTheClockGrid)
{
    struct SCase
    {
        CSlmWeatherLogInterval::Enum eInterval;
        uint32_t u32Elapsed;  // at 10:37:12
    };
    const SCase aCases[] = {
        {CSlmWeatherLogInterval::SECONDS_1, 0},
        {CSlmWeatherLogInterval::SECONDS_5, 2},
        {CSlmWeatherLogInterval::SECONDS_10, 2},
        {CSlmWeatherLogInterval::SECONDS_15, 12},
        {CSlmWeatherLogInterval::SECONDS_30, 12},
        {CSlmWeatherLogInterval::SECONDS_60, 12},
        {CSlmWeatherLogInterval::SECONDS_300, 2 * 60 + 12},
        {CSlmWeatherLogInterval::SECONDS_600, 7 * 60 + 12},
        {CSlmWeatherLogInterval::SECONDS_900, 7 * 60 + 12},
        {CSlmWeatherLogInterval::SECONDS_1800, 7 * 60 + 12},
        {CSlmWeatherLogInterval::SECONDS_3600, 37 * 60 + 12},
    };
    CFakeWallClock::set(1714984632);  // Mon 2024-05-06 10:37:12 CEST
    m_Time.SetTimeStamp();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eInterval);
        EXPECT_EQ(m_Time.GetWeatherStartTimeSeconds(c.eInterval, false), c.u32Elapsed);
        EXPECT_EQ(m_Time.GetWeatherStartTimeSeconds(c.eInterval, true), 0u);
    }
}

TEST_F(CDspSysTimeInBerlin, ClockReadings)
{
    struct SCase
    {
        long long i64Now;
        uint32_t u32ToFullHour;
    };
    const SCase aCases[] = {
        {OCT25_1400 - 1, 1},      // 13:59:59
        {OCT25_1400, 3600},       // 14:00:00
        {OCT25_1320, 2400},
    };
    for (const SCase& c : aCases)
    {
        CFakeWallClock::set(c.i64Now);
        EXPECT_EQ(m_Time.GetActSecsToFullHour(), c.u32ToFullHour);
    }

    CFakeWallClock::set(OCT25_1320 + 5, 123);
    m_Time.SetTimeStamp();
    m_Time.CalcFullHourToTimeStamp();
    EXPECT_EQ(m_Time.getSecondsPastFullHour(), 20u * 60 + 5);
    EXPECT_EQ(CDSPSysTime::GetTimeAndDateStr(m_Time.getTimeStamp()), "25-10-2024, 13:20:05.000000123  \t ");
    EXPECT_EQ(m_Time.GetTimeAndDateStr(), "25-10-2024, 13:20:05.000000123  \t ");
}
}  // namespace
}  // namespace dsp_sys_time_test
