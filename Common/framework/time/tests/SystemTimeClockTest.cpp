#include "ScopedTz.h"
#include "time/SystemTime.h"
#include "time/TimeStamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace system_time_clock_test
{

using namespace Qor_Engine;

namespace
{
using zeltest::CScopedTz;

long long unixNow()
{
    return static_cast<long long>(std::time(nullptr));
}

// POSIX rules need no time-zone database: Central Europe, a fixed +05:30,
// a fixed -03:30.
constexpr const char* kpszCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kpszIndia = "<+0530>-5:30";
constexpr const char* kpszNewfoundlandLike = "<-0330>3:30";

// A zone in daylight saving now. No rule keeps it all year: the C library
// leaves an hour of standard time at the seam, the year's turn in the
// northern form and the end of June in the southern one, so the test takes
// the form whose seam is months away.
const char* alwaysSummerNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const bool bMidYear = utc.tm_mon >= 3 && utc.tm_mon <= 8;
    return bMidYear ? "XST-1XDT,J1/0,J365/25" : "XST-1XDT,J182/0,J181/24";
}
}  // namespace

TEST(SystemTimeClock, UtcOffsetFollowsTheZoneRulesAtTheInstant)
{
    struct SCase
    {
        const char* pszTz;
        int64_t i64Unix;
        long offset;
    };
    const SCase aCases[] = {
        {kpszCentralEurope, 1705320000, 3600},  // 2024-01-15 12:00 UTC
        {kpszCentralEurope, 1721044800, 7200},  // 2024-07-15 12:00 UTC
        {kpszCentralEurope, 1711846799, 3600},  // 2024-03-31 00:59:59 UTC, just before the change
        {kpszCentralEurope, 1711846800, 7200},  // 01:00 UTC
        {kpszIndia, 1705320000, 19800},
        {kpszNewfoundlandLike, 1705320000, -12600},
        {"UTC0", 1705320000, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszTz << " at " << c.i64Unix);
        CScopedTz tz(c.pszTz);
        EXPECT_EQ(CSystemTime::getUtcOffset(c.i64Unix), c.offset);
    }
}

TEST(SystemTimeClock, NowInUtcAndLocalTime)
{
    CScopedTz tz(kpszIndia);
    const long long before = unixNow() + CSystemTime::SECONDS_1900_TO_1970;
    CSystemTime utc;
    CSystemTime local;
    ASSERT_EQ(utc.now(CSystemTime::TSF_UTC), 0);
    ASSERT_EQ(local.now(CSystemTime::TSF_LOCAL), 0);
    const long long after = unixNow() + CSystemTime::SECONDS_1900_TO_1970;

    EXPECT_TRUE(utc.isValid());
    EXPECT_EQ(utc.m_u16DaylightSaving, 0);
    EXPECT_GE(utc.secondsSinceInternalEpoch(), before);
    EXPECT_LE(utc.secondsSinceInternalEpoch(), after);

    EXPECT_TRUE(local.isValid());
    EXPECT_EQ(local.m_u16DaylightSaving, 0);
    EXPECT_EQ(local.m_u16DayOfWeek, local.computeWeekDay());
    EXPECT_GE(local.secondsSinceInternalEpoch(), before + 19800);
    EXPECT_LE(local.secondsSinceInternalEpoch(), after + 19800);

    CSystemTime cleared = local;
    EXPECT_EQ(cleared.now(CSystemTime::TSF_CLEAR), 0);
    EXPECT_EQ(cleared.secondsSinceInternalEpoch(), -1);
    EXPECT_EQ(cleared.toIso8601FormatString(CSystemTime::DTF_YMD_HMS_MS_DOT), "0000-00-00 00:00:00.000");
}

TEST(SystemTimeClock, LocalTimeCarriesTheDaylightSavingFlag)
{
    CScopedTz tz(alwaysSummerNow());
    const long long before = unixNow() + CSystemTime::SECONDS_1900_TO_1970;
    CSystemTime local;
    ASSERT_EQ(local.now(CSystemTime::TSF_LOCAL), 0);
    const long long after = unixNow() + CSystemTime::SECONDS_1900_TO_1970;
    EXPECT_EQ(local.m_u16DaylightSaving, 1);
    EXPECT_GE(local.secondsSinceInternalEpoch(), before + 7200);
    EXPECT_LE(local.secondsSinceInternalEpoch(), after + 7200);
}

TEST(SystemTimeClock, EpochReadingsAgree)
{
    CScopedTz tz(kpszNewfoundlandLike);
    const long long before = unixNow();
    const uint64_t u64Ms = CSystemTime::nowSinceEpoch();
    const uint64_t u64Seconds = CSystemTime::nowSinceEpochInSeconds();
    const int64_t i64LocalMs = CSystemTime::nowSinceEpochLocalTime();
    const uint64_t u64EpMs = CTimeStamp::GetEPTimeInMs();
    const uint64_t u64EpSec = CTimeStamp::GetEPTimeInSec();
    const long long after = unixNow();

    EXPECT_GE(u64Ms, static_cast<uint64_t>(before) * 1000);
    EXPECT_LE(u64Ms, static_cast<uint64_t>(after + 1) * 1000);
    EXPECT_GE(u64Seconds, static_cast<uint64_t>(before));
    EXPECT_LE(u64Seconds, static_cast<uint64_t>(after));
    EXPECT_GE(i64LocalMs, (before - 12600) * 1000);
    EXPECT_LE(i64LocalMs, (after + 1 - 12600) * 1000);
    EXPECT_GE(u64EpMs, u64Ms);
    EXPECT_LE(u64EpMs, static_cast<uint64_t>(after + 1) * 1000);
    EXPECT_GE(u64EpSec, static_cast<uint64_t>(before));
    EXPECT_LE(u64EpSec, static_cast<uint64_t>(after + 1));  // rounded to the nearest second
}

TEST(TimeStamp, UpTimeUnitsAgreeAndNeverGoBack)
{
    const uint64_t u64Ms1 = CTimeStamp::GetUpTimeInMs();
    const uint64_t u64Us = CTimeStamp::GetUpTimeInUs();
    const uint64_t u64Ms2 = CTimeStamp::GetUpTimeInMs();
    const uint64_t u64Sec = CTimeStamp::GetUpTimeInSec();
    const timespec ts = CTimeStamp::GetTimeStampMonotonic();

    EXPECT_GT(u64Us, 0u);
    EXPECT_LE(u64Ms1, u64Ms2);
    // Each is rounded to its nearest unit, so they may differ by half a unit.
    EXPECT_GE(u64Us + 500, u64Ms1 * 1000);
    EXPECT_LE(u64Us, u64Ms2 * 1000 + 500);
    EXPECT_GE(u64Sec * 1000 + 500, u64Ms2);
    EXPECT_LE(u64Sec, static_cast<uint64_t>(ts.tv_sec) + 1);
    EXPECT_GE((static_cast<uint64_t>(ts.tv_sec) + 1) * 1000, u64Ms2);

    const timespec ep = CTimeStamp::GetTimeStampEP();
    EXPECT_GE(static_cast<long long>(ep.tv_sec), 1700000000LL);  // a real wall clock, not zero
}
}  // namespace system_time_clock_test
